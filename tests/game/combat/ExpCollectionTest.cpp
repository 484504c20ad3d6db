// Experience gems: what they are worth, the large gem's reach, how fast they fly to the player or
// the pet, when their effects are asked for, and many gems at once.
#include "DropWorldFixture.h"
#include "combat/DropViewWindow.h"

namespace combat_test {
namespace {

using engine::Entity;
using engine::float3;

// Each test places gems, runs the drop world one Frame() at a time and reads back the player, the
// gems and the recorded effect requests. The stats set here keep the sums easy to work by hand: a
// small gem gives 2, a medium one 5 and a large one a whole level of 50. A gem made by Arriving
// already sits on the player with its magnet set, so the next frame takes it; gems placed further
// off test reach, flight and drawing instead.
class ExpCollection : public DropWorld {
public:
    void SetUp() override {
        DropWorld::SetUp();
        ChangePlayer([](PlayerCompData& p) {
            p.ExpS = 2.0f;
            p.ExpM = 5.0f;
            p.NextLevelExp = 50.0f;
            p.MoveSpeed = 2.0f;
        });
    }
    // A gem that reaches the player this frame.
    Entity Arriving(DropExpSize size) { return MakeGemAt(size, Player().Position, MagnetSourceType::Player); }
    // The ground point at these distances along the window's axes from the player.
    static float3 InWindowAxes(float side, float depth) {
        // The player's position is not added, so the result serves as a world position only while
        // the player stands at the origin.
        return DropViewWindow::NormalizedCamRight * side + DropViewWindow::NormalizedCamForward * depth;
    }
};

TEST_F(ExpCollection, SmallAndMediumGemsGiveTheStagesValuesRaisedByTheExpSkill) {
    SetExpSkill(0.1f);
    std::vector<Entity> gems{Arriving(DropExpSize::Small), Arriving(DropExpSize::Small), Arriving(DropExpSize::Small),
                             Arriving(DropExpSize::Midium)};
    Frame();
    EXPECT_FLOAT_EQ(Player().Exp, 12.1f);  // (3 x 2 + 1 x 5) x 1.1
    EXPECT_TRUE(Player().IsExpChanged);
    for (Entity g : gems) EXPECT_FALSE(Em().Exists(g));
    const auto erased = EraseAlls();
    ASSERT_EQ(erased.size(), gems.size());
    // Requests are matched to gems by index, so they must come out in the order in which the gems
    // were made.
    for (std::size_t i = 0; i < gems.size(); ++i) {
        EXPECT_EQ(erased[i].MngKey, gems[i].Index);
        EXPECT_EQ(erased[i].Category, EffectDestroyScope::All);
    }

    // Nothing more comes in: experience stays.
    ChangePlayer([](PlayerCompData& p) { p.IsExpChanged = false; });
    // The flag was cleared by hand above, so finding it still false after this frame shows that an
    // idle frame does not raise it again.
    Frame();
    EXPECT_FLOAT_EQ(Player().Exp, 12.1f);
    EXPECT_FALSE(Player().IsExpChanged);
}

TEST_F(ExpCollection, LargeGemsOfOneFrameGiveOneLevelAndTheSmallOnesWaitForTheNextFrame) {
    SetExpSkill(0.1f);
    Arriving(DropExpSize::Large);
    Arriving(DropExpSize::Large);
    for (int i = 0; i < 4; ++i) Arriving(DropExpSize::Small);
    Frame();
    // Two large gems counted separately would give 110. The total also stays above the level's 50,
    // so nothing in this frame takes the experience of a gained level back off.
    EXPECT_FLOAT_EQ(Player().Exp, 55.0f);  // one nextLevelExp x 1.1, however many large gems
    EXPECT_EQ(collect_->PendingCount(DropExpSize::Large), 0);
    // The small gems are held as a count while the large ones pay out, and the next frame turns
    // that count into experience.
    EXPECT_EQ(collect_->PendingCount(DropExpSize::Small), 4);
    Frame();
    EXPECT_FLOAT_EQ(Player().Exp, 55.0f + 8.8f);  // 4 x 2 x 1.1
    EXPECT_EQ(collect_->PendingCount(DropExpSize::Small), 0);
}

TEST_F(ExpCollection, ALyingLargeGemStartsTowardThePlayerOnlyWithinReach) {
    struct Case {
        DropExpSize Size;
        float Distance;
        MagnetSourceType Expected;
    };
    // The distances 0.6 and 0.8 lie on either side of the large gem's reach, and the small gem at
    // 0.6 shows that lying gems of that size do not start by themselves. Gems of earlier cases
    // stay in the world, so the checks read only the new one.
    for (const Case c : {Case{DropExpSize::Large, 0.6f, MagnetSourceType::Player}, Case{DropExpSize::Large, 0.8f, MagnetSourceType::None},
                         Case{DropExpSize::Small, 0.6f, MagnetSourceType::None}}) {
        const Entity gem = MakeGemAt(c.Size, float3(c.Distance, 0.0f, 0.0f));
        Frame();
        EXPECT_EQ(Gem(gem).MagnetSource, c.Expected) << c.Distance;
        EXPECT_EQ(PositionOf(gem).x, c.Distance);  // set this frame, it moves from the next
    }
}

TEST_F(ExpCollection, GemsFlyToThePlayerAtThreeTimesItsSpeedUpToTenAndToThePetAtFifteen) {
    MakePet(float3(0.0f, 0.0f, 20.0f));
    struct Case {
        float MoveSpeed;
        MagnetSourceType Source;
        float Expected;  // units per second
    };
    // At speed 2 the gem flies at 3 x 2 = 6; at speed 5 the product 15 is cut to 10. The pet's
    // cases repeat both speeds to show that the player's speed has no part in them.
    for (const Case c : {Case{2.0f, MagnetSourceType::Player, 6.0f}, Case{5.0f, MagnetSourceType::Player, 10.0f},
                         Case{2.0f, MagnetSourceType::PetMag, 15.0f}, Case{5.0f, MagnetSourceType::PetMagSuper, 15.0f}}) {
        ChangePlayer([&](PlayerCompData& p) { p.MoveSpeed = c.MoveSpeed; });
        const Entity gem = MakeGemAt(DropExpSize::Small, float3(0.0f, 0.0f, 10.0f), c.Source);
        Frame();
        // The gem starts at z = 10 between the player at 0 and the pet at 20, so the sign of its
        // step tells whom it flies to.
        const float toward = c.Source == MagnetSourceType::Player ? -1.0f : 1.0f;
        EXPECT_NEAR(PositionOf(gem).z - 10.0f, toward * c.Expected * Dt, 1e-5f) << c.MoveSpeed;
        Em().DestroyEntity(gem);
    }
}

TEST_F(ExpCollection, TheSuperMagnetTakesEveryLyingGemButNotOneFlyingToThePlayer) {
    MakePet(float3(0.0f, 0.0f, 5.0f), PetState::SuperMagnet);
    const Entity lying = MakeGemAt(DropExpSize::Large, float3(30.0f, 0.0f, 0.0f));
    // At 3 x 2 = 6 units per second this gem covers 0.6 a frame, so from 3 units away it is still
    // in flight after both frames and its source can be read.
    const Entity toPlayer = MakeGemAt(DropExpSize::Small, float3(-3.0f, 0.0f, 0.0f), MagnetSourceType::Player);
    Frame();
    EXPECT_EQ(Gem(lying).MagnetSource, MagnetSourceType::PetMagSuper);
    EXPECT_EQ(PositionOf(lying), float3(30.0f, 0.0f, 0.0f));
    EXPECT_EQ(Gem(toPlayer).MagnetSource, MagnetSourceType::Player);
    Frame();
    // The first frame only set the source. The second moves the gem by 15 x 0.1 = 1.5, and it does
    // so from 30 units away, far outside the large gem's own reach.
    EXPECT_NEAR(engine::Math::Distance(PositionOf(lying), float3(30.0f, 0.0f, 0.0f)), 1.5f, 1e-4f);
    EXPECT_EQ(Gem(toPlayer).MagnetSource, MagnetSourceType::Player);
}

TEST_F(ExpCollection, AGemsEffectIsAskedForOnlyWhenItEntersOrLeavesTheWindow) {
    const Entity gem = MakeGemAt(DropExpSize::Midium, InWindowAxes(10.0f, 19.0f));
    Frame();
    ASSERT_EQ(SpawnsOf(ResEntityType::Drop_Exp_M).size(), 1u);
    const ReqParticleSpawnBuffer drawn = Spawns()[0];
    EXPECT_EQ(drawn.EntOwner, gem);
    EXPECT_EQ(drawn.MngKey, gem.Index);
    EXPECT_EQ(drawn.PosOnOwner, float3(0.0f, 0.3f, 0.0f));
    EXPECT_EQ(drawn.Scale, float3(1.5f));
    EXPECT_TRUE(drawn.UsePrefabRot);
    EXPECT_TRUE(Gem(gem).IsDrawn);
    Frame();
    // Requests pile up over frames until they are cleared, so a total still at one means that the
    // second frame asked for nothing.
    EXPECT_EQ(Spawns().size(), 1u);

    // Only the side distance changes, from 10 to 12 at the same depth, which is enough to leave
    // the window. Two frames follow so that a repeated erase request would show up in the count.
    MoveTo(gem, InWindowAxes(12.0f, 19.0f));
    Frame();
    Frame();
    ASSERT_EQ(Erases().size(), 1u);
    EXPECT_EQ(Erases()[0].MngKey, gem.Index);
    EXPECT_EQ(Erases()[0].ParticleType, ResEntityType::Drop_Exp_M);
    EXPECT_FALSE(Gem(gem).IsDrawn);
    EXPECT_EQ(Spawns().size(), 1u);

    // A gem flying to the player stays drawn wherever it is; a small gem's effect has scale 1.
    ClearAllRequests();
    // With no speed the flight speed is 3 x 0 = 0, so the gem stays 30 units out and cannot be
    // drawn merely because it flew into the window.
    ChangePlayer([](PlayerCompData& p) { p.MoveSpeed = 0.0f; });
    const Entity far = MakeGemAt(DropExpSize::Small, InWindowAxes(30.0f, 0.0f), MagnetSourceType::Player);
    Frame();
    Frame();
    ASSERT_EQ(SpawnsOf(ResEntityType::Drop_Exp_S).size(), 1u);
    EXPECT_EQ(SpawnsOf(ResEntityType::Drop_Exp_S)[0].Scale, float3(1.0f));
    EXPECT_TRUE(Gem(far).IsDrawn);
    EXPECT_TRUE(Erases().empty());
}

TEST_F(ExpCollection, ThreeHundredGemsTakenInOneFrameAllCount) {
    // With several workers, an addition lost between threads would leave the total short of 600 +
    // 1500 = 2100. No experience skill is set, so the sum is not raised.
    world_.SetWorkerCount(4);
    for (int i = 0; i < 300; ++i) Arriving(DropExpSize::Small);
    for (int i = 0; i < 300; ++i) Arriving(DropExpSize::Midium);
    Frame();
    EXPECT_FLOAT_EQ(Player().Exp, 300.0f * 2.0f + 300.0f * 5.0f);
    EXPECT_EQ(Em().Query<ItemExpCompData>().CalculateEntityCount(), 0);
    EXPECT_EQ(EraseAlls().size(), 600u);
}

TEST_F(ExpCollection, GemsTakenByADeadPlayerStillVanishButGiveNothing) {
    ChangePlayer([](PlayerCompData& p) { p.Hp = 0.0f; });
    const Entity gem = Arriving(DropExpSize::Large);
    // For a living player the large gem would make this one wait a frame. Here it must not be kept
    // either, or reviving the player below would pay it out late.
    Arriving(DropExpSize::Small);
    Frame();
    EXPECT_FALSE(Em().Exists(gem));
    EXPECT_EQ(Player().Exp, 0.0f);
    EXPECT_FALSE(Player().IsExpChanged);
    EXPECT_EQ(collect_->PendingCount(DropExpSize::Small), 0);
    ChangePlayer([](PlayerCompData& p) { p.Hp = 100.0f; });
    Frame();
    EXPECT_EQ(Player().Exp, 0.0f);
}

}  // namespace
}  // namespace combat_test
