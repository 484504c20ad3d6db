#pragma once
// The magnetic shield around the player: a plain physics body that the scene side's shield effect
// follows; its damage comes from short-lived ticks, not from this entity.
#include "engine/ecs/Entity.h"

struct MagneticShieldTag {
    engine::Entity ShieldEntity;
};
