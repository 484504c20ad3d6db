/*
 * Pins the fixed numbers and encodings behind the static helpers of GameTuningConstants: the
 * invalid-position sentinel, collision masks, composed ids, status effect values and login codes.
 * Most checks sit at the edges of a rule, so a changed constant or comparison shows up here. The
 * last test also sets the engine clock, which is shared state and must be put back.
 */
#include <gtest/gtest.h>

#include "engine/core/Clock.h"
#include "framework/GameTuningConstants.h"

namespace {

using G = GameTuningConstants;

TEST(GameTuningConstants, InvalidSentinelComparesEveryComponentExactly) {
    EXPECT_TRUE(G::IsInvalidPosition(50000.0f, 50000.0f, 50000.0f));
    EXPECT_FALSE(G::IsInvalidPosition(50000.0f, 50000.0f, 0.0f));
    // Floats near 50000 are 1/256 apart, so this is the closest value below the sentinel. It must
    // not match, which rules out a tolerance.
    EXPECT_FALSE(G::IsInvalidPosition(50000.0f, 49999.996f, 50000.0f));
    EXPECT_TRUE(G::IsInvalidPositionFloat3(G::GetInvalidFloat3()));
    EXPECT_TRUE(G::IsInvalidFloat4(G::GetInvalidFloat4()));
    EXPECT_FALSE(G::IsInvalidFloat4(50000.0f, 50000.0f, 50000.0f, 1.0f));
    EXPECT_TRUE(G::IsInvalidVector4(50000.0f, 50000.0f, 50000.0f, 50000.0f));
}

TEST(GameTuningConstants, CollisionMaskReplacesBitsOneAndThree) {
    struct Case {
        int a, b, c;
        std::uint32_t mask;
    };
    // Bit 1 of a is replaced by the low bit of b, and bit 3 by the low bit of c. For {5, 1, 0},
    // 0101 becomes 0111, which is 7; for {1, 2, 3}, b gives 0 and c gives 1, so 1 + 8 = 9.
    const Case cases[] = {
        {5, 1, 0, 7}, {1, 0, 0, 1}, {1, 0, 1, 9}, {1, 1, 0, 3}, {0, 1, 1, 10}, {1, 1, 1, 11},
        {15, 0, 0, 5},  // bits 1 and 3 of the first argument are cleared
        {1, 2, 3, 9},   // only the low bits of b and c count
    };
    for (const auto& c : cases) EXPECT_EQ(G::MakeCollisionMask(c.a, c.b, c.c), c.mask) << c.a << c.b << c.c;
}

TEST(GameTuningConstants, IdHelpers) {
    // The parts read off as decimal digits: 100000 + 3 * 1000 + 2 * 100 + 1.
    EXPECT_EQ(G::MakeWeaponSkillIndex(3, 2, 1), 103201);
    EXPECT_EQ(G::ActiveSkillKindOf(0), 0);
    EXPECT_EQ(G::ActiveSkillKindOf(-101001), 0);
    EXPECT_EQ(G::ActiveSkillKindOf(101001), 1);
    // The kind is the thousands part, 8 here; zero and negative ids give 0.
    EXPECT_EQ(G::ActiveSkillKindOf(108005), 8);
    EXPECT_EQ(G::PassiveSkillKindOf(203002), 3);
    EXPECT_EQ(G::PassiveSkillKindOf(-5), 0);
    EXPECT_TRUE(G::IsGunWeapon(0));
    EXPECT_TRUE(G::IsGunWeapon(1));
    EXPECT_FALSE(G::IsGunWeapon(2));
    EXPECT_FALSE(G::IsGunWeapon(5));
    EXPECT_TRUE(G::IsGunWeapon(10));
    // Composed as 3 * 1000000 + 2 * 1000 + 15.
    EXPECT_EQ(G::MakeEquipmentId(3, 2, 15), 3002015);
    EXPECT_EQ(G::MakeWeaponSkillSlotIndex(1, 1, 1), 130);
    EXPECT_EQ(G::MakeSlotIndex140(2, 5), 265);
    EXPECT_TRUE(G::IsNormalBullet(4));
    EXPECT_FALSE(G::IsNormalBullet(5));
}

TEST(GameTuningConstants, StatusEffectParticlesAndTints) {
    EXPECT_TRUE(G::IsStatusEffectAllowed(3, 0));
    // With a second argument of 1, 16 and 19 are accepted while their outer neighbours 15 and 20
    // are refused.
    EXPECT_FALSE(G::IsStatusEffectAllowed(15, 1));
    EXPECT_TRUE(G::IsStatusEffectAllowed(16, 1));
    EXPECT_TRUE(G::IsStatusEffectAllowed(19, 1));
    EXPECT_FALSE(G::IsStatusEffectAllowed(20, 1));
    EXPECT_EQ(G::GetStatusEffectColor(1), G::FrozenTint);
    EXPECT_EQ(G::GetStatusEffectColor(2), G::BurningTint);
    EXPECT_EQ(G::GetStatusEffectColor(3), G::ElectricTint);
    EXPECT_EQ(G::GetStatusEffectColor(4), glm::vec4(1, 1, 1, 1));  // Overload has no tint
    EXPECT_EQ(G::GetStatusEffectColor(0), glm::vec4(1, 1, 1, 1));
    EXPECT_FLOAT_EQ(G::GetEffectHeightOffset(3), 0.3f);
    EXPECT_FLOAT_EQ(G::GetShotHitboxLifetime(), 0.55f);
}

TEST(GameTuningConstants, LoginCodesAreCaseSensitive) {
    EXPECT_EQ(G::LoginTypeFromCode("U"), LoginType::Guest);
    EXPECT_EQ(G::LoginTypeFromCode("G"), LoginType::GooglePlay);
    EXPECT_EQ(G::LoginTypeFromCode("C"), LoginType::GameCenter);
    EXPECT_EQ(G::LoginTypeFromCode("IDPW"), LoginType::IDPW);
    EXPECT_EQ(G::LoginTypeFromCode("u"), LoginType::None);
    EXPECT_EQ(G::LoginTypeFromCode(""), LoginType::None);
    // Encoding and decoding must stay inverse for every login type that has a code.
    for (const LoginType t : {LoginType::Guest, LoginType::GooglePlay, LoginType::GameCenter, LoginType::IDPW})
        EXPECT_EQ(G::LoginTypeFromCode(G::LoginTypeToCode(t)), t);
    EXPECT_EQ(G::LoginTypeToCode(LoginType::None), "");
}

TEST(GameTuningConstants, NowComesFromTheLocalClock) {
    // The offset of 3600 seconds moves local time one hour ahead, from 05:06:07 to 06:06:07.
    engine::Clock::SetFixed(engine::DateTime(2026, 3, 4, 5, 6, 7), 3600);
    EXPECT_EQ(G::GetNow(), engine::DateTime(2026, 3, 4, 6, 6, 7));
    // Without this, later tests in the same process would still see the fixed time. A failed
    // EXPECT does not leave the test, so this line is reached either way.
    engine::Clock::Reset();
}

}  // namespace
