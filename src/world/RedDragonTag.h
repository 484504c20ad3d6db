#pragma once
// The tier-3 dragon gun's dragon: a capsule hit box that follows the player. The tag holds the
// dragon's own entity, so the scene side can attach the dragon's model to it.
#include "engine/ecs/Entity.h"

struct RedDragonTag {
    engine::Entity EntSelf;
};
