#pragma once
// A collider placed in the world, and the exact overlap tests between the three shapes. Touching
// counts as overlapping.
#include "engine/math/MathTypes.h"
#include "engine/physics/PhysicsCollider.h"

namespace engine {

struct Aabb {
    float3 Min{0.0f};
    float3 Max{0.0f};

    bool Overlaps(const Aabb& o) const {
        return Min.x <= o.Max.x && o.Min.x <= Max.x && Min.y <= o.Max.y && o.Min.y <= Max.y && Min.z <= o.Max.z &&
               o.Min.z <= Max.z;
    }
};

struct WorldShape {
    ColliderShape Shape = ColliderShape::Sphere;
    float3 Center{0.0f};  // sphere, box
    float3 P0{0.0f};      // capsule segment
    float3 P1{0.0f};
    float Radius = 0.0f;  // sphere, capsule
    float3 Axis[3] = {float3(1, 0, 0), float3(0, 1, 0), float3(0, 0, 1)};  // box, unit axes
    float3 Half{0.0f};                                                      // box

    static WorldShape Place(const PhysicsCollider& c, const float3& position, const quaternion& rotation, float scale);
    Aabb Bounds() const;
    static bool Overlap(const WorldShape& a, const WorldShape& b);
};

}  // namespace engine
