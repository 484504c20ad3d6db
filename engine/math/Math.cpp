/*
 * Builds rotations, unit vectors and transform matrices on top of GLM, with no state between
 * calls. Rotations come from half-angle sines and cosines, or from three perpendicular axes packed
 * as matrix columns and converted to a quaternion. TRS goes from a rotation to a matrix and
 * RotationOf brings one back. The forms with Safe in their name test squared lengths before
 * dividing; the plain Normalize and LookRotation leave those conditions to the caller.
 */
#include "engine/math/Math.h"

#include <cmath>

namespace engine {

quaternion Math::RotateY(float radians) {
    const float h = radians * 0.5f;
    return Quat(0.0f, std::sin(h), 0.0f, std::cos(h));
}

quaternion Math::RotateX(float radians) {
    const float h = radians * 0.5f;
    return Quat(std::sin(h), 0.0f, 0.0f, std::cos(h));
}

quaternion Math::RotateZ(float radians) {
    const float h = radians * 0.5f;
    return Quat(0.0f, 0.0f, std::sin(h), std::cos(h));
}

quaternion Math::AxisAngle(const float3& axis, float radians) {
    const float3 a = NormalizeSafe(axis);
    const float h = radians * 0.5f;
    const float s = std::sin(h);
    return Quat(a.x * s, a.y * s, a.z * s, std::cos(h));
}

quaternion Math::EulerDegrees(const float3& degrees) {
    const float3 r = degrees * Deg2Rad;
    // The rightmost factor acts first. With (90, 90, 0), the X turn takes +Z to -Y and the Y turn
    // leaves it there; in the reverse order +Z would end at +X.
    return RotateY(r.y) * RotateX(r.x) * RotateZ(r.z);
}

quaternion Math::LookRotation(const float3& forward, const float3& up) {
    const float3 right = glm::normalize(glm::cross(up, forward));
    // Unit length without normalizing, because forward and right are perpendicular unit vectors;
    // up itself need not be perpendicular to forward.
    const float3 newUp = glm::cross(forward, right);
    float3x3 m(right, newUp, forward);
    return glm::quat_cast(m);
}

quaternion Math::LookRotationSafe(const float3& forward, const float3& up) {
    const float forwardSq = LengthSq(forward);
    const float upSq = LengthSq(up);
    // The negated comparisons also send NaN lengths to the identity.
    if (!(forwardSq > MinNormal) || !(upSq > MinNormal)) {
        return Identity();
    }
    const float3 f = forward / std::sqrt(forwardSq);
    const float3 u = up / std::sqrt(upSq);
    const float3 t = glm::cross(u, f);
    const float tSq = LengthSq(t);
    // Both inputs have unit length, so tSq is the squared sine of the angle between them: 1e-12
    // means about 1e-6 radians from parallel.
    if (!(tSq > 1e-12f) || !std::isfinite(tSq)) {
        return Identity();
    }
    const float3 right = t / std::sqrt(tSq);
    const float3 newUp = glm::cross(f, right);
    float3x3 m(right, newUp, f);
    return Normalize(glm::quat_cast(m));
}

quaternion Math::SlerpUnclamped(const quaternion& a, const quaternion& b, float t) {
    float d = a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
    quaternion target = b;
    // q and -q are the same rotation, so flipping b when the dot product is negative picks the
    // shorter way round.
    if (d < 0.0f) {
        d = -d;
        target = Quat(-b.x, -b.y, -b.z, -b.w);
    }
    if (d < 0.9995f) {
        const float angle = std::acos(d);
        // sqrt(1 - d * d) is the sine of the angle. For d = 0.5 and t = 0.5 both weights are sin
        // 30 / sin 60, about 0.577.
        const float s = 1.0f / std::sqrt(1.0f - d * d);
        const float w1 = std::sin(angle * (1.0f - t)) * s;
        const float w2 = std::sin(angle * t) * s;
        return Quat(a.x * w1 + target.x * w2, a.y * w1 + target.y * w2, a.z * w1 + target.z * w2,
                    a.w * w1 + target.w * w2);
    }
    // Nearly the same rotation: a normalized lerp is exact enough and stays stable.
    return Normalize(Quat(a.x + (target.x - a.x) * t, a.y + (target.y - a.y) * t, a.z + (target.z - a.z) * t,
                          a.w + (target.w - a.w) * t));
}

quaternion Math::Slerp(const quaternion& a, const quaternion& b, float t) {
    return SlerpUnclamped(a, b, Clamp01(t));
}

quaternion Math::Normalize(const quaternion& q) {
    const float lenSq = q.x * q.x + q.y * q.y + q.z * q.z + q.w * q.w;
    const float inv = 1.0f / std::sqrt(lenSq);
    return Quat(q.x * inv, q.y * inv, q.z * inv, q.w * inv);
}

quaternion Math::NormalizeSafe(const quaternion& q) {
    const float lenSq = q.x * q.x + q.y * q.y + q.z * q.z + q.w * q.w;
    if (!(lenSq > MinNormal)) {
        return Identity();
    }
    return Normalize(q);
}

float3 Math::NormalizeSafe(const float3& v, const float3& fallback) {
    // A vector 1e-20 long squares to 1e-40, below MinNormal, and so gets the fallback.
    const float lenSq = LengthSq(v);
    if (!(lenSq > MinNormal)) {
        return fallback;
    }
    return v * (1.0f / std::sqrt(lenSq));
}

float2 Math::NormalizeSafe(const float2& v, const float2& fallback) {
    const float lenSq = glm::dot(v, v);
    if (!(lenSq > MinNormal)) {
        return fallback;
    }
    return v * (1.0f / std::sqrt(lenSq));
}

float Math::AngleDegrees(const float3& from, const float3& to) {
    const float denom = std::sqrt(LengthSq(from) * LengthSq(to));
    if (denom < 1e-15f) {
        return 0.0f;
    }
    // Rounding can push the quotient just past 1, where acos would return NaN.
    const float c = Clamp(Dot(from, to) / denom, -1.0f, 1.0f);
    return std::acos(c) * Rad2Deg;
}

float Math::AngleDegrees(const quaternion& a, const quaternion& b) {
    const float d = std::fabs(a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w);
    const float c = d > 1.0f ? 1.0f : d;
    // The dot product is the cosine of half the angle: 0.7071 gives 45 degrees, doubled to 90.
    return 2.0f * std::acos(c) * Rad2Deg;
}

float4x4 Math::TRS(const float3& position, const quaternion& rotation, const float3& scale) {
    const float3x3 r = glm::mat3_cast(rotation);
    float4x4 m(1.0f);
    // Scaling the rotation's columns equals rotation * scale, so scale acts along the object's own
    // axes.
    m[0] = float4(r[0] * scale.x, 0.0f);
    m[1] = float4(r[1] * scale.y, 0.0f);
    m[2] = float4(r[2] * scale.z, 0.0f);
    m[3] = float4(position, 1.0f);
    return m;
}

// w = 1 brings in the translation column; TransformDirection passes 0 to leave it out.
float3 Math::TransformPoint(const float4x4& m, const float3& p) { return float3(m * float4(p, 1.0f)); }

float3 Math::TransformDirection(const float4x4& m, const float3& d) { return float3(m * float4(d, 0.0f)); }

quaternion Math::RotationOf(const float4x4& m) {
    // A column scaled to zero has no direction left, so the matching world axis stands in for it.
    const float3 x = NormalizeSafe(float3(m[0]), Right());
    const float3 y = NormalizeSafe(float3(m[1]), Up());
    const float3 z = NormalizeSafe(float3(m[2]), Forward());
    return NormalizeSafe(glm::quat_cast(float3x3(x, y, z)));
}

}  // namespace engine
