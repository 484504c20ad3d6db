#pragma once
// A rocket that has burst and waits at its burst point, with its trail, until DestroyTimer runs out.
#include "engine/ecs/Entity.h"

struct FireworksRocketBulletDestroyerTag {
    engine::Entity BulletEntity;
    float DestroyTimer = 0.0f;  // seconds
};
