#pragma once
// The clip numbering every enemy model follows (its clip set in the animation library): the
// contract between the enemy systems and the models. Rush and spawn exist on bosses only.
#include <cstdint>

enum class EnemyClipId : std::int32_t { idle = 0, run = 1, die = 2, attack = 3, rush = 4, spawn = 5 };
