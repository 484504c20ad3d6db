// Dropped items: the throw arc, the pet's pull and what it earns, the gains of one frame reported
// together, and the items' effects.
#include "DropWorldFixture.h"
#include "combat/DropItemEarningJob.h"
#include "combat/DropItemJob.h"

namespace combat_test {
namespace {

using engine::Entity;
using engine::float3;

class DroppedItem : public DropWorld {
public:
    // Items placed exactly here are already at the pet and are collected in the first frame that
    // pulls them.
    const float3 PetAt{0.0f, 0.0f, 20.0f};
};

TEST_F(DroppedItem, AThrownItemFollowsItsArcAndIsSetOntoItsLandingPointAfterTheThrow) {
    const Entity item = MakeThrownItem(GoodsType::Gold, float3(0.0f, 0.25f, 0.0f), float3(1.2f, 0.25f, 0.0f));
    Frame(0.1f);
    // Halfway through the 0.2 s throw an even motion would give x = 0.6; the arc is already at
    // 0.7126.
    EXPECT_NEAR(PositionOf(item).x, 0.7126f, 1e-4f);
    EXPECT_NEAR(PositionOf(item).y, 1.1686f, 1e-4f);
    EXPECT_EQ(PositionOf(item).z, 0.0f);
    EXPECT_TRUE(Item(item).IsThrowing());
    Frame(0.1f);  // at 0.2 s the arc has come down to (practically) the landing point
    EXPECT_NEAR(PositionOf(item).x, 1.2f, 1e-6f);
    EXPECT_NEAR(PositionOf(item).y, 0.25f, 1e-5f);
    // The extra 0.01 s takes the item past the end of its throw. From here on the position is set,
    // not computed along the arc, so the checks can be exact.
    Frame(0.01f);
    EXPECT_EQ(PositionOf(item), float3(1.2f, 0.25f, 0.0f));
    EXPECT_FALSE(Item(item).IsThrowing());
    Frame(0.1f);
    EXPECT_EQ(PositionOf(item), float3(1.2f, 0.25f, 0.0f));

    // Without a throw the item only sinks to its resting height.
    const Entity dropped = MakeThrownItem(GoodsType::Gem, float3(2.0f, 1.0f, 3.0f), float3(2.0f, 0.33f, 3.0f));
    // Start and target differ only in y, so x and z must stay exactly equal in each frame while y
    // drops below 1.0.
    for (int i = 0; i < 3; ++i) {
        Frame(0.05f);
        EXPECT_EQ(PositionOf(dropped).x, 2.0f);
        EXPECT_EQ(PositionOf(dropped).z, 3.0f);
        EXPECT_LT(PositionOf(dropped).y, 1.0f);
    }
}

TEST_F(DroppedItem, ThePetPullsAtThreeTimesThePlayersSpeedUpToTenAndAtFifteenWithItsSuperMagnet) {
    MakePet(PetAt);
    struct Case {
        float MoveSpeed;
        MagnetSourceType Source;
        float Expected;
    };
    // 2 × 3 = 6 is under the limit, 4 × 3 = 12 is cut to 10, and the super magnet gives 15 where
    // the player's speed of 2 would give 6.
    for (const Case c : {Case{2.0f, MagnetSourceType::PetMag, 6.0f}, Case{4.0f, MagnetSourceType::PetMag, 10.0f},
                         Case{2.0f, MagnetSourceType::PetMagSuper, 15.0f}}) {
        ChangePlayer([&](PlayerCompData& p) { p.MoveSpeed = c.MoveSpeed; });
        // The pet is 10 units away and the longest step is 15 × 0.1 = 1.5, so the item is still
        // there to be measured after the frame.
        const Entity item = MakeItemAt(GoodsType::Chip, 1, float3(0.0f, 0.0f, 10.0f), c.Source);
        Frame();
        EXPECT_NEAR(PositionOf(item).z - 10.0f, c.Expected * Dt, 1e-4f) << c.MoveSpeed;
        Em().DestroyEntity(item);
    }
}

TEST_F(DroppedItem, APotionNeverMovesTowardThePetButIsDrawnOnceTheSuperMagnetTakesIt) {
    MakePet(PetAt, PetState::SuperMagnet);
    const float3 far(60.0f, 0.15f, 0.0f);
    const Entity potion = MakeItemAt(GoodsType::PosionS, 1, far);
    const Entity gold = MakeItemAt(GoodsType::Gold, 1, far);
    Frame();
    EXPECT_EQ(Item(potion).MagnetSource, MagnetSourceType::PetMagSuper);
    EXPECT_EQ(Item(gold).MagnetSource, MagnetSourceType::PetMagSuper);
    // Drawn in the same update, far outside the window, at the landing point.
    ASSERT_EQ(Spawns().size(), 2u);
    EXPECT_EQ(SpawnsOf(ResEntityType::Drop_Posion_S).size(), 1u);
    EXPECT_EQ(SpawnsOf(ResEntityType::Drop_Gold)[0].Pos, far);
    for (int i = 0; i < 5; ++i) Frame();
    EXPECT_EQ(PositionOf(potion), far);
    // Five pulls of 15 × 0.1 = 1.5 bring the gold 7.5 closer, which is enough for the bound of 7.
    EXPECT_LT(engine::Math::Distance(PositionOf(gold), PetAt), engine::Math::Distance(far, PetAt) - 7.0f);
    // Still the two requests of the first frame: moving an item does not request its effect again.
    EXPECT_EQ(Spawns().size(), 2u);
}

TEST_F(DroppedItem, GoldOfTwoItemsArrivingInOneFrameGivesOneRequest) {
    MakePet(PetAt);
    ChangePlayer([](PlayerCompData& p) { p.GainGold = 7; });
    const Entity a = MakeItemAt(GoodsType::Gold, 4, PetAt, MagnetSourceType::PetMag);
    const Entity b = MakeItemAt(GoodsType::Gold, 6, PetAt, MagnetSourceType::PetMag);
    const Entity chip = MakeItemAt(GoodsType::Chip, 2, PetAt, MagnetSourceType::PetMag);
    Frame();
    const auto gains = Gains();
    ASSERT_EQ(gains.size(), 2u);
    EXPECT_EQ(gains[0].GoodsType, GoodsType::Gold);
    // 4 + 6 = 10 in a single request. TotalCnt is the player's gold after the gain, 7 + 10 = 17.
    EXPECT_EQ(gains[0].GainCnt, 10);
    EXPECT_EQ(gains[0].TotalCnt, 17);
    EXPECT_EQ(gains[1].GoodsType, GoodsType::Chip);
    EXPECT_EQ(gains[1].GainCnt, 2);
    EXPECT_EQ(Player().GainGold, 17);
    EXPECT_EQ(Player().GainChip, 2);
    for (Entity e : {a, b, chip}) EXPECT_FALSE(Em().Exists(e));
    // Gains are merged by kind of goods, but effects are removed per item: three items, two gains.
    EXPECT_EQ(EraseAlls().size(), 3u);
    Frame();
    EXPECT_EQ(Gains().size(), 2u);  // the sums start again empty
}

TEST_F(DroppedItem, PulledGoldIsScaledAndRoundedHalfToEvenAndAnItemWorthNothingStillTakesItsEffects) {
    MakePet(PetAt);
    struct Case {
        float GoldVar;
        int Count;
        int Expected;
    };
    // 1.5 × 3 = 4.5 goes down to 4 and 1.5 × 5 = 7.5 goes up to 8, the even neighbour each time;
    // rounding halves up would give 5 for the first. 0.1 × 1 rounds to 0.
    for (const Case c : {Case{1.5f, 3, 4}, Case{1.5f, 5, 8}, Case{0.1f, 1, 0}}) {
        ClearAllRequests();
        ChangePlayer([&](PlayerCompData& p) {
            p.GoldVar = c.GoldVar;
            p.GainGold = 0;
        });
        const Entity item = MakeItemAt(GoodsType::Gold, c.Count, PetAt, MagnetSourceType::PetMag);
        Frame();
        EXPECT_EQ(Player().GainGold, c.Expected) << c.Count;
        // A gain of zero sends no request, yet the checks below still want the item destroyed and
        // its effect removed.
        EXPECT_EQ(Gains().size(), c.Expected > 0 ? 1u : 0u);
        EXPECT_FALSE(Em().Exists(item));
        ASSERT_EQ(EraseAlls().size(), 1u);
        EXPECT_EQ(EraseAlls()[0].MngKey, item.Index);
    }
}

TEST_F(DroppedItem, GainsOfADeadPlayerAreDroppedAndWithoutAPetNothingIsPulled) {
    // It is already marked as pulled and lies where the pet will stand, so the missing pet is the
    // only thing that holds it back.
    const Entity waiting = MakeItemAt(GoodsType::Gem, 3, PetAt, MagnetSourceType::PetMag);
    Frame();
    EXPECT_TRUE(Em().Exists(waiting));  // no pet yet
    EXPECT_EQ(PositionOf(waiting), PetAt);

    MakePet(PetAt);
    ChangePlayer([](PlayerCompData& p) { p.Hp = 0.0f; });
    Frame();
    EXPECT_FALSE(Em().Exists(waiting));
    EXPECT_TRUE(Gains().empty());
    EXPECT_EQ(Player().GainGem, 0);
    // Reviving the player shows that the three gems were discarded and not kept back for a later
    // frame.
    ChangePlayer([](PlayerCompData& p) { p.Hp = 100.0f; });
    Frame();
    EXPECT_TRUE(Gains().empty());
}

TEST_F(DroppedItem, AnItemsEffectFollowsTheWindowWithOneRequestPerChange) {
    const Entity item = MakeItemAt(GoodsType::Chip, 1, float3(5.0f, 0.25f, 0.0f));
    Frame();
    // The second frame, here and after the move below, would reveal a request that is repeated
    // while nothing changes.
    Frame();
    ASSERT_EQ(SpawnsOf(ResEntityType::Drop_Chip).size(), 1u);
    const ReqParticleSpawnBuffer drawn = Spawns()[0];
    EXPECT_EQ(drawn.EntOwner, item);
    EXPECT_EQ(drawn.MngKey, item.Index);
    EXPECT_EQ(drawn.Scale, float3(1.0f));
    // Puts the item 95 units from the player, outside the window, without touching the item
    // itself.
    ChangePlayer([](PlayerCompData& p) { p.Position = float3(100.0f, 0.0f, 0.0f); });
    Frame();
    Frame();
    ASSERT_EQ(Erases().size(), 1u);
    EXPECT_EQ(Erases()[0].ParticleType, ResEntityType::Drop_Chip);
    EXPECT_EQ(Spawns().size(), 1u);
}

}  // namespace
}  // namespace combat_test
