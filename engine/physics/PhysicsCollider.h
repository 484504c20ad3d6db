#pragma once
// A trigger shape in the entity's local space; the entity's transform (position, rotation, uniform
// scale) places it in the world. Sphere: Center and Radius. Capsule: the segment Vertex0-Vertex1
// and Radius. Box: Center, HalfExtents and the entity's rotation.
#include "engine/math/MathTypes.h"
#include "engine/physics/CollisionFilter.h"

namespace engine {

enum class ColliderShape : uint8_t { Sphere, Capsule, Box };

struct PhysicsCollider {
    ColliderShape Shape = ColliderShape::Sphere;
    float3 Center{0.0f};
    float Radius = 0.5f;
    float3 Vertex0{0.0f};
    float3 Vertex1{0.0f};
    float3 HalfExtents{0.5f};
    CollisionFilter Filter;

    static PhysicsCollider Sphere(float radius, CollisionFilter filter = {}, float3 center = float3(0.0f)) {
        PhysicsCollider c;
        c.Shape = ColliderShape::Sphere;
        c.Radius = radius;
        c.Center = center;
        c.Filter = filter;
        return c;
    }
    static PhysicsCollider Capsule(float3 vertex0, float3 vertex1, float radius, CollisionFilter filter = {}) {
        PhysicsCollider c;
        c.Shape = ColliderShape::Capsule;
        c.Vertex0 = vertex0;
        c.Vertex1 = vertex1;
        c.Radius = radius;
        c.Filter = filter;
        return c;
    }
    static PhysicsCollider Box(float3 halfExtents, CollisionFilter filter = {}, float3 center = float3(0.0f)) {
        PhysicsCollider c;
        c.Shape = ColliderShape::Box;
        c.HalfExtents = halfExtents;
        c.Center = center;
        c.Filter = filter;
        return c;
    }
};

}  // namespace engine
