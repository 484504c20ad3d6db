#pragma once
// One trigger body as the step tests it: its bounds, its sphere (for a sphere collider), its
// filter and its entity index. One cache line, so a pair test touches one line per body.
#include <cstdint>

#include "engine/physics/Aabb.h"
#include "engine/physics/CollisionFilter.h"

namespace engine {

struct alignas(64) TriggerBody {
    Aabb Bounds;
    // Sphere colliders only: centre and radius in the world.
    float3 Center{0.0f};
    float Radius = 0.0f;
    CollisionFilter Filter;
    // Entity index: events are ordered by it.
    int32_t Index = 0;
    // False for a capsule or a box, whose shape the step keeps aside.
    bool IsSphere = true;
};

static_assert(sizeof(TriggerBody) == 64, "a trigger body is one cache line");

}  // namespace engine
