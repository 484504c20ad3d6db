#pragma once
// One trigger body as the step tests it: its bounds, its sphere (for a sphere collider), its
// filter and its entity. One cache line, so a pair test touches one line per body.
#include <cstdint>

#include "engine/ecs/Entity.h"
#include "engine/physics/Aabb.h"
#include "engine/physics/CollisionFilter.h"

namespace engine {

struct alignas(64) TriggerBody {
    Aabb Bounds;
    // Sphere colliders only: centre and radius in the world.
    float3 Center{0.0f};
    float Radius = 0.0f;
    CollisionFilter Filter;
    // Events are ordered by its index.
    Entity Id;
    // False for a capsule or a box, whose shape the step keeps aside.
    bool IsSphere = true;
};

static_assert(sizeof(TriggerBody) == 64, "a trigger body is one cache line");

}  // namespace engine
