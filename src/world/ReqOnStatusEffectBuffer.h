#pragma once
// Request record (dynamic-buffer element of its ticket entity). A status effect that landed on the player.
#include "world/StatusEffectType.h"

struct ReqOnStatusEffectBuffer {
    StatusEffectType SeType = StatusEffectType::None;
    float SeValue = 0.0f;
};
