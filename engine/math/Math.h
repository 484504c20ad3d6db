#pragma once
// Math helpers with the entity world's conventions: Y up, +Z forward, left-handed look rotations,
// angles in radians unless a name says degrees.
#include "engine/math/MathTypes.h"

namespace engine {

class Math {
public:
    static constexpr float PI = 3.14159265358979323846f;
    static constexpr float Deg2Rad = 0.0174532924f;
    static constexpr float Rad2Deg = 57.29578f;
    // Smallest normal float: squared lengths at or below it count as zero.
    static constexpr float MinNormal = 1.17549435e-38f;

    static quaternion Quat(float x, float y, float z, float w) { return quaternion(w, x, y, z); }
    static quaternion Identity() { return quaternion(1.0f, 0.0f, 0.0f, 0.0f); }

    static float3 Up() { return {0.0f, 1.0f, 0.0f}; }
    static float3 Forward() { return {0.0f, 0.0f, 1.0f}; }
    static float3 Right() { return {1.0f, 0.0f, 0.0f}; }

    // The rotation applied to +Z, +Y and +X.
    static float3 Forward(const quaternion& q) { return q * Forward(); }
    static float3 Up(const quaternion& q) { return q * Up(); }
    static float3 Right(const quaternion& q) { return q * Right(); }
    static float3 Rotate(const quaternion& q, const float3& v) { return q * v; }

    // Rotation about +Y by an angle: (0, sin(a/2), 0, cos(a/2)).
    static quaternion RotateY(float radians);
    static quaternion RotateX(float radians);
    static quaternion RotateZ(float radians);
    static quaternion AxisAngle(const float3& axis, float radians);
    // Euler angles in degrees applied Z, then X, then Y (the scene convention).
    static quaternion EulerDegrees(const float3& degrees);

    // Look rotation for a normalized forward and up that are not parallel.
    static quaternion LookRotation(const float3& forward, const float3& up);
    // Safe form: normalizes both; identity for a zero forward or a forward parallel to up.
    static quaternion LookRotationSafe(const float3& forward, const float3& up);

    // Spherical interpolation along the short arc; the clamped form keeps t in [0, 1].
    static quaternion Slerp(const quaternion& a, const quaternion& b, float t);
    static quaternion SlerpUnclamped(const quaternion& a, const quaternion& b, float t);
    static quaternion Normalize(const quaternion& q);
    static quaternion NormalizeSafe(const quaternion& q);

    // v / |v|, or the fallback when |v|^2 <= MinNormal.
    static float3 NormalizeSafe(const float3& v, const float3& fallback = float3(0.0f));
    static float2 NormalizeSafe(const float2& v, const float2& fallback = float2(0.0f));

    // Angles in degrees: between two directions (0 when either is zero), between two rotations.
    static float AngleDegrees(const float3& from, const float3& to);
    static float AngleDegrees(const quaternion& a, const quaternion& b);

    static float Dot(const float3& a, const float3& b) { return glm::dot(a, b); }
    static float3 Cross(const float3& a, const float3& b) { return glm::cross(a, b); }
    static float Length(const float3& v) { return glm::length(v); }
    static float LengthSq(const float3& v) { return glm::dot(v, v); }
    static float Distance(const float3& a, const float3& b) { return glm::length(a - b); }
    static float DistanceSq(const float3& a, const float3& b) { return LengthSq(a - b); }
    static float Lerp(float a, float b, float t) { return a + (b - a) * t; }
    static float3 Lerp(const float3& a, const float3& b, float t) { return a + (b - a) * t; }
    static float Clamp(float v, float lo, float hi) { return v < lo ? lo : (v > hi ? hi : v); }
    static float Clamp01(float v) { return Clamp(v, 0.0f, 1.0f); }

    // Translation * rotation * scale.
    static float4x4 TRS(const float3& position, const quaternion& rotation, const float3& scale);
    static float4x4 TRS(const float3& position, const quaternion& rotation, float uniformScale) {
        return TRS(position, rotation, float3(uniformScale));
    }
    static float3 TransformPoint(const float4x4& m, const float3& p);
    static float3 TransformDirection(const float4x4& m, const float3& d);
    static float3 Translation(const float4x4& m) { return float3(m[3]); }
    // Rotation of a matrix whose columns may carry scale.
    static quaternion RotationOf(const float4x4& m);
};

}  // namespace engine
