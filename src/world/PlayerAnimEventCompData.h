#pragma once
// An animation event of the player entity: the entity it belongs to and a flag that marks it seen.
#include "engine/ecs/Entity.h"

struct PlayerAnimEventCompData {
    engine::Entity EntSelf;
    bool Flag = false;
};
