#pragma once
// The status effect a hit box applies on a hit (and that is passed to the player when it lands).
// Built from the four values in order: StatusEffectConfig{type, time, damage, value}. All zero
// means no effect.
#include "world/StatusEffectType.h"

struct StatusEffectConfig {
    StatusEffectType SeType = StatusEffectType::None;
    float SeTime = 0.0f;    // seconds
    float SeDamage = 0.0f;  // per damage-over-time tick (Burning)
    float SeValue = 0.0f;   // strength, such as the slow of Frozen
};
