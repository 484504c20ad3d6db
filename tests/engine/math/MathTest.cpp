/*
 * Checks rotations, safe normalising, angles and fixed-capacity strings against values worked out
 * by hand. Many rotations are compared by where they send the forward axis, which sidesteps the
 * two signs a quaternion can have for one rotation. Fallback results are compared exactly, while
 * computed vectors get a small tolerance.
 */
#include "engine/math/Math.h"

#include <gtest/gtest.h>

#include "engine/math/FixedString.h"

using namespace engine;

namespace {
void ExpectNear(const float3& a, const float3& b, float eps = 1e-5f) {
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
    EXPECT_NEAR(a.z, b.z, eps);
}
}  // namespace

TEST(Math, YawTurnsForwardTowardRightAndMatchesItsQuaternionForm) {
    // A quaternion holds half the angle, so 90 degrees gives y = sin 45 and w = cos 45, both about
    // 0.7071.
    const quaternion q = Math::RotateY(90.0f * Math::Deg2Rad);
    ExpectNear(Math::Forward(q), {1, 0, 0});
    EXPECT_NEAR(q.y, std::sin(Math::PI / 4), 1e-6f);
    EXPECT_NEAR(q.w, std::cos(Math::PI / 4), 1e-6f);
    EXPECT_EQ(q.x, 0.0f);
    EXPECT_EQ(q.z, 0.0f);
    ExpectNear(Math::Forward(Math::EulerDegrees({0, 90, 0})), {1, 0, 0});
}

TEST(Math, LookRotationSafeFacesTheDirectionAndFallsBackToIdentity) {
    const float3 dirs[] = {{1, 0, 0}, {0, 0, -1}, {3, 0, 4}, {1, 1, 0}};
    for (const float3& d : dirs) {
        const quaternion q = Math::LookRotationSafe(d, Math::Up());
        ExpectNear(Math::Forward(q), Math::NormalizeSafe(d));
        EXPECT_GT(Math::Up(q).y, 0.0f);  // stays upright
    }
    // No facing can be built from these: zero length, parallel to up so the cross product
    // vanishes, or so short that 1e-30 squared underflows to 0 in a float.
    const float3 degenerate[] = {{0, 0, 0}, {0, 5, 0}, {0, -1, 0}, {1e-30f, 0, 0}};
    for (const float3& d : degenerate) {
        const quaternion q = Math::LookRotationSafe(d, Math::Up());
        EXPECT_EQ(q, Math::Identity());
    }
}

TEST(Math, SlerpClampedAndUnclamped) {
    const quaternion a = Math::Identity();
    const quaternion b = Math::RotateY(Math::PI / 2);
    ExpectNear(Math::Forward(Math::Slerp(a, b, 0.5f)), Math::Forward(Math::RotateY(Math::PI / 4)));
    ExpectNear(Math::Forward(Math::Slerp(a, b, 2.0f)), Math::Forward(b));
    // t = 2 carries on past b to twice its 90 degrees, while the clamped call above stops at b.
    ExpectNear(Math::Forward(Math::SlerpUnclamped(a, b, 2.0f)), Math::Forward(Math::RotateY(Math::PI)));
    ExpectNear(Math::Forward(Math::Slerp(a, b, -1.0f)), Math::Forward(a));
    EXPECT_NEAR(Math::AngleDegrees(a, b), 90.0f, 1e-3f);
}

TEST(Math, NormalizeSafeAndAngles) {
    ExpectNear(Math::NormalizeSafe(float3(0, 3, 4)), {0, 0.6f, 0.8f});
    EXPECT_EQ(Math::NormalizeSafe(float3(0.0f)), float3(0.0f));
    EXPECT_EQ(Math::NormalizeSafe(float3(1e-20f, 0, 0)), float3(0.0f));  // squared length below the smallest normal
    EXPECT_EQ(Math::NormalizeSafe(float3(0.0f), float3(0, 0, 1)), float3(0, 0, 1));
    EXPECT_NEAR(Math::AngleDegrees(float3(1, 0, 0), float3(0, 0, 1)), 90.0f, 1e-4f);
    // A zero vector has no direction, so the angle is defined as 0 instead of a NaN.
    EXPECT_EQ(Math::AngleDegrees(float3(0.0f), float3(1, 0, 0)), 0.0f);
}

TEST(FixedString, KeepsItsCapacityAndNeverSplitsACharacter) {
    FixedString64Bytes name("Enemy_Slime_01");
    EXPECT_EQ(name, std::string_view("Enemy_Slime_01"));
    EXPECT_EQ(FixedString64Bytes::Capacity, 61u);
    EXPECT_EQ(FixedString32Bytes::Capacity, 29u);
    const std::string long61(61, 'a');
    FixedString64Bytes exact;
    EXPECT_TRUE(exact.TryAssign(long61));
    EXPECT_EQ(exact.Length(), 61);
    FixedString64Bytes cut;
    // 62 bytes into 61: the call returns false yet still keeps the first 61.
    EXPECT_FALSE(cut.TryAssign(long61 + "b"));
    EXPECT_EQ(cut.ToString(), long61);
    // 28 ASCII bytes then a 3-byte character: it does not fit in 29 and is dropped whole.
    const std::string text = std::string(28, 'x') + "\xE2\x82\xAC";
    FixedString32Bytes s;
    EXPECT_FALSE(s.TryAssign(text));
    EXPECT_EQ(s.Length(), 28);
    EXPECT_TRUE(std::is_trivially_copyable_v<FixedString64Bytes>);
}
