#pragma once
// The bullet drone's entity: at most one exists while the skill is held; the scene-side drone model
// follows it.
#include "engine/ecs/Entity.h"

struct BulletDroneTag {
    engine::Entity DroneEntity;
};
