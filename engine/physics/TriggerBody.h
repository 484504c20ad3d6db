#pragma once
// One trigger body as the pair test reads it: its entity and filter and, for a sphere, its centre
// and radius in the world. A capsule or a box keeps its placed shape aside; its record then holds
// the shape's slot where a sphere has its centre, and a radius that is not a number (a sphere with
// such a radius has no bounds and is never filed). Half a cache line, since every record crosses
// from the worker that gathered it to the worker that tests its band.
#include <bit>
#include <cstdint>
#include <limits>

#include "engine/ecs/Entity.h"
#include "engine/math/MathTypes.h"
#include "engine/physics/CollisionFilter.h"

namespace engine {

struct alignas(32) TriggerBody {
    float3 Center{0.0f};
    float Radius = 0.0f;
    CollisionFilter Filter;
    // Events are ordered by its index.
    Entity Id;

    static TriggerBody Sphere(const float3& center, float radius, CollisionFilter filter, Entity id) {
        return TriggerBody{center, radius, filter, id};
    }
    static TriggerBody Aside(uint32_t slot, CollisionFilter filter, Entity id) {
        return TriggerBody{float3(std::bit_cast<float>(slot), 0.0f, 0.0f), std::numeric_limits<float>::quiet_NaN(), filter, id};
    }
    bool IsSphere() const { return Radius == Radius; }
    // A capsule or a box: where its shape is kept.
    uint32_t Slot() const { return std::bit_cast<uint32_t>(Center.x); }
};

static_assert(sizeof(TriggerBody) == 32, "a trigger body is half a cache line");

}  // namespace engine
