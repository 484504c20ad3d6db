#pragma once
// A hit box whose hit records are to be dropped so that it may hit the same targets again (hit
// boxes that strike repeatedly). Buffer of the ticket EntCollRecd_Reset.
#include "engine/ecs/Entity.h"

struct CollRecdResetBuffer {
    engine::Entity EntHitbox;
};
