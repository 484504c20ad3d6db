// Reward boxes: the wait before they can be hit, what an opened box releases and in which order,
// its burst, and its effect by the view window.
#include "DropWorldFixture.h"

namespace combat_test {
namespace {

using engine::Entity;
using engine::float3;

class RewardBox : public DropWorld {};

TEST_F(RewardBox, ANewBoxWaitsTwoSecondsOfPlayBeforeAHitOpensItAndReleasesInTheNextUpdate) {
    const Entity box = MakeBoxAt(float3(2.0f, 0.0f, 0.0f), RewardBoxType::DropNormal, DropBoxCompData::InitialDelayTime);
    ChangeBox(box, [](DropBoxCompData& b) { b.Gold = 5; });
    // Makes a new bullet for each call, so no attempt depends on what the one before left of its
    // bullet.
    const auto hit = [&] { Contact(MakeHitbox(Bullet(5.0f)), box); };
    const auto opened = [&] { return Em().GetComponent<DropBoxCompData>(box).IsOpened; };
    // Three frames of half a second take 1.5 off the 2 seconds, which leaves the 0.5 checked
    // below.
    for (int i = 0; i < 3; ++i) Frame(0.5f);
    hit();
    // A hit during the wait is lost, not kept for later: the box needs a new one once the wait is
    // over.
    EXPECT_FALSE(opened());
    EXPECT_FLOAT_EQ(Em().GetComponent<DropBoxCompData>(box).DelayTime, 0.5f);

    // Frames without a player do not count toward the wait.
    const PlayerCompData player = Player();
    // The copy taken above is put back afterwards, so the player returns unchanged.
    Em().RemoveComponent<PlayerCompData>(player_);
    // These are 2 seconds in all, four times what is left of the wait, so any counting would show.
    for (int i = 0; i < 4; ++i) Frame(0.5f);
    Em().AddComponent(player_, player);
    EXPECT_FLOAT_EQ(Em().GetComponent<DropBoxCompData>(box).DelayTime, 0.5f);
    hit();
    EXPECT_FALSE(opened());

    Frame(0.5f);
    EXPECT_TRUE(Em().GetComponent<DropBoxCompData>(box).IsAvailable());
    hit();
    EXPECT_TRUE(opened());
    // The hit only marks the box as opened. The goods and the removal of the box come with the
    // next frame.
    EXPECT_TRUE(ItemSpawns().empty());
    Frame();
    EXPECT_FALSE(Em().Exists(box));
    ASSERT_EQ(ItemSpawns().size(), 1u);
    EXPECT_EQ(ItemSpawns()[0].GoodsType, GoodsType::Gold);
    EXPECT_EQ(ItemSpawns()[0].Count, 5);
    EXPECT_FALSE(ItemSpawns()[0].IsThrow);
}

TEST_F(RewardBox, AnOpenedBoxReleasesItsGoodsInOrderAndThrowsAllButTheFirst) {
    // The amounts put in the box; the initializers below rely on this order of the members.
    struct Content {
        int Gold, Gem, Chip, PosionS, PosionL;
        DropExpSize Exp;
    };
    struct Case {
        Content Box;
        std::vector<ReqDropItemSpawningBuffer> Expected;
    };
    const float3 at(3.0f, 0.0f, 4.0f);
    // The goods come out as gold, gem, chip, small and then large potion, and kinds with an amount
    // of 0 are left out. In the second case the gold is the only item and yet thrown, because the
    // experience gem has already taken the first place.
    const std::vector<Case> cases{
        {{5, 0, 3, 0, 0, DropExpSize::None}, {{GoodsType::Gold, 5, at, false}, {GoodsType::Chip, 3, at, true}}},
        {{1, 0, 0, 0, 0, DropExpSize::Small}, {{GoodsType::Gold, 1, at, true}}},
        {{0, 0, 0, 2, 0, DropExpSize::None}, {{GoodsType::PosionS, 2, at, false}}},
        {{0, 7, 0, 1, 1, DropExpSize::None},
         {{GoodsType::Gem, 7, at, false}, {GoodsType::PosionS, 1, at, true}, {GoodsType::PosionL, 1, at, true}}},
        {{0, 0, 0, 0, 0, DropExpSize::None}, {}},
    };
    for (const Case& c : cases) {
        // Without this the spawns of earlier boxes would be counted with those of the current one.
        ClearAllRequests();
        const Entity box = MakeBoxAt(at);
        ChangeBox(box, [&](DropBoxCompData& b) {
            b.Gold = c.Box.Gold;
            b.Gem = c.Box.Gem;
            b.Chip = c.Box.Chip;
            b.PosionSCnt = c.Box.PosionS;
            b.PosionLCnt = c.Box.PosionL;
            b.ExpSize = c.Box.Exp;
            // Opens the box directly, so no hit and no wait are needed before the frame that
            // releases the goods.
            b.IsOpened = true;
        });
        // Experience gems are entities, not requests, and stay from case to case; only the
        // difference tells what this box gave.
        const int gemsBefore = Em().Query<ItemExpCompData>().CalculateEntityCount();
        Frame();
        const auto items = ItemSpawns();
        ASSERT_EQ(items.size(), c.Expected.size());
        for (std::size_t i = 0; i < items.size(); ++i) {
            EXPECT_EQ(items[i].GoodsType, c.Expected[i].GoodsType);
            EXPECT_EQ(items[i].Count, c.Expected[i].Count);
            EXPECT_EQ(items[i].Pos, c.Expected[i].Pos);
            EXPECT_EQ(items[i].IsThrow, c.Expected[i].IsThrow) << i;
        }
        EXPECT_FALSE(Em().Exists(box));
        const int gems = Em().Query<ItemExpCompData>().CalculateEntityCount() - gemsBefore;
        EXPECT_EQ(gems, c.Box.Exp == DropExpSize::None ? 0 : 1);
        // Only the burst when the box holds nothing.
        EXPECT_EQ(SpawnsOf(ResEntityType::EnemyDeath).size(), 1u);
    }
    // Looks at the gems left after all cases. Only the second case holds experience, so the small
    // size is the one expected.
    for (const ItemExpCompData& gem : Em().Query<ItemExpCompData>().ToComponentDataArray<ItemExpCompData>()) {
        EXPECT_EQ(gem.ExpSize, DropExpSize::Small);
        EXPECT_EQ(gem.MagnetSource, MagnetSourceType::None);
        EXPECT_EQ(PositionOf(gem.EntSelf), at);
    }
}

TEST_F(RewardBox, ABoxOpenedOutsideTheWindowBurstsAtHeightZeroPointSevenAndStillReleases) {
    ChangePlayer([](PlayerCompData& p) { p.Position = float3(0.0f); });
    // Both the distance and the height matter: at x 40 the box lies outside the window around the
    // player, and its y of 5 tells the burst, always placed at 0.7, from the goods, which keep the
    // box's own height.
    const Entity box = MakeBoxAt(float3(40.0f, 5.0f, -3.0f));
    ChangeBox(box, [](DropBoxCompData& b) {
        b.Chip = 2;
        b.IsOpened = true;
    });
    Frame();
    const auto erased = EraseAlls();
    ASSERT_EQ(erased.size(), 1u);
    EXPECT_EQ(erased[0].MngKey, box.Index);
    EXPECT_EQ(erased[0].Category, EffectDestroyScope::All);
    const auto bursts = SpawnsOf(ResEntityType::EnemyDeath);
    ASSERT_EQ(bursts.size(), 1u);
    EXPECT_EQ(bursts[0].Pos, float3(40.0f, 0.7f, -3.0f));
    // The burst has no owner and no key of the box, which is gone once it has released its goods.
    EXPECT_TRUE(bursts[0].EntOwner.IsNull());
    EXPECT_EQ(bursts[0].MngKey, -1);
    EXPECT_EQ(bursts[0].Scale, float3(1.0f));
    ASSERT_EQ(ItemSpawns().size(), 1u);
    EXPECT_EQ(ItemSpawns()[0].Pos, float3(40.0f, 5.0f, -3.0f));
}

TEST_F(RewardBox, ABoxEffectIsAskedForWhenItEntersTheWindowAndErasedOnceWhenItLeaves) {
    const Entity box = MakeBoxAt(float3(30.0f, 0.0f, 30.0f), RewardBoxType::DropPremium, 5.0f);
    const Entity shopBox = MakeBoxAt(float3(1.0f, 0.0f, 0.0f), RewardBoxType::ShopWeaponChip, 5.0f);
    Frame();
    EXPECT_TRUE(Spawns().empty());
    // Brings the player within 2 units of the box on both axes, and with that the box into the
    // window.
    ChangePlayer([](PlayerCompData& p) { p.Position = float3(28.0f, 0.0f, 28.0f); });
    Frame();
    // The second frame must not ask again: a box already drawn gets no further request while it
    // stays inside.
    Frame();
    ASSERT_EQ(Spawns().size(), 1u);
    EXPECT_EQ(Spawns()[0].ParticleType, ResEntityType::DropBox_Premium);
    EXPECT_EQ(Spawns()[0].EntOwner, box);
    EXPECT_EQ(Spawns()[0].MngKey, box.Index);
    EXPECT_EQ(Spawns()[0].Scale, float3(1.5f));
    EXPECT_EQ(Spawns()[0].Pos, float3(30.0f, 0.0f, 30.0f));
    ChangePlayer([](PlayerCompData& p) { p.Position = float3(0.0f); });
    Frame();
    // Likewise for leaving: the extra frame shows that the effect is erased once and not in every
    // frame outside.
    Frame();
    ASSERT_EQ(Erases().size(), 1u);
    EXPECT_EQ(Erases()[0].MngKey, box.Index);
    EXPECT_EQ(Erases()[0].ParticleType, ResEntityType::DropBox_Premium);
    // This box stands next to the player's place at the origin, so it is its kind and not the
    // distance that keeps it undrawn.
    EXPECT_FALSE(Em().GetComponent<DropBoxCompData>(shopBox).IsDrawn);  // no effect for its kind
    EXPECT_EQ(Spawns().size(), 1u);
}

}  // namespace
}  // namespace combat_test
