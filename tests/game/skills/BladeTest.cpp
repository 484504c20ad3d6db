// The blade: the slots of a firing, the spread's ease, the revolutions and their hit-record resets,
// the gather and the removal, a new blade count while blades are out, and the frame's rules.
#include <algorithm>
#include <cmath>

#include "SkillWorldFixture.h"
#include "skills/AS_Blade_System.h"
#include "skills/BladeJob.h"
#include "skills/BladeTag.h"

namespace skills_test {
namespace {

using engine::Entity;

// Plays the blade skill frame by frame in a small world and checks the blades, their hitboxes and
// the requests they leave behind. After SetUp the first Frame() fires: the blades appear at the
// player, then spread, circle, gather and are removed, and RunUntil follows these phases through
// the skill's MoveMode. Requests pile up from frame to frame, so a test calls ClearRequests()
// before the step whose requests it wants to count. The spread curve and one edge case of the
// gather are checked on BladeJob itself, without running frames.
class BladeTest : public SkillWorld {
public:
    void SetUp() override {
        SkillWorld::SetUp();
        world_.CreateSystem<AS_Blade_System>(engine::SystemSlot::Default);
        ActiveSkill_Blade s{};
        s.CoolTime = 10.0f;
        s.Duration = 1.0f;
        s.IsActive = true;
        s.DurationTimer = 1.0f;
        s.BladeCount = 4;
        // With player attack 100 and weapon attack 20 this gives the damage the tests expect: (100
        // + 20) * 0.5 = 60.
        s.DamageRate = 0.5f;
        s.OrbitRadius = 1.35f;
        AddSkill(s);
        ChangePlayer([](PlayerCompData& p) {
            p.Position = {2.0f, 0.5f, -3.0f};
            p.Atk = 100.0f;
        });
        ChangeWeapon([](WeaponCompData& w) { w.Atk = 20.0f; });
    }
    ActiveSkill_Blade State() { return Skill<ActiveSkill_Blade>(); }
    std::vector<Entity> Blades() { return Tagged<BladeTag>(); }
    BladeTag Tag(Entity e) { return Em().GetComponent<BladeTag>(e); }
    // Frames until the phase is reached (at most n).
    void RunUntil(BladeMoveMode mode, int n = 400) {
        // The mode is tested before each frame, so nothing runs if the phase is already there.
        // Running out of frames is not reported: a test that depends on the phase has to check it
        // afterwards.
        for (int i = 0; i < n && State().MoveMode != mode; ++i) Frame();
    }
};

TEST_F(BladeTest, FourBladesTakeTheirSlotsAroundThePlayer) {
    Frame();
    EXPECT_EQ(State().MoveMode, BladeMoveMode::Spread);
    EXPECT_EQ(State().SpawnedCount, 4);
    EXPECT_FLOAT_EQ(State().CoolTimer, 10.0f);
    EXPECT_TRUE(Spawns().empty());  // nothing else runs in the frame of a firing
    const auto blades = Blades();
    ASSERT_EQ(blades.size(), 4u);
    // A blade's direction is its StartDegree plus 135, taken round the circle: the fourth has 270
    // + 135 = 405, which is 45. The sine goes to x and the cosine to z, so 0 degrees points along
    // +z.
    const float expectedDegrees[] = {135.0f, 225.0f, 315.0f, 45.0f};
    for (size_t i = 0; i < blades.size(); ++i) {
        const BladeTag tag = Tag(blades[i]);
        EXPECT_FLOAT_EQ(tag.StartDegree, 90.0f * static_cast<float>(i));
        const float a = expectedDegrees[i] * engine::Math::Deg2Rad;
        EXPECT_NEAR(tag.RelativeInitialPos.x, 1.35f * std::sin(a), 1e-5f);
        EXPECT_FLOAT_EQ(tag.RelativeInitialPos.y, 0.0f);
        EXPECT_NEAR(tag.RelativeInitialPos.z, 1.35f * std::cos(a), 1e-5f);
        EXPECT_FLOAT_EQ(tag.BladeRadius, 1.35f);
        // A new blade sits at the player's x and z, not yet on its orbit; the spread takes it
        // there. The height is 1.4 although the player stands at 0.5.
        EXPECT_EQ(Transform(blades[i]).Position, engine::float3(2.0f, 1.4f, -3.0f));
        EXPECT_FLOAT_EQ(Transform(blades[i]).Scale, 0.6f);
        const HitboxCompData h = Hitbox(blades[i]);
        EXPECT_FLOAT_EQ(h.HitboxRadius, 0.3f);
        EXPECT_FLOAT_EQ(h.BaseAtkDam, 60.0f);
        EXPECT_FLOAT_EQ(h.CollisionDelay, 0.3f);
        EXPECT_FLOAT_EQ(h.Time2Destroy, 1.6f);
        EXPECT_EQ(h.CollisionMask, 1u);
    }
    // The same slot as plain numbers, independent of the loop's formula: 1.35 * sin(135) = 0.9546,
    // and the cosine has the opposite sign.
    EXPECT_NEAR(Tag(blades[0]).RelativeInitialPos.x, 0.9546f, 1e-4f);
    EXPECT_NEAR(Tag(blades[0]).RelativeInitialPos.z, -0.9546f, 1e-4f);
}

TEST_F(BladeTest, ThreeBladesAreAThirdOfATurnApart) {
    ChangeSkill<ActiveSkill_Blade>([](ActiveSkill_Blade& s) { s.BladeCount = 3; });
    Frame();
    std::vector<float> degrees;
    for (Entity e : Blades()) degrees.push_back(Tag(e).StartDegree);
    // Sorted so that the test does not depend on the order in which the query returns the blades.
    std::sort(degrees.begin(), degrees.end());
    EXPECT_EQ(degrees, (std::vector<float>{0.0f, 120.0f, 240.0f}));
}

TEST_F(BladeTest, TheSpreadEasesOut) {
    const engine::float3 from(0.0f), to(1.0f, 0.0f, 0.0f);
    EXPECT_EQ(BladeJob::GetNextBladeSpreadPos(from, to, 0.0f), from);
    // Half of the 0.3 s spread covers more than half of the way: 1 - (1 - 0.5)^1.3 = 0.59387.
    EXPECT_NEAR(BladeJob::GetNextBladeSpreadPos(from, to, 0.15f).x, 0.59387f, 1e-5f);
    EXPECT_FLOAT_EQ(BladeJob::GetNextBladeSpreadPos(from, to, 0.3f).x, 1.0f);
}

TEST_F(BladeTest, TheBladesGoThroughTheirPhasesAndAreRemovedAtTheEndOfTheGather) {
    Frame();
    // Kept from the start, because the query no longer returns these entities once they are
    // removed, and the checks at the end still need them.
    const auto blades = Blades();
    Frame();
    // The first spread step asks for each blade's effect, which follows the blade.
    const auto fx = Spawns();
    ASSERT_EQ(fx.size(), 4u);
    EXPECT_EQ(fx[0].ParticleType, ResEntityType::AS_Blade);
    EXPECT_EQ(fx[0].EntOwner, blades[0]);
    EXPECT_EQ(fx[0].Scale, engine::float3(0.5f));
    // The effect is filed under the blade's entity index; the removal at the end names the same
    // key, which ties the two requests together.
    EXPECT_EQ(fx[0].MngKey, blades[0].Index);
    RunUntil(BladeMoveMode::Rotate);
    // The change to Rotate comes in the frame that passes 0.3 s, and PhaseTime still holds that
    // time here.
    EXPECT_GT(State().PhaseTime, 0.3f);
    Frame();
    const engine::float3 p = Transform(blades[0]).Position;
    // The player stands at x 2 and z -3, so this is the blade's distance from the player on the
    // ground plane: the full orbit radius.
    EXPECT_NEAR(std::hypot(p.x - 2.0f, p.z + 3.0f), 1.35f, 1e-5f);
    EXPECT_FLOAT_EQ(p.y, 1.4f);
    RunUntil(BladeMoveMode::Gather);
    // The phase change alone is not enough for the next check: a gather step has to run before the
    // blades' collision masks are 0.
    Frame();
    for (Entity e : blades) EXPECT_EQ(Hitbox(e).CollisionMask, 0u);
    ClearRequests();
    RunUntil(BladeMoveMode::None);
    EXPECT_EQ(State().SpawnedCount, 0);
    for (Entity e : blades) EXPECT_FALSE(Em().Exists(e));
    ASSERT_EQ(DestroyAll().size(), 4u);
    EXPECT_EQ(DestroyAll()[0].MngKey, blades[0].Index);
}

TEST_F(BladeTest, AFullRevolutionStartsAgainAtZeroAndLetsTheBladeHitAgain) {
    Frame();
    RunUntil(BladeMoveMode::Rotate);
    const Entity blade = Blades().at(0);
    // Puts one blade 5 degrees short of a full turn. The tag is copied and one field changed, so
    // the blade keeps its slot and radius.
    Em().SetComponent(blade, [&] {
        BladeTag t = Tag(blade);
        t.RotateDegree = 355.0f;
        return t;
    }());
    ClearRequests();
    Frame(8.33f / 500.0f);
    EXPECT_FLOAT_EQ(Tag(blade).RotateDegree, 0.0f);
    const auto resets = Resets();
    // One request, although four blades are circling: the other three are not at the end of their
    // turn.
    ASSERT_EQ(resets.size(), 1u);
    EXPECT_EQ(resets[0].EntHitbox, blade);
    Frame();
    // The earlier request is still in the list, so an unchanged count means that the next step
    // asked for no second reset.
    EXPECT_EQ(Resets().size(), 1u);
}

TEST(BladeJobRules, AGatheringBladeAtThePlayersCentreStaysThere) {
    BladeJob job;
    job.DeltaTime = 1.0f / 64.0f;
    job.ElapsedSpreadTime = 0.1f;
    job.PosPlayer = {1.0f, 1.4f, 1.0f};
    job.BladeState = BladeMoveMode::Gather;
    BladeTag tag{};
    tag.BladeRadius = 1.35f;
    HitboxCompData hitbox = HitboxCompData();
    hitbox.CollisionMask = 1;
    // With the blade exactly on the player there is no direction to move in, and normalising a
    // zero vector would give NaN. NaN is unequal to itself, so the position check below would
    // catch that as well.
    engine::LocalTransform t = engine::LocalTransform::FromPosition(job.PosPlayer);
    job.Execute(tag, hitbox, t, 0);
    EXPECT_EQ(t.Position, job.PosPlayer);
    EXPECT_EQ(hitbox.CollisionMask, 0u);
}

TEST_F(BladeTest, ANewBladeCountWhileBladesAreOutStartsOverWithTheNewCount) {
    ChangeSkill<ActiveSkill_Blade>([](ActiveSkill_Blade& s) { s.BladeCount = 3; });
    Frame();
    RunUntil(BladeMoveMode::Rotate);
    Frame();
    const auto three = Blades();
    ASSERT_EQ(three.size(), 3u);
    ChangeSkill<ActiveSkill_Blade>([](ActiveSkill_Blade& s) { s.BladeCount = 4; });
    ClearRequests();
    // This frame only clears up: the three blades go, the cool timer drops to 0 and the mode
    // returns to None. The timer at 0 is what lets the following frame fire with four.
    Frame();
    EXPECT_TRUE(Blades().empty());
    EXPECT_EQ(DestroyAll().size(), 3u);
    EXPECT_FLOAT_EQ(State().CoolTimer, 0.0f);
    EXPECT_EQ(State().MoveMode, BladeMoveMode::None);
    EXPECT_EQ(State().SpawnedCount, 0);
    Frame();
    EXPECT_EQ(Blades().size(), 4u);
    EXPECT_EQ(State().MoveMode, BladeMoveMode::Spread);
    EXPECT_EQ(State().SpawnedCount, 4);
}

TEST_F(BladeTest, ANewDamageRateReachesOnlyTheNextFiring) {
    Frame();
    RunUntil(BladeMoveMode::Rotate);
    ChangeSkill<ActiveSkill_Blade>([](ActiveSkill_Blade& s) { s.DamageRate = 1.0f; });
    Frame();
    for (Entity e : Blades()) EXPECT_FLOAT_EQ(Hitbox(e).BaseAtkDam, 60.0f);
    // Forces the next firing now instead of after the 10 s cool time.
    ChangeSkill<ActiveSkill_Blade>([](ActiveSkill_Blade& s) { s.CoolTimer = 0.0f; });
    Frame();
    int renewed = 0;
    // Counts by damage, (100 + 20) * 1.0 = 120, so the result does not depend on whether blades of
    // the first firing are still out.
    for (Entity e : Blades()) renewed += Hitbox(e).BaseAtkDam == 120.0f ? 1 : 0;
    EXPECT_EQ(renewed, 4);
}

TEST_F(BladeTest, ADeadPlayerGetsNoBladesButThePhasesRun) {
    ChangePlayer([](PlayerCompData& p) { p.Hp = 0.0f; });
    Frame();
    EXPECT_TRUE(Blades().empty());
    EXPECT_EQ(State().SpawnedCount, 0);
    EXPECT_EQ(State().MoveMode, BladeMoveMode::Spread);
    RunUntil(BladeMoveMode::Gather);
    // Needed because RunUntil also returns when it runs out of frames.
    EXPECT_EQ(State().MoveMode, BladeMoveMode::Gather);
}

TEST_F(BladeTest, ThePauseMovesNothingAndTheEndOfTheStageRemovesEveryBladeWithItsEffect) {
    Frames(3);
    const auto blades = Blades();
    const ActiveSkill_Blade held = State();
    const engine::float3 at = Transform(blades[0]).Position;
    ClearRequests();
    // A pause is a frame with a time step of 0: the system still runs, but timers and positions
    // must come out unchanged.
    Frames(4, 0.0f);
    EXPECT_FLOAT_EQ(State().CoolTimer, held.CoolTimer);
    EXPECT_FLOAT_EQ(State().PhaseTime, held.PhaseTime);
    EXPECT_EQ(Transform(blades[0]).Position, at);
    // The blades are still early in their spread, so they go at once and do not gather first.
    RemoveSkill<ActiveSkill_Blade>();
    Frame();
    EXPECT_TRUE(Blades().empty());
    for (Entity e : blades) EXPECT_FALSE(Em().Exists(e));
    EXPECT_EQ(DestroyAll().size(), 4u);
}

TEST_F(BladeTest, ASkillPickedAtALevelUpFiresInTheNextFrame) {
    ChangeSkill<ActiveSkill_Blade>([](ActiveSkill_Blade& s) { s.IsActive = false; });
    Frames(3);
    EXPECT_TRUE(Blades().empty());
    // A 90 % reduction would turn the 10 s into 1 s, less than the floor of 1 + 0.5 = 1.5 s.
    AddCoolPassive(0.9f);
    ChangeSkill<ActiveSkill_Blade>([](ActiveSkill_Blade& s) { s.IsActive = true; });
    Frame();
    EXPECT_EQ(Blades().size(), 4u);
    EXPECT_FLOAT_EQ(State().CoolTimer, 1.5f);  // the floor Duration + 0.5 over 1 s
}

}  // namespace
}  // namespace skills_test
