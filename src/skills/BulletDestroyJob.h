#pragma once
// One frame of one burst fireworks rocket: when its stay runs out, its trail (keyed by the rocket's
// index) and the rocket go.
#include "engine/ecs/EntityCommandBuffer.h"
#include "skills/FireworksRocketBulletDestroyerTag.h"
#include "world/ResourceCompData.h"

struct BulletDestroyJob {
    float DeltaTime = 0.0f;
    ResourceCompData ResMng;
    mutable engine::EntityCommandBuffer::ParallelWriter Ecb;

    void Execute(engine::Entity self, FireworksRocketBulletDestroyerTag& destroyer, int sortKey) const;
    void ReqDestroyEffect(engine::Entity bulletEntity, int sortKey) const;
};
