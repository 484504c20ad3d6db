#pragma once
// The one animation event of every enemy model: the moment of the attack clip at which a throwing
// enemy lets its projectile go.
#include <cstdint>

enum class EnemyAnimEventId : std::int32_t { attack_Throw = 0 };
