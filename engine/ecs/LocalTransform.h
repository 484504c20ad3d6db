/*
 * Holds a position, a rotation and one scale factor, and derives matrices, directions and
 * transformed points from them.
 */
#pragma once
// Position, rotation and uniform scale of an entity relative to its parent (or the world).
#include "engine/math/Math.h"

namespace engine {

struct LocalTransform {
    float3 Position{0.0f};
    quaternion Rotation = Math::Identity();
    float Scale = 1.0f;

    static LocalTransform FromPosition(const float3& p) { return LocalTransform{p, Math::Identity(), 1.0f}; }
    static LocalTransform FromPositionRotation(const float3& p, const quaternion& r) { return LocalTransform{p, r, 1.0f}; }
    static LocalTransform FromPositionRotationScale(const float3& p, const quaternion& r, float s) { return LocalTransform{p, r, s}; }

    // The directions depend on the rotation alone; position and scale play no part.
    float3 Forward() const { return Math::Forward(Rotation); }
    float3 Up() const { return Math::Up(Rotation); }
    float3 Right() const { return Math::Right(Rotation); }
    float4x4 ToMatrix() const { return Math::TRS(Position, Rotation, Scale); }
    // Scales, then rotates, then moves: with scale 2, no rotation and position (5, 0, 0), the
    // point (1, 0, 0) becomes (7, 0, 0).
    float3 TransformPoint(const float3& p) const { return Position + Rotation * (p * Scale); }
};

}  // namespace engine
