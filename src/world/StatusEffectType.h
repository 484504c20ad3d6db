#pragma once
// Status effects on enemies and on the player.
#include <cstdint>

enum class StatusEffectType : std::int32_t { None = 0, Frozen = 1, Burning = 2, Electric = 3, Overload = 4, KilledBySupernova = 5 };
