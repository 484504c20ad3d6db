#pragma once
// A fireworks rocket in flight: a plain physics body that the scene side's trail follows (keyed by
// the rocket's index). It is not a hit box; its burst makes the one that burns.
#include "engine/ecs/Entity.h"
#include "engine/math/MathTypes.h"

struct FireworksRocketBulletTag {
    engine::Entity BulletEntity;
    engine::float3 StartPos{0.0f};
    engine::float3 DestPos{0.0f};  // the burst point, in the sky
    float FlyTimer = 0.0f;          // seconds of flight so far
};
