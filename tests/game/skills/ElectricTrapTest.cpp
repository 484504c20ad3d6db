// The electric trap: the shuffled slots of a firing and the trap count, the throw from above the
// player, the landing frame, the time on the ground and the removal, and the frame's rules.
#include <algorithm>
#include <array>
#include <cmath>
#include <set>

#include "SkillWorldFixture.h"
#include "skills/AS_ElectricTrap_System.h"
#include "skills/ElecTrapJob.h"
#include "skills/ElectricTrapTag.h"

namespace skills_test {
namespace {

using engine::Entity;

// Plays the electric trap skill frame by frame and follows its traps from the throw to the
// removal. A firing shuffles five directions 72 degrees apart with the shared random generator and
// gives them to the traps in turn; each trap then flies an eased arc, lies on the ground for the
// skill's Duration and is destroyed. NextSlotOrder predicts the shuffle and SlotOf reads the
// direction back from a trap, so the two can be compared. The shuffle and the arc are also checked
// alone, without a world.
class ElectricTrapTest : public SkillWorld {
public:
    void SetUp() override {
        SkillWorld::SetUp();
        world_.CreateSystem<AS_ElectricTrap_System>(engine::SystemSlot::Default);
        ActiveSkill_ElectricTrap s{};
        s.CoolTime = 10.0f;
        s.Duration = 1.0f;
        s.IsActive = true;
        s.TrapCount = 3;
        s.TrapRadius = 0.75f;
        s.StatusEffectTime = 2.0f;
        s.ThrowDistance = 2.5f;
        AddSkill(s);
        ChangePlayer([](PlayerCompData& p) { p.Position = {4.0f, 0.7f, -2.0f}; });
    }
    ActiveSkill_ElectricTrap State() { return Skill<ActiveSkill_ElectricTrap>(); }
    std::vector<Entity> Traps() { return Tagged<ElectricTrapTag>(); }
    ElectricTrapTag Tag(Entity e) { return Em().GetComponent<ElectricTrapTag>(e); }
    // The slot (0 to 4) a trap lands on, from its direction.
    int SlotOf(Entity trap) {
        const ElectricTrapTag t = Tag(trap);
        // Taken from the player position set in SetUp, so a test that moves the player cannot use
        // this helper. Slot 0 lies at 135 degrees. Slot 1 lies at 207, which atan2 returns as
        // -153: minus 135 is -288, plus 360 is 72, and 72 / 72 gives 1.
        float deg = std::atan2(t.DestPos.x - 4.0f, t.DestPos.z + 2.0f) * engine::Math::Rad2Deg - 135.0f;
        while (deg < 0.0f) deg += 360.0f;
        // Rounding absorbs the float error. An angle just under 360 rounds to 5, and the remainder
        // turns that back into slot 0.
        return static_cast<int>(std::lround(deg / 72.0f)) % 5;
    }
    // The slot order the next firing takes, from the shared generator as it now stands.
    std::array<int, 5> NextSlotOrder() {
        // A copy, so the prediction does not use up draws of the shared generator. It has to be
        // taken before the frame that fires, since the firing moves the generator on.
        engine::MathRandom r = Em().GetSingleton<RandomGenerator>().Random;
        std::array<float, 5> slots = {0.0f, 72.0f, 144.0f, 216.0f, 288.0f};
        AS_ElectricTrap_System::Shuffle(slots, r);
        std::array<int, 5> out{};
        for (int i = 0; i < 5; ++i) out[static_cast<size_t>(i)] = static_cast<int>(slots[static_cast<size_t>(i)] / 72.0f);
        return out;
    }
};

TEST(ElectricTrapRules, TheShuffleIsAPermutationDrawingOncePerStep) {
    engine::MathRandom r(RandomGenerator::BakedSeed);
    std::array<float, 5> slots = {0.0f, 72.0f, 144.0f, 216.0f, 288.0f};
    AS_ElectricTrap_System::Shuffle(slots, r);
    std::array<float, 5> sorted = slots;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(sorted, (std::array<float, 5>{0.0f, 72.0f, 144.0f, 216.0f, 288.0f}));
    // The generator as baked draws 0, 0, 1, 0.
    EXPECT_EQ(slots, (std::array<float, 5>{144.0f, 216.0f, 72.0f, 288.0f, 0.0f}));
    engine::MathRandom counted(RandomGenerator::BakedSeed);
    // Five slots need four swaps. Equal states afterwards show that the shuffle made exactly four
    // draws, which matters because other users of the shared generator get the draws that follow.
    for (int i = 0; i < 4; ++i) counted.NextState();
    EXPECT_EQ(r.state, counted.state);
}

TEST_F(ElectricTrapTest, TheTrapCountPicksTheSlotsInTheShuffledOrder) {
    struct Case {
        int Count;
        int Thrown;
    };
    // Counts below 1 still throw one trap, and counts above 5 are not cut down to the number of
    // slots.
    for (const Case c : {Case{1, 1}, Case{3, 3}, Case{5, 5}, Case{7, 7}, Case{0, 1}, Case{-2, 1}}) {
        // Clears the traps of the previous case, which would otherwise be counted again.
        for (Entity e : Traps()) Em().DestroyEntity(e);
        ChangeSkill<ActiveSkill_ElectricTrap>([&](ActiveSkill_ElectricTrap& s) {
            s.TrapCount = c.Count;
            s.CoolTimer = 0.0f;
        });
        const std::array<int, 5> order = NextSlotOrder();
        Frame();
        const auto traps = Traps();
        ASSERT_EQ(static_cast<int>(traps.size()), c.Thrown) << c.Count;
        std::set<int> seen;
        for (size_t i = 0; i < traps.size(); ++i) {
            // Past five traps the order starts again: of seven, the sixth and seventh share the
            // directions of the first and second.
            EXPECT_EQ(SlotOf(traps[i]), order[i % 5]) << c.Count << " trap " << i;
            seen.insert(SlotOf(traps[i]));
        }
        EXPECT_EQ(static_cast<int>(seen.size()), std::min(c.Thrown, 5)) << c.Count;  // no shared direction up to 5
    }
}

TEST_F(ElectricTrapTest, TrapsAreThrownFromAboveThePlayerAndLandAtItsHeight) {
    Frame();
    const auto traps = Traps();
    ASSERT_EQ(traps.size(), 3u);
    for (Entity e : traps) {
        const ElectricTrapTag t = Tag(e);
        // The throw starts at height 1.4 and lands at 0.7, the player's own height.
        EXPECT_EQ(t.StartPos, engine::float3(4.0f, 1.4f, -2.0f));
        EXPECT_FLOAT_EQ(t.DestPos.y, 0.7f);
        EXPECT_NEAR(std::hypot(t.DestPos.x - 4.0f, t.DestPos.z + 2.0f), 2.5f, 1e-5f);
        EXPECT_FLOAT_EQ(t.LifeTimer, 1.0f);
        EXPECT_EQ(t.TrapEntity, e);
        const HitboxCompData h = Hitbox(e);
        EXPECT_FLOAT_EQ(h.HitboxRadius, 0.75f);
        EXPECT_FLOAT_EQ(h.BaseAtkDam, 0.0f);
        EXPECT_FLOAT_EQ(h.CollisionDelay, 0.35f);
        // The 0.35 s of flight plus the 1 s of Duration. The collision delay above is the flight
        // time alone.
        EXPECT_FLOAT_EQ(h.Time2Destroy, 1.35f);
        EXPECT_EQ(h.SeConfig.SeType, StatusEffectType::Electric);
        EXPECT_FLOAT_EQ(h.SeConfig.SeTime, 2.0f);
        EXPECT_FLOAT_EQ(Transform(e).Scale, 1.5f);
        EXPECT_EQ(Transform(e).Position, t.StartPos);
    }
    // The firing frame only places the traps; the first step of the flight, and with it the
    // request for the effect, comes in this frame.
    Frame();
    const auto fx = Spawns();
    ASSERT_EQ(fx.size(), 3u);
    EXPECT_EQ(fx[0].ParticleType, ResEntityType::AS_ElectricTrap);
    EXPECT_EQ(fx[0].EntOwner, traps[0]);
    EXPECT_EQ(fx[0].Scale, engine::float3(1.5f));
    EXPECT_EQ(fx[0].MngKey, traps[0].Index);
    // On the way: on the eased line, lifted by the arc.
    const ElectricTrapTag t = Tag(traps[0]);
    const engine::float3 p = Transform(traps[0]).Position;
    EXPECT_FLOAT_EQ(t.ThrowTimer, Dt);
    // The right side is 1.26, the height of the straight line after a fifth of the way. One frame
    // into the flight the trap must still be above that.
    EXPECT_GT(p.y, 1.4f + (0.7f - 1.4f) * 0.2f);
}

TEST_F(ElectricTrapTest, ATrapLandsInTheFirstFrameAfterItsFlightAndThatFrameCountsItsGroundTime) {
    Frame();
    const Entity trap = Traps().at(0);
    // 22 frames of 1/64 s: 0.34375 s of flight, still in the air.
    Frames(22);
    EXPECT_FLOAT_EQ(Tag(trap).LifeTimer, 1.0f);
    EXPECT_NE(Transform(trap).Position, Tag(trap).DestPos);
    Frame();
    // An exact comparison: a landed trap is at the landing point itself, not at a curve value
    // close to it.
    EXPECT_EQ(Transform(trap).Position, Tag(trap).DestPos);
    EXPECT_FLOAT_EQ(Tag(trap).LifeTimer, 1.0f - Dt);
    // 1 s on the ground: 64 frames to 0, the next one ends it.
    Frames(63);
    EXPECT_TRUE(Em().Exists(trap));
    ClearRequests();
    Frame();
    EXPECT_FALSE(Em().Exists(trap));
    EXPECT_EQ(DestroyAll().size(), 3u);
}

TEST(ElectricTrapRules, TheArcIsHighestHalfwayAndEndsOnTheLandingPoint) {
    ElectricTrapTag t{};
    t.StartPos = {0.0f, 1.4f, 0.0f};
    // Start and landing have the same height, so whatever the curve adds to 1.4 is the arc alone.
    t.DestPos = {0.0f, 1.4f, 2.5f};
    EXPECT_FLOAT_EQ(ElecTrapJob::GetArcHorizontalDistance(t.StartPos, t.DestPos), 2.5f);
    t.ThrowTimer = 0.35f;
    const engine::float3 end = ElecTrapJob::GetNextThrowingTrapPos(t);
    EXPECT_NEAR(end.z, 2.5f, 1e-6f);
    EXPECT_NEAR(end.y, 1.4f, 1e-6f);
    // m = 0.5 where (1 - t)^1.3 = 0.5.
    t.ThrowTimer = 0.35f * static_cast<float>(1.0 - std::pow(0.5, 1.0 / 1.3));
    const engine::float3 top = ElecTrapJob::GetNextThrowingTrapPos(t);
    EXPECT_NEAR(top.y, 1.4f + 0.75f, 1e-4f);
    EXPECT_NEAR(top.z, 1.25f, 1e-4f);
}

TEST_F(ElectricTrapTest, TheCoolDownNeverFallsBelowItsFloors) {
    AddCoolPassive(0.9f);
    Frame();
    EXPECT_FLOAT_EQ(State().CoolTimer, 1.5f);  // Duration + 0.5 over 1 s
    // With Duration at -1 the first floor is -0.5, and the full reduction set below brings the
    // cool time to 0. That leaves the fixed floor of 0.1 to decide.
    ChangeSkill<ActiveSkill_ElectricTrap>([](ActiveSkill_ElectricTrap& s) {
        s.Duration = -1.0f;
        s.CoolTimer = 0.0f;
    });
    Em().SetSingleton(PassiveSkill_ActSkillCool{0, Em().GetSingletonEntity<PassiveSkill_ActSkillCool>(), 1,
                                                SkillLevelStep::First, 1.0f, true});
    Frame();
    EXPECT_FLOAT_EQ(State().CoolTimer, 0.1f);
}

TEST_F(ElectricTrapTest, ADeadPlayerThrowsNothingButTheCoolDownAndTheTrapsOutGoOn) {
    Frame();
    const Entity trap = Traps().at(0);
    ChangePlayer([](PlayerCompData& p) { p.Hp = 0.0f; });
    ChangeSkill<ActiveSkill_ElectricTrap>([](ActiveSkill_ElectricTrap& s) { s.CoolTimer = 0.0f; });
    Frame();
    // Still the three traps of the first firing; a second one would have made six.
    EXPECT_EQ(Traps().size(), 3u);
    EXPECT_FLOAT_EQ(State().CoolTimer, 10.0f);
    EXPECT_FLOAT_EQ(Tag(trap).ThrowTimer, Dt);  // its first step came in this frame
}

TEST_F(ElectricTrapTest, ThePauseMovesNothingAndTheEndOfTheStageRemovesEveryTrapQuietly) {
    Frames(2);
    const auto traps = Traps();
    const ElectricTrapTag held = Tag(traps[0]);
    const float cool = State().CoolTimer;
    ClearRequests();
    Frames(4, 0.0f);
    EXPECT_FLOAT_EQ(Tag(traps[0]).ThrowTimer, held.ThrowTimer);
    EXPECT_FLOAT_EQ(State().CoolTimer, cool);
    RemoveSkill<ActiveSkill_ElectricTrap>();
    Frame();
    EXPECT_TRUE(Traps().empty());
    for (Entity e : traps) EXPECT_FALSE(Em().Exists(e));
    // Unlike the normal end on the ground, which asks for the removal of each trap's effect, the
    // end of the stage removes the traps without a request.
    EXPECT_TRUE(DestroyAll().empty());
}

TEST_F(ElectricTrapTest, ASkillPickedAtALevelUpThrowsInTheNextFrame) {
    ChangeSkill<ActiveSkill_ElectricTrap>([](ActiveSkill_ElectricTrap& s) { s.IsActive = false; });
    Frames(3);
    EXPECT_TRUE(Traps().empty());
    // The frames spent inactive must not start a cool down, or the next frame could not throw.
    ChangeSkill<ActiveSkill_ElectricTrap>([](ActiveSkill_ElectricTrap& s) { s.IsActive = true; });
    Frame();
    EXPECT_EQ(Traps().size(), 3u);
}

}  // namespace
}  // namespace skills_test
