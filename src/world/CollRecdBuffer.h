#pragma once
// One hit already applied by a hit box to a target, so that a hit box hurts each target once.
// Buffer of the ticket EntCollRecd_Base; drained by the damage system, not by the dispatcher.
#include "engine/ecs/Entity.h"

struct CollRecdBuffer {
    engine::Entity EntHitbox;
    engine::Entity EntTarget;
};
