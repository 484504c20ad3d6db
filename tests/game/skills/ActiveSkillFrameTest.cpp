// The shared frame of the active skills: the cool-down step, the re-arming at a firing with the
// passive reduction and its floors, the damage of a skill hit box, and a skill area as it is made.
#include <cmath>
#include <limits>

#include "SkillWorldFixture.h"
#include "engine/ecs/EntityCommandBuffer.h"
#include "skills/ActiveSkillFrame.h"
#include "skills/ActiveSkillSystemBase.h"
#include "world/HitboxFactory.h"

namespace skills_test {
namespace {

using engine::Entity;

// Exposes the base's checks to the tests.
class ProbeSystem : public ActiveSkillSystemBase {
public:
    bool Required(bool needsWeapon) { return HasRequiredSingletons(needsWeapon); }
};

class FrameTest : public SkillWorld {
public:
    void SetUp() override {
        SkillWorld::SetUp();
        // The world owns the system; the fixture keeps a plain pointer that is valid only as long
        // as world_ is.
        probe_ = &world_.CreateSystem<ProbeSystem>(engine::SystemSlot::Default);
    }
    ProbeSystem* probe_ = nullptr;
};

// The step is taken only while the timer is at or above 0, and the call returns true only when
// that step ends below 0. A timer left negative therefore cannot fire a second time before Rearm
// refills it.
TEST(ActiveSkillFrameRules, ACoolDownFiresOnceWhenItCrossesBelowZeroAndStaysUntilRearmed) {
    float timer = 0.0f;
    EXPECT_TRUE(ActiveSkillFrame::CoolDownExpired(timer, 0.25f));  // a fresh timer fires in the first frame
    EXPECT_FLOAT_EQ(timer, -0.25f);
    EXPECT_FALSE(ActiveSkillFrame::CoolDownExpired(timer, 0.25f));  // below 0: left alone
    EXPECT_FLOAT_EQ(timer, -0.25f);
    // Binary fractions keep the arithmetic exact: 0.5 - 0.5 is 0 and does not fire, then 0 - 0.125
    // is below 0 and does.
    timer = 0.5f;
    EXPECT_FALSE(ActiveSkillFrame::CoolDownExpired(timer, 0.5f));  // exactly 0 is not below
    EXPECT_TRUE(ActiveSkillFrame::CoolDownExpired(timer, 0.125f));
    timer = 1.0f;
    EXPECT_FALSE(ActiveSkillFrame::CoolDownExpired(timer, 0.0f));  // paused
    EXPECT_FLOAT_EQ(timer, 1.0f);
    // Comparisons with NaN are false, so a broken timer stays silent instead of firing in every
    // frame.
    timer = std::numeric_limits<float>::quiet_NaN();
    EXPECT_FALSE(ActiveSkillFrame::CoolDownExpired(timer, 0.1f));
}

// The new cool-down is the largest of CoolTime * (1 - Rate), Duration + 0.5 for a skill that has a
// duration, and 0.1. For 10 s, a duration of 4 and a rate of 0.7 that is max(3, 4.5, 0.1) = 4.5,
// while a skill without a duration gets 3.
TEST(ActiveSkillFrameRules, RearmingTakesTheReducedCoolDownAboveItsFloors) {
    struct Case {
        float CoolTime;
        float Duration;
        float Rate;
        // Expected CoolTimer of the blade, whose Duration sets a floor; the next field is the one
        // for the ice drone, which has only the 0.1 floor.
        float WithDuration;
        float WithoutDuration;
    };
    const Case cases[] = {
        {10.0f, 4.0f, 0.7f, 4.5f, 3.0f},   // the floor Duration + 0.5 wins over 3 s
        {10.0f, 8.0f, 0.3f, 8.5f, 7.0f},
        {10.0f, 2.0f, 0.0f, 10.0f, 10.0f},
        {10.0f, 0.0f, 1.0f, 0.5f, 0.1f},   // a full reduction never makes a skill fire every frame
        {10.0f, -5.0f, 1.5f, 0.1f, 0.1f},  // nor a reduction above 1 stop it for good
        {0.0f, -1.0f, 0.0f, 0.1f, 0.1f},
    };
    for (const Case& c : cases) {
        ActiveSkill_Blade blade{};
        blade.CoolTime = c.CoolTime;
        blade.Duration = c.Duration;
        // Starts as run out, so the check below shows that Rearm refills it. The duration is
        // copied as it is, even a negative one.
        blade.DurationTimer = -1.0f;
        ActiveSkillFrame::Rearm(blade, c.Rate);
        EXPECT_FLOAT_EQ(blade.CoolTimer, c.WithDuration) << c.CoolTime << " " << c.Duration << " " << c.Rate;
        EXPECT_FLOAT_EQ(blade.DurationTimer, c.Duration);
        ActiveSkill_IceDrone ice{};
        ice.CoolTime = c.CoolTime;
        ActiveSkillFrame::Rearm(ice, c.Rate);
        EXPECT_FLOAT_EQ(ice.CoolTimer, c.WithoutDuration) << c.CoolTime << " " << c.Rate;
        EXPECT_GT(ice.CoolTimer, 0.0f);
    }
    ActiveSkill_AggroRobot robot{};
    robot.CoolTime = 10.0f;
    robot.Duration = std::numeric_limits<float>::quiet_NaN();
    ActiveSkillFrame::Rearm(robot, 0.3f);
    EXPECT_FLOAT_EQ(robot.CoolTimer, 7.0f);  // a duration that is not a number sets no floor
}

// Player and weapon attack are added first, then scaled by the bonus and by the skill's rate: (100
// + 20) * (1 + bonus) * 2. The bonus is read from the player record, so the test does not depend
// on its default.
TEST(ActiveSkillFrameRules, SkillDamageHoldsTheAttackBonus) {
    PlayerCompData p = PlayerCompData();
    p.Atk = 100.0f;
    WeaponCompData w = WeaponCompData();
    w.Atk = 20.0f;
    const float bonus = p.GetAtkBonusRate();
    EXPECT_FLOAT_EQ(ActiveSkillFrame::SkillDamage(p, w, 2.0f), 120.0f * (1.0f + bonus) * 2.0f);
    EXPECT_FLOAT_EQ(ActiveSkillFrame::SkillDamage(p, w, 0.0f), 0.0f);
}

// The angle is in degrees and gives (sin, 0, cos), the reverse of the usual x = cos order. At 135
// degrees x is about 0.707 and z about -0.707.
TEST(ActiveSkillFrameRules, TurnedForwardGoesFromPlusZTowardPlusX) {
    const engine::float3 d0 = ActiveSkillFrame::TurnedForward(0.0f);
    EXPECT_NEAR(d0.x, 0.0f, 1e-6f);
    EXPECT_NEAR(d0.z, 1.0f, 1e-6f);
    const engine::float3 d90 = ActiveSkillFrame::TurnedForward(90.0f);
    EXPECT_NEAR(d90.x, 1.0f, 1e-6f);
    EXPECT_NEAR(d90.z, 0.0f, 1e-6f);
    const engine::float3 d135 = ActiveSkillFrame::TurnedForward(135.0f);
    EXPECT_NEAR(d135.x, 0.70710677f, 1e-6f);
    EXPECT_NEAR(d135.z, -0.70710677f, 1e-6f);
    // A zero vector has no direction; it must come back as zero, since dividing by its length
    // would give NaN.
    EXPECT_EQ(HitboxFactory::NormalizeOrZero(engine::float3(0.0f)), engine::float3(0.0f));
}

TEST_F(FrameTest, TheReductionRateIsThePassivesValueWhileItIsHeld) {
    EXPECT_FLOAT_EQ(probe_->GetPassiveCoolReduceRate(), 0.0f);
    AddCoolPassive(0.3f, false);
    EXPECT_FLOAT_EQ(probe_->GetPassiveCoolReduceRate(), 0.0f);
    // SetSingleton replaces the whole record, so the entity that holds it is looked up and written
    // back. With the last flag true the 0.3 counts; while it was false the rate stayed 0.
    Em().SetSingleton(PassiveSkill_ActSkillCool{0, Em().GetSingletonEntity<PassiveSkill_ActSkillCool>(), 1,
                                                SkillLevelStep::First, 0.3f, true});
    EXPECT_FLOAT_EQ(probe_->GetPassiveCoolReduceRate(), 0.3f);
}

// ResMng is empty until the first check of the required singletons fills it, so a system must pass
// that check before it uses a template from its copy.
TEST_F(FrameTest, RequiredSingletonsAndTheResourceCopy) {
    EXPECT_FALSE(probe_->ResMng.IsReady());
    EXPECT_TRUE(probe_->Required(true));
    EXPECT_TRUE(probe_->ResMng.IsReady());
    EXPECT_EQ(probe_->ResMng.EntResHitbox_Capsule, Res().EntResHitbox_Capsule);
    // The weapon goes first, to show that its absence matters only to a caller that asks for it;
    // the player is required either way.
    Em().DestroyEntity(weapon_);
    EXPECT_FALSE(probe_->Required(true));
    EXPECT_TRUE(probe_->Required(false));
    Em().DestroyEntity(player_);
    EXPECT_FALSE(probe_->Required(false));
}

TEST_F(FrameTest, ASkillAreaIsAnArrivedEnemyOnlyHitboxScaledAsAsked) {
    engine::EntityCommandBuffer& ecb = world_.BeginSimulationCommandBuffers().CreateCommandBuffer();
    CommandRecorder out(ecb);
    const StatusEffectConfig se{StatusEffectType::Electric, 2.0f, 0.0f, 0.0f};
    const AreaArgs area = ActiveSkillFrame::Area(1.5f, {1.0f, 0.1f, 2.0f}, 0.35f, 0.0f, 3.35f, se);
    HitboxSpawnOptions options;
    options.Scale = 3.0f;
    HitboxFactory::CreateArea(out, Res(), area, options);
    // Without a baked template nothing is made.
    HitboxFactory::CreateArea(out, ResourceCompData(), area, options);
    // Creation is only recorded until this playback, so neither call has made an entity before it.
    // The single box found afterwards comes from the first call, as the second had no template.
    world_.BeginSimulationCommandBuffers().Update();
    const auto boxes = Tagged<HitboxCompData>();
    ASSERT_EQ(boxes.size(), 1u);
    const HitboxCompData h = Hitbox(boxes[0]);
    // EntSelf has to name the entity that exists after playback, because other code finds the hit
    // box through it.
    EXPECT_EQ(h.EntSelf, boxes[0]);
    EXPECT_EQ(h.MngKey, -1);
    EXPECT_TRUE(h.EntOwner.IsNull());
    EXPECT_EQ(h.CollisionMask, 1u);
    EXPECT_TRUE(h.IsArrived);
    EXPECT_FALSE(h.DestroyOnHit);
    EXPECT_FLOAT_EQ(h.Time2Destroy, 3.35f);
    EXPECT_FLOAT_EQ(h.CollisionDelay, 0.35f);
    // An area does not travel: start, current and destination are one point, which agrees with
    // IsArrived being set from the beginning.
    EXPECT_EQ(h.PosStart, h.PosCurr);
    EXPECT_EQ(h.PosDest, h.PosCurr);
    EXPECT_EQ(h.SeConfig.SeType, StatusEffectType::Electric);
    EXPECT_FLOAT_EQ(h.AtkBonus, 0.0f);
    EXPECT_FLOAT_EQ(h.CriticalRate, 0.0f);
    EXPECT_FLOAT_EQ(Transform(boxes[0]).Scale, 3.0f);
    EXPECT_EQ(Transform(boxes[0]).Position, engine::float3(1.0f, 0.1f, 2.0f));
}

}  // namespace
}  // namespace skills_test
