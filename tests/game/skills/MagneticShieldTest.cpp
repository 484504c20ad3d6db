// The magnetic shield: its firing and follow unit, the rhythm of its ticks, a range changed by a
// level-up mid-activation, the ground height of the shield, and the end of the stage.
#include <algorithm>
#include <vector>

#include "BakedSkillWorldFixture.h"
#include "framework/GameTuningConstants.h"
#include "skills/AS_MagneticShield_System.h"
#include "skills/MagneticShieldTag.h"
#include "world/ReqFollowUnitActionBuffer.h"
#include "world/ReqSetFollowUnitBuffer.h"
#include "world/ReqSetFollowUnitScaleBuffer.h"
#include "world/skills/ActiveSkillComps.h"

namespace skill_test {
namespace {

// Runs the magnetic shield system in steps of 1/64 s and checks the shield entity, its follow unit
// requests and the damage ticks it leaves as hit boxes. The first Run fires; from then on
// DurationTimer tells whether the activation is still going, and a value below 0 means it is over.
// The shield entity stays on the ground under the player, while the ticks are made at the player's
// own height. Requests and hit boxes are counted over a whole test, so the expected sizes include
// those of the firing.
constexpr float Fine = 1.0f / 64.0f;

class MagneticShieldTest : public SkillWorldTest {
protected:
    void SetUp() override {
        SkillWorldTest::SetUp();
        sys_ = &MakeSystem<AS_MagneticShield_System>();
        skill_ = Singleton<ActiveSkill_MagneticShield>([](ActiveSkill_MagneticShield& s) {
            s.CoolTime = 20.0f;
            s.Duration = 5.0f;
            s.IsActive = true;
            // The first tick is due after this delay, about 0.65 s, and not at the firing itself.
            s.PulseTimer = GameTuningConstants::MagneticShieldFirstPulseDelay;
            s.Radius = 1.5f;
            // Equal to Radius, so the skill starts with no change of range outstanding; the
            // level-up test later writes Radius alone.
            s.CurrentRadius = 1.5f;
            s.DamageRate = 0.5f;
        });
        P().Position = engine::float3(2.0f, 1.5f, 3.0f);
    }
    // 1/64 has an exact binary form, so sums of steps stay exact, and it is fine enough to place a
    // tick within 0.1 s.
    void Run(float dt = Fine) { Frame(dt, *sys_); }
    ActiveSkill_MagneticShield& Skill() { return Get<ActiveSkill_MagneticShield>(); }
    std::vector<engine::Entity> Shields() { return Em().Query<MagneticShieldTag>().ToEntityArray(); }
    std::vector<ReqSetFollowUnitScaleBuffer> ScaleRequests() {
        return Requests<ReqSetFollowUnitScaleBuffer>(MonoRequestType::SetFollowUnitScale);
    }
    std::vector<ReqFollowUnitActionBuffer> Actions() {
        return Requests<ReqFollowUnitActionBuffer>(MonoRequestType::FollowUnitAction);
    }
    std::vector<ReqSetFollowUnitBuffer> Follows() {
        return Requests<ReqSetFollowUnitBuffer>(MonoRequestType::SetFollowUnit);
    }
    // Frames from the firing until the activation is over, with the time of each new tick.
    std::vector<float> TickTimes() {
        std::vector<float> times;
        std::size_t seen = Hitboxes().size();
        // The first frame runs regardless of the timer, because the firing is what sets it. 400
        // frames are 6.25 s, enough for the 5 s activation, and end the loop if the timer never
        // runs out.
        for (int frame = 1; frame <= 400 && (frame == 1 || Skill().DurationTimer >= 0.0f); ++frame) {
            Run();
            // Frame 1 is the firing and counts as time 0, hence the frame number less one.
            if (Hitboxes().size() > seen) times.push_back(static_cast<float>(frame - 1) * Fine);
            // Taken anew every frame, so hit boxes that go away lower the mark and the next tick
            // is still noticed.
            seen = Hitboxes().size();
        }
        return times;
    }

    AS_MagneticShield_System* sys_ = nullptr;
    // Kept so that a test can destroy the skill entity, as happens at the end of a stage.
    engine::Entity skill_;
};

TEST_F(MagneticShieldTest, FiresAShieldOnTheGroundThatFollowsThePlayerAndEndsAfterItsDuration) {
    Run();
    const auto shields = Shields();
    ASSERT_EQ(shields.size(), 1u);
    // The player is at height 1.5, but the shield takes only x and z from it.
    EXPECT_EQ(TransformOf(shields[0]).Position, engine::float3(2.0f, 0.0f, 3.0f));
    ASSERT_EQ(Follows().size(), 1u);
    EXPECT_EQ(Follows()[0].UnitType, FollowUnitType::MagneticShield);
    EXPECT_EQ(Follows()[0].EntOwner, shields[0]);
    ASSERT_EQ(Actions().size(), 1u);
    EXPECT_EQ(Actions()[0].ActionType, FollowUnitActionType::Active_MagneticShield);
    ASSERT_EQ(ScaleRequests().size(), 1u);
    EXPECT_EQ(ScaleRequests()[0].UnitType, FollowUnitType::MagneticShield);
    // The diameter for a radius of 1.5.
    EXPECT_EQ(ScaleRequests()[0].UniformScale, 3.0f);
    EXPECT_TRUE(ScaleRequests()[0].IsLocalScale);
    EXPECT_EQ(Skill().CoolTimer, 20.0f);

    P().Position = engine::float3(-5.0f, 2.0f, 1.0f);
    Run();
    EXPECT_EQ(TransformOf(shields[0]).Position, engine::float3(-5.0f, 0.0f, 1.0f));

    while (Skill().DurationTimer >= 0.0f) Run();
    EXPECT_TRUE(Shields().empty());
    ASSERT_EQ(Follows().size(), 2u);
    // The null owner releases the follow unit once the shield is gone.
    EXPECT_TRUE(Follows()[1].EntOwner.IsNull());
    EXPECT_EQ(Actions().back().ActionType, FollowUnitActionType::Deactive_MagneticShield);
}

TEST_F(MagneticShieldTest, FiveTicksInFiveSecondsFromTheFirstDelayOnAtThePlayersHeight) {
    const std::vector<float> times = TickTimes();
    ASSERT_EQ(times.size(), 5u);
    for (std::size_t i = 0; i < times.size(); ++i) {
        // Ticks come at about 0.65, 1.65, 2.65, 3.65 and 4.65 s; a sixth at 5.65 s would lie past
        // the 5 s duration.
        EXPECT_NEAR(times[i], 0.65f + static_cast<float>(i), 0.1f) << i;
    }
    for (const HitboxCompData& tick : Hitboxes()) {
        EXPECT_EQ(tick.PosCurr, engine::float3(2.0f, 1.5f, 3.0f));
        EXPECT_EQ(tick.HitboxRadius, 1.5f);
        EXPECT_EQ(TransformOf(tick.EntSelf).Scale, 3.0f);
        // The damage rate is already worked in: 15 * 0.5 = 7.5.
        EXPECT_EQ(tick.BaseAtkDam, (10.0f + 5.0f) * 0.5f);
        EXPECT_EQ(tick.AtkBonus, 0.0f);
        EXPECT_EQ(tick.SeConfig.SeType, StatusEffectType::None);
        EXPECT_EQ(tick.Time2Destroy, GameTuningConstants::ExplosionHitboxLifetime);
        EXPECT_FALSE(tick.DestroyOnHit);
        EXPECT_EQ(tick.CollisionMask, 1u);
    }
}

TEST_F(MagneticShieldTest, AnActivationShorterThanTheFirstDelayTicksNever) {
    // Just under the first delay of about 0.65 s, so the activation ends before a tick is due.
    Skill().Duration = 0.6f;
    EXPECT_TRUE(TickTimes().empty());
}

TEST_F(MagneticShieldTest, ALevelUpOfTheRangeRescalesOnceAndTheNextTicksUseIt) {
    Run();
    // 60 frames are about 0.94 s, between the first tick at 0.65 s and the second at 1.65 s.
    for (int i = 0; i < 60; ++i) Run();  // past the first tick
    ASSERT_EQ(Hitboxes().size(), 1u);
    ASSERT_EQ(ScaleRequests().size(), 1u);
    Skill().Radius = 2.0f;
    Run();
    ASSERT_EQ(ScaleRequests().size(), 2u);
    EXPECT_EQ(ScaleRequests()[1].UniformScale, 4.0f);
    // Brings the total to about 2.05 s, past the second tick and before the third.
    for (int i = 0; i < 70; ++i) Run();
    // The new range is announced once, not in every frame that follows.
    EXPECT_EQ(ScaleRequests().size(), 2u);
    const auto ticks = Hitboxes();
    ASSERT_EQ(ticks.size(), 2u);
    const auto wide = std::count_if(ticks.begin(), ticks.end(), [](const HitboxCompData& h) { return h.HitboxRadius == 2.0f; });
    // The tick made before the level-up keeps its radius of 1.5; just the later one has 2.
    EXPECT_EQ(wide, 1);
}

TEST_F(MagneticShieldTest, ADeadPlayerGetsNoShieldButTheEndIsStillAnnounced) {
    P().Hp = 0.0f;
    // The activation starts and its timer runs even for a dead player; what is left out is the
    // shield, its follow unit and the ticks.
    Run();
    EXPECT_TRUE(Shields().empty());
    EXPECT_TRUE(Follows().empty());
    while (Skill().DurationTimer >= 0.0f) Run();
    EXPECT_TRUE(Hitboxes().empty());
    ASSERT_EQ(Actions().size(), 1u);
    EXPECT_EQ(Actions()[0].ActionType, FollowUnitActionType::Deactive_MagneticShield);
}

TEST_F(MagneticShieldTest, AtTheEndOfTheStageTheShieldGoesWithoutRequests) {
    Run();
    ASSERT_EQ(Shields().size(), 1u);
    // Skill() has nothing to read from here on, so the remaining checks go through the shield
    // query and the requests.
    Em().DestroyEntity(skill_);
    Run();
    EXPECT_TRUE(Shields().empty());
    // Still the one request from the firing: the shield is removed without a release or a
    // deactivation being sent.
    EXPECT_EQ(Follows().size(), 1u);
    EXPECT_EQ(Actions().size(), 1u);
}

}  // namespace
}  // namespace skill_test
