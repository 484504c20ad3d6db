// Recovery ticks, status effects running out, Burning and the Leather buff.
#include "PlayerStateFixture.h"
#include "world/ReqOnDamagePlayerBuffer.h"
#include "world/ReqOnStatusEffectBuffer.h"

namespace player_test {
namespace {

// Each test writes timers and rates into the player's record, runs a status step by hand for one
// Dt, then checks the record and, where requests matter, those left on their tickets. Dt is
// 0.015625 seconds, so a timer set to 0.001 runs out within a single step. Requests pile up until
// cleared, so a count covers every step since the last clearing.
constexpr float Dt = 1.0f / 64.0f;

struct RecoveryCase {
    const char* Name;
    float Hp;
    // A share of the maximum HP healed per tick: 0.1 of 100 turns 50 into 60.
    float Recovery;
    float Passive;
    // A request is due when HP changed or the passive rate is above zero, even if the player was
    // already full.
    bool Sent;
    float HpAfter;
    bool PassiveHeal;
};

TEST_F(PlayerStateTest, RecoveryTicksHealUpToMaxAndShowOnlyWhatChangedOrThePassive) {
    const RecoveryCase cases[] = {
        {"full without passive", 100.0f, 0.1f, 0.0f, false, 100.0f, false},
        {"full with passive", 100.0f, 0.0f, 0.05f, true, 100.0f, true},
        {"capped at max", 95.0f, 0.1f, 0.0f, true, 100.0f, false},
        {"partial", 50.0f, 0.1f, 0.0f, true, 60.0f, false},
        {"negative rate heals nothing", 50.0f, -0.5f, 0.0f, false, 50.0f, false},
    };
    // All rows share one player, so each sets every input again.
    for (const RecoveryCase& c : cases) {
        SCOPED_TRACE(c.Name);
        P().Hp = c.Hp;
        P().Recovery = c.Recovery;
        P().PassiveRecoveryRate = c.Passive;
        P().RemainRecoveryTime = 0.001f;
        std::vector<ReqOnDamagePlayerBuffer> sent;
        Step([&](engine::EntityCommandBuffer& ecb) { Sys().RunRecovery(ecb, P(), Dt); });
        sent = Requests<ReqOnDamagePlayerBuffer>(MonoRequestType::OnDamagePlayer);
        EXPECT_FLOAT_EQ(P().Hp, c.HpAfter);
        // The timer restarts at the full interval without carrying over the overshoot, and does so
        // even when nothing was healed.
        EXPECT_FLOAT_EQ(P().RemainRecoveryTime, 10.0f);
        ASSERT_EQ(sent.size(), c.Sent ? 1u : 0u);
        if (c.Sent) {
            EXPECT_EQ(sent[0].Damage, 0.0f);
            EXPECT_FLOAT_EQ(sent[0].HpRatio, c.HpAfter / 100.0f);
            EXPECT_EQ(sent[0].IsPassiveHeal, c.PassiveHeal);
            EXPECT_FALSE(sent[0].WithDeath || sent[0].WithHitEff || sent[0].IsRunBlink || sent[0].IsPetRevival);
        }
        // No dispatcher empties the buffer here, so without this the next row would count this
        // row's request too.
        Em().GetBuffer<ReqOnDamagePlayerBuffer>(Res().GetReqTicket(MonoRequestType::OnDamagePlayer)).Clear();
    }
}

TEST_F(PlayerStateTest, BurningTicksOnItsIntervalAndNeverKillsNorHeals) {
    P().StatusEffect = StatusEffectType::Burning;
    // Long enough to outlast the three steps, so that only the tick timer runs out.
    P().RemainStatusEffectTime = 5.0f;
    P().StatusEffectDamage = 30.0f;
    P().Hp = 40.0f;
    P().RemainDotTime = 0.001f;
    P().RemainInvTime = 1.0f;  // invincibility does not pause it
    auto tick = [&] { Step([&](engine::EntityCommandBuffer& ecb) { Sys().RunStatusEffect(ecb, P(), Dt); }); };
    tick();
    EXPECT_FLOAT_EQ(P().Hp, 10.0f);
    EXPECT_FLOAT_EQ(P().RemainDotTime, 0.5f);
    P().RemainDotTime = 0.001f;
    tick();  // 30 >= 10: leaves the least HP
    EXPECT_NEAR(P().Hp, 0.01f, 1e-5f);
    // Negative damage is taken as zero: HP stays put, but the tick still sends its request.
    P().StatusEffectDamage = -5.0f;
    P().RemainDotTime = 0.001f;
    tick();
    EXPECT_NEAR(P().Hp, 0.01f, 1e-5f);
    const auto sent = Requests<ReqOnDamagePlayerBuffer>(MonoRequestType::OnDamagePlayer);
    ASSERT_EQ(sent.size(), 3u);
    EXPECT_FLOAT_EQ(sent[0].Damage, 30.0f);
    EXPECT_FLOAT_EQ(sent[0].HpRatio, 0.1f);  // the ratio after the tick
    EXPECT_TRUE(sent[0].WithHitEff);
    EXPECT_FALSE(sent[0].WithDeath);
    // The request reports what was really lost, 10 - 0.01, rather than the 30 configured.
    EXPECT_NEAR(sent[1].Damage, 9.99f, 1e-5f);
    EXPECT_EQ(sent[2].Damage, 0.0f);
}

TEST_F(PlayerStateTest, AnEffectEndingWithATickDueEndsWithoutTheTickAndSendsNone) {
    P().StatusEffect = StatusEffectType::Burning;
    P().RemainStatusEffectTime = 0.001f;
    P().StatusEffectDamage = 30.0f;
    P().StatusEffectSlowRate = 0.3f;
    // Both timers expire in the same step, which shows that the end of the effect is handled
    // before its tick.
    P().RemainDotTime = 0.001f;
    Step([&](engine::EntityCommandBuffer& ecb) { Sys().RunStatusEffect(ecb, P(), Dt); });
    EXPECT_EQ(P().StatusEffect, StatusEffectType::None);
    EXPECT_EQ(P().StatusEffectDamage, 0.0f);
    EXPECT_EQ(P().StatusEffectSlowRate, 0.0f);
    // Still at its starting value: the tick timer neither ran nor restarted in the step that ended
    // the effect.
    EXPECT_FLOAT_EQ(P().RemainDotTime, 0.001f);
    EXPECT_FLOAT_EQ(P().Hp, 100.0f);
    EXPECT_TRUE(Requests<ReqOnDamagePlayerBuffer>(MonoRequestType::OnDamagePlayer).empty());
    // One request with None reports that the effect is over.
    const auto se = Requests<ReqOnStatusEffectBuffer>(MonoRequestType::OnStatusEffect);
    ASSERT_EQ(se.size(), 1u);
    EXPECT_EQ(se[0].SeType, StatusEffectType::None);
}

TEST_F(PlayerStateTest, FrozenRunsOutWithoutDamage) {
    P().StatusEffect = StatusEffectType::Frozen;
    // Outlasts one step but not two: 0.02 - 0.015625 leaves 0.004375, and the second step takes it
    // below zero.
    P().RemainStatusEffectTime = 0.02f;
    P().StatusEffectDamage = 30.0f;
    // Damage is set and a tick would be due, so unchanged HP shows that Frozen does not use them.
    P().RemainDotTime = 0.001f;
    Step([&](engine::EntityCommandBuffer& ecb) { Sys().RunStatusEffect(ecb, P(), Dt); });
    EXPECT_EQ(P().StatusEffect, StatusEffectType::Frozen);
    EXPECT_FLOAT_EQ(P().Hp, 100.0f);
    Step([&](engine::EntityCommandBuffer& ecb) { Sys().RunStatusEffect(ecb, P(), Dt); });
    EXPECT_EQ(P().StatusEffect, StatusEffectType::None);
}

TEST_F(PlayerStateTest, LeatherBuffCountsDownAndRestsJustBelowZero) {
    P().RemainLeatherBuffTime = 0.01f;
    Sys().RunLeatherEquipCriRateBuff(P(), Dt);
    const float rest = P().RemainLeatherBuffTime;
    // One step gives 0.01 - 0.015625 = -0.005625, and the timer is not clamped to zero.
    EXPECT_LT(rest, 0.0f);
    Sys().RunLeatherEquipCriRateBuff(P(), Dt);
    // Exact equality, because a timer already below zero must not be reduced again.
    EXPECT_EQ(P().RemainLeatherBuffTime, rest);
}

}  // namespace
}  // namespace player_test
