#pragma once
// A collider placed in the world, and the exact overlap tests between the three shapes. Touching
// counts as overlapping.
#include "engine/math/MathTypes.h"
#include "engine/physics/Aabb.h"
#include "engine/physics/PhysicsCollider.h"

namespace engine {

// Sphere: A = centre. Capsule: A, B = segment ends. Box: A = centre, B = half extents, Rotation.
struct WorldShape {
    ColliderShape Shape = ColliderShape::Sphere;
    float Radius = 0.0f;
    float3 A{0.0f};
    float3 B{0.0f};
    quaternion Rotation{1.0f, 0.0f, 0.0f, 0.0f};

    static WorldShape Place(const PhysicsCollider& c, const float3& position, const quaternion& rotation, float scale) {
        WorldShape w;
        w.Shape = c.Shape;
        switch (c.Shape) {
            case ColliderShape::Sphere:
                w.A = PlacedPoint(c.Center, position, rotation, scale);
                w.Radius = PlacedLength(c.Radius, scale);
                break;
            case ColliderShape::Capsule:
                w.A = PlacedPoint(c.Vertex0, position, rotation, scale);
                w.B = PlacedPoint(c.Vertex1, position, rotation, scale);
                w.Radius = PlacedLength(c.Radius, scale);
                break;
            case ColliderShape::Box:
                w.A = PlacedPoint(c.Center, position, rotation, scale);
                w.B = c.HalfExtents * (scale < 0.0f ? -scale : scale);
                w.Rotation = rotation;
                break;
        }
        return w;
    }
    // A collider's point and length as Place puts them in the world.
    static float3 PlacedPoint(const float3& local, const float3& position, const quaternion& rotation, float scale) {
        return position + rotation * (local * scale);
    }
    static float PlacedLength(float length, float scale) { return length * (scale < 0.0f ? -scale : scale); }
    Aabb Bounds() const {
        if (Shape == ColliderShape::Sphere) return Aabb{A - float3(Radius), A + float3(Radius)};
        return SlowBounds();
    }
    static bool Overlap(const WorldShape& a, const WorldShape& b) {
        if (a.Shape == ColliderShape::Sphere && b.Shape == ColliderShape::Sphere) return SpheresOverlap(a.A, a.Radius, b.A, b.Radius);
        return SlowOverlap(a, b);
    }
    static bool SpheresOverlap(const float3& ca, float ra, const float3& cb, float rb) {
        const float3 d = ca - cb;
        const float r = ra + rb;
        return d.x * d.x + d.y * d.y + d.z * d.z <= r * r;
    }
    // A sphere as Overlap needs it: only the centre and radius matter.
    static WorldShape Sphere(const float3& center, float radius) {
        WorldShape w;
        w.A = center;
        w.Radius = radius;
        return w;
    }

private:
    Aabb SlowBounds() const;
    static bool SlowOverlap(const WorldShape& a, const WorldShape& b);
};

}  // namespace engine
