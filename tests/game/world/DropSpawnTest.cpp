// Drops made by the dispatcher: reward boxes with their rolled contents, dropped items at their
// landing heights, and the lucky rifle's kill drops under forced draws of the shared generator.
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <string>
#include <vector>

#include "engine/core/Format.h"
#include "engine/core/Scene.h"
#include "engine/ecs/LocalTransform.h"
#include "framework/GameTuningConstants.h"
#include "world/DropBoxCompData.h"
#include "world/DropItemCompData.h"
#include "world/HitboxCompData.h"
#include "world/ItemExpCompData.h"
#include "world/PlayerCompData.h"
#include "world/RandomGenerator.h"
#include "world/RequestRecords.h"
#include "world/WeaponCompData.h"
#include "world/skills/WeaponSkill_LuckyRifle.h"
#include "WorldTestFixture.h"

namespace world_test {
namespace {

using K = MonoRequestType;
using Drop = ReqMonoTicketSystemBase::LuckyRifleDrop;

// The requests are queued together and handled in one Frame, so those that make nothing must not
// disturb the others. The first box carries the first request's position, which ties boxes[0] to
// it.
TEST_F(WorldTest, RewardBoxSumsItsRolledItemsAndExistsWhenTheDispatcherReturns) {
    LoadScene();
    Request(K::RewardDropBox_Spawning, ReqRewardDropBoxSpawningBuffer{1, DropExpSize::Large, {3.0f, 0.0f, 4.0f}});
    Request(K::RewardDropBox_Spawning, ReqRewardDropBoxSpawningBuffer{2, DropExpSize::None, {1.0f, 0.0f, 1.0f}});
    Request(K::RewardDropBox_Spawning, ReqRewardDropBoxSpawningBuffer{3, DropExpSize::Small, {0.0f, 0.0f, 0.0f}});
    Request(K::RewardDropBox_Spawning, ReqRewardDropBoxSpawningBuffer{99, DropExpSize::Small, {0.0f, 0.0f, 0.0f}});
    Frame();
    const auto boxes = All<DropBoxCompData>();
    ASSERT_EQ(boxes.size(), 2u);  // an empty roll and a missing row make nothing
    const DropBoxCompData& normal = boxes[0];
    EXPECT_EQ(normal.BoxType, RewardBoxType::DropNormal);
    EXPECT_EQ(normal.Gold, 15);
    EXPECT_EQ(normal.Gem, 0);
    EXPECT_EQ(normal.Chip, 0);
    EXPECT_EQ(normal.PosionSCnt, 0);
    EXPECT_EQ(normal.PosionLCnt, 1);
    EXPECT_EQ(normal.ExpSize, DropExpSize::Large);
    EXPECT_EQ(normal.DelayTime, 2.0f);
    EXPECT_FALSE(normal.IsOpened);
    EXPECT_FALSE(normal.IsDrawn);
    EXPECT_EQ(normal.Pos, engine::float3(3.0f, 0.0f, 4.0f));
    // EntSelf must name a real entity by the time Frame returns, not one that is still to be
    // created later.
    ASSERT_TRUE(Em().Exists(normal.EntSelf));
    EXPECT_EQ(Em().GetComponent<engine::LocalTransform>(normal.EntSelf).Position, normal.Pos);
    EXPECT_EQ(Em().GetComponent<engine::LocalTransform>(normal.EntSelf).Scale, 1.0f);

    const DropBoxCompData& premium = boxes[1];
    EXPECT_EQ(premium.BoxType, RewardBoxType::DropPremium);
    EXPECT_EQ(premium.Gem, 2);
    EXPECT_EQ(premium.Chip, 3);
    EXPECT_EQ(premium.PosionSCnt, 1);
}

// Loads the scene for every test, after the base class has set up the world.
class DropItemTest : public WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        LoadScene();
    }
    // Returns the single dropped item. A fatal ASSERT works only in functions that return void, so
    // a wrong count is reported by EXPECT, and an empty world gives a default item instead of an
    // access out of range.
    DropItemCompData Only() {
        const auto items = All<DropItemCompData>();
        EXPECT_EQ(items.size(), 1u);
        return items.empty() ? DropItemCompData{} : items[0];
    }
};

TEST_F(DropItemTest, PlacedItemsRestAtTheirKindsHeight) {
    struct Case {
        GoodsType type;
        float y;
    };
    // Gold through PosionL replace the requested height of 1.5 by their own. None has no height of
    // its own and keeps the 1.5.
    const Case cases[] = {{GoodsType::Gold, 0.25f}, {GoodsType::Gem, 0.33f}, {GoodsType::Chip, 0.25f},
                          {GoodsType::PosionS, 0.15f}, {GoodsType::PosionL, 0.2f}, {GoodsType::None, 1.5f}};
    for (const Case& c : cases) {
        Request(K::DropItemSpawning, ReqDropItemSpawningBuffer{c.type, 4, {2.0f, 1.5f, -1.0f}, false});
        Frame();
        const DropItemCompData item = Only();
        EXPECT_EQ(item.PosTarget, engine::float3(2.0f, c.y, -1.0f)) << static_cast<int>(c.type);
        // The start keeps the requested height and only the target is lowered. The entity is
        // placed at the start.
        EXPECT_EQ(item.PosStart, engine::float3(2.0f, 1.5f, -1.0f));
        EXPECT_EQ(item.Count, 4);
        EXPECT_EQ(item.ThrowTime, 0.0f);
        EXPECT_EQ(item.MagnetSource, MagnetSourceType::None);
        EXPECT_EQ(Em().GetComponent<engine::LocalTransform>(item.EntSelf).Position, item.PosStart);
        // Only() expects exactly one item, so each round clears its own before the next.
        Em().DestroyEntity(item.EntSelf);
    }
}

TEST_F(DropItemTest, ThrownGemLandsAtItsHeightWhateverTheGround) {
    // The walkable point is on the ring, at the caller's height.
    sink_->NavPoint = [](const engine::float3& centre, float minimum, float) {
        // 0.6 and 0.8 are the sides of a right triangle with hypotenuse 1, so the point lies
        // exactly one minimum radius from the centre, on the ring's inner edge. Its y stays at the
        // centre's 4, which the gem's own height of 0.33 has to replace.
        return centre + engine::float3(0.6f * minimum, 0.0f, 0.8f * minimum);
    };
    Request(K::DropItemSpawning, ReqDropItemSpawningBuffer{GoodsType::Gem, 1, {10.0f, 4.0f, 10.0f}, true});
    Frame();
    const std::string ring = engine::Format::String("GetRandomNavPointInRing {0} {1}",
                                                    GameTuningConstants::DropScatterRingMin,
                                                    GameTuningConstants::DropScatterRingMax);
    // Comparing the whole call list also proves that the walkable point was asked for once, with
    // both ring limits, and that nothing else reached the sink.
    EXPECT_EQ(sink_->Calls, std::vector<std::string>{ring});
    const DropItemCompData item = Only();
    EXPECT_FLOAT_EQ(item.PosTarget.y, 0.33f);
    const float dx = item.PosTarget.x - 10.0f;
    const float dz = item.PosTarget.z - 10.0f;
    const float distance = std::sqrt(dx * dx + dz * dz);
    // The point sits on the inner edge itself, so the tolerance absorbs rounding from adding 10
    // and taking it off again.
    EXPECT_GE(distance, GameTuningConstants::DropScatterRingMin - 1e-4f);
    EXPECT_LE(distance, GameTuningConstants::DropScatterRingMax + 1e-4f);
}

TEST_F(DropItemTest, ThrowWithoutAWalkablePointLandsAtTheDropNotAtTheSentinel) {
    // No walkable point (the scene side gives the sentinel), as without a stage.
    Request(K::DropItemSpawning, ReqDropItemSpawningBuffer{GoodsType::Chip, 1, {5.0f, 0.0f, 6.0f}, true});
    Frame();
    // x and z fall back to the drop's own place, while the height is still the chip's 0.25.
    EXPECT_EQ(Only().PosTarget, engine::float3(5.0f, 0.25f, 6.0f));
}

// Tests the choice as a plain function of two draws, two chances and the gold amount, with no
// world. std::nextafter gives the closest float on either side of a limit, so a change from <= to
// < fails here.
TEST(LuckyRifleChoiceTest, ChipWindowIncludesBothEndsThenGoldThenExperience) {
    struct Case {
        float u1, u2, chip, gold;
        int amount;
        Drop expected;
    };
    // The window runs from this start to start + chip chance, so its width is the chance and a
    // chance of 0 leaves a single point.
    const float start = ReqMonoTicketSystemBase::LuckyRifleChipWindowStart;
    const Case cases[] = {
        {start, 0.9f, 0.0f, 0.0f, 0, Drop::Chip},  // zero chance still hits the window's start
        {std::nextafter(start, 0.0f), 0.9f, 0.0f, 0.0f, 0, Drop::Exp},
        {std::nextafter(start, 1.0f), 0.9f, 0.0f, 0.0f, 0, Drop::Exp},
        {start + 0.1f, 0.9f, 0.1f, 0.0f, 0, Drop::Chip},  // the far end is included
        {std::nextafter(start + 0.1f, 1.0f), 0.9f, 0.1f, 0.0f, 0, Drop::Exp},
        {0.2f, 0.3f, 0.1f, 0.3f, 5, Drop::Gold},  // u2 equal to the chance
        {0.2f, std::nextafter(0.3f, 1.0f), 0.1f, 0.3f, 5, Drop::Exp},
        {0.2f, 0.0f, 0.1f, 1.0f, 0, Drop::Exp},  // no gold amount
        {0.6f, 0.0f, 0.1f, 1.0f, 5, Drop::Chip},  // the chip wins over gold
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ReqMonoTicketSystemBase::ChooseLuckyRifleDrop(c.u1, c.u2, c.chip, c.gold, c.amount), c.expected)
            << c.u1 << " " << c.u2;
    }
}

// Kills an enemy under a chosen generator state and looks at what drops. The two skill members are
// templates: a test edits them first, and Kill copies them into the world.
class LuckyRifleTest : public WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        LoadScene();
        skill_.IsActive = true;
        // A window 0.1 wide, which a first draw of 0.625 hits and 0.25 misses. With GoldChance at
        // 0, a miss normally leads to experience.
        skill_.ChipChance = 0.1f;
        skill_.GoldChance = 0.0f;
        skill_.GoldAmount = 5;
        tier3_.ExplosionRadius = 3.0f;
        tier3_.DamageRate = 2.0f;
        tier3_.IsActive = false;
    }
    // The generator state whose first draw is `u` (a multiple of 2^-23 in [0, 1)).
    static uint32_t StateFor(float u) {
        // For u in [0, 1) the sum 1 + u keeps the same exponent, so its low 23 bits hold u alone.
        // For 0.625 they are 0x500000, and shifted by 9 with the lowest bit set the state becomes
        // 0xA0000001. That last bit keeps the state from being zero when u is 0.
        const uint32_t mantissa = std::bit_cast<uint32_t>(1.0f + u) & 0x7FFFFFu;
        return (mantissa << 9) | 1u;
    }
    // Adds fresh skill entities on every call, so a test that kills more than once must destroy
    // the earlier ones in between. The state is set last, just before the frame that draws from
    // it.
    void Kill(uint32_t state, DropExpSize exp) {
        Em().AddComponent(Em().CreateEntity(), skill_);
        Em().AddComponent(Em().CreateEntity(), tier3_);
        Em().GetSingletonRW<RandomGenerator>().Random.state = state;
        Request(K::OnDeathEnemyWithLuckyRifle, ReqOnDeathEnemyWithLuckyRifleBuffer{{7.0f, 0.0f, 8.0f}, exp});
        Frame();
    }
    // The state after n steps from the given one. Comparing it with the world's generator shows
    // how many draws a kill used.
    uint32_t Steps(uint32_t state, int n) {
        engine::MathRandom r(state);
        for (int i = 0; i < n; ++i) r.NextState();
        return r.state;
    }
    WeaponSkill_LuckyRifle_1 skill_;
    WeaponSkill_LuckyRifle_3 tier3_;
};

TEST_F(LuckyRifleTest, ChipInTheWindowUsesOneDraw) {
    const uint32_t s = StateFor(0.625f);
    Kill(s, DropExpSize::Small);
    const auto items = All<DropItemCompData>();
    ASSERT_EQ(items.size(), 1u);
    EXPECT_EQ(items[0].GoodsType, GoodsType::Chip);
    EXPECT_EQ(items[0].Count, 1);
    EXPECT_EQ(items[0].PosTarget, engine::float3(7.0f, 0.25f, 8.0f));
    EXPECT_TRUE(All<ItemExpCompData>().empty());
    // A chip is settled by the first draw alone. Taking the second one anyway would shift every
    // later result of the shared generator.
    EXPECT_EQ(Em().GetSingleton<RandomGenerator>().Random.state, Steps(s, 1));
}

TEST_F(LuckyRifleTest, GoldAtItsChanceBoundaryElseExperience) {
    const uint32_t s = StateFor(0.25f);
    // Runs a private copy of the generator from the same state to learn the second draw. The
    // chance can then be set exactly on it, or one float below.
    engine::MathRandom probe(s);
    probe.NextFloat();
    const float u2 = probe.NextFloat();
    for (const bool atBoundary : {true, false}) {
        // A chance equal to the draw still gives gold; the next smaller float gives experience.
        skill_.GoldChance = atBoundary ? u2 : std::nextafter(u2, 0.0f);
        Kill(s, DropExpSize::Midium);
        // Both outcomes cost two draws, as the chip has to be ruled out first.
        EXPECT_EQ(Em().GetSingleton<RandomGenerator>().Random.state, Steps(s, 2));
        const auto items = All<DropItemCompData>();
        const auto exps = All<ItemExpCompData>();
        if (atBoundary) {
            ASSERT_EQ(items.size(), 1u);
            EXPECT_EQ(items[0].GoodsType, GoodsType::Gold);
            EXPECT_EQ(items[0].Count, 5);
            EXPECT_TRUE(exps.empty());
            // Clears the gold so that the second round, which expects no items, starts empty.
            Em().DestroyEntity(items[0].EntSelf);
        } else {
            EXPECT_TRUE(items.empty());
            ASSERT_EQ(exps.size(), 1u);
            EXPECT_EQ(exps[0].ExpSize, DropExpSize::Midium);
            EXPECT_EQ(Em().GetComponent<engine::LocalTransform>(exps[0].EntSelf).Position, engine::float3(7, 0, 8));
        }
        // Kill will add both skills again, so the old copies have to go first.
        for (engine::Entity e : Em().Query<WeaponSkill_LuckyRifle_1>().ToEntityArray()) Em().DestroyEntity(e);
        for (engine::Entity e : Em().Query<WeaponSkill_LuckyRifle_3>().ToEntityArray()) Em().DestroyEntity(e);
    }
}

TEST_F(LuckyRifleTest, TierThreeExplosionFollowsOnlyDropsWithoutExperience) {
    tier3_.IsActive = true;
    PlayerCompData player;
    player.Atk = 10.0f;
    player.Hp = 50.0f;
    // The explosion's damage uses the attack of both player and weapon, so the world needs one of
    // each.
    Em().AddComponent(Em().CreateEntity(), player);
    WeaponCompData weapon;
    weapon.Atk = 5.0f;
    Em().AddComponent(Em().CreateEntity(), weapon);

    // Experience dropped: no explosion.
    Kill(StateFor(0.25f), DropExpSize::Small);
    EXPECT_TRUE(All<HitboxCompData>().empty());
    EXPECT_EQ(All<ItemExpCompData>().size(), 1u);
    for (engine::Entity e : Em().Query<WeaponSkill_LuckyRifle_1>().ToEntityArray()) Em().DestroyEntity(e);
    for (engine::Entity e : Em().Query<WeaponSkill_LuckyRifle_3>().ToEntityArray()) Em().DestroyEntity(e);

    // Experience to drop but no template to make it from: still no explosion.
    const engine::Entity expTemplate = dispatcher_->ResMng.EntResHitbox_Item_Exp;
    dispatcher_->ResMng.EntResHitbox_Item_Exp = engine::Entity::Null;
    Kill(StateFor(0.25f), DropExpSize::Small);
    EXPECT_TRUE(All<HitboxCompData>().empty());
    // Still the one from the first kill: without a template nothing was added.
    EXPECT_EQ(All<ItemExpCompData>().size(), 1u);
    dispatcher_->ResMng.EntResHitbox_Item_Exp = expTemplate;
    for (engine::Entity e : Em().Query<WeaponSkill_LuckyRifle_1>().ToEntityArray()) Em().DestroyEntity(e);
    for (engine::Entity e : Em().Query<WeaponSkill_LuckyRifle_3>().ToEntityArray()) Em().DestroyEntity(e);

    // No experience to drop: the explosion.
    Kill(StateFor(0.25f), DropExpSize::None);
    const auto hits = All<HitboxCompData>();
    ASSERT_EQ(hits.size(), 1u);
    const HitboxCompData& h = hits[0];
    // The rate of 2 times the attack of player and weapon, 10 + 5, makes 30, which is then raised
    // by the player's bonus rate.
    EXPECT_FLOAT_EQ(h.BaseAtkDam, 2.0f * 15.0f * (1.0f + player.GetAtkBonusRate()));
    EXPECT_EQ(h.HitboxRadius, 3.0f);
    EXPECT_EQ(h.CollisionMask, 1u);
    EXPECT_TRUE(h.IsArrived);
    EXPECT_EQ(h.Time2Destroy, GameTuningConstants::ExplosionHitboxLifetime);
    EXPECT_EQ(h.MngKey, -1);
    EXPECT_EQ(h.PosStart, engine::float3(7.0f, 0.0f, 8.0f));
    // The hitbox does not travel: start, destination and current position are all the place of
    // death, and IsArrived is set from the beginning.
    EXPECT_EQ(h.PosDest, h.PosStart);
    EXPECT_EQ(h.PosCurr, h.PosStart);
    EXPECT_EQ(h.BulletRot.w, 0.0f);
    EXPECT_EQ(h.SeConfig.SeType, StatusEffectType::None);
    ASSERT_TRUE(Em().Exists(h.EntSelf));
    const auto t = Em().GetComponent<engine::LocalTransform>(h.EntSelf);
    // The scale is the diameter, twice the radius of 3.
    EXPECT_EQ(t.Scale, 6.0f);
    EXPECT_EQ(t.Position, h.PosStart);
}

TEST_F(LuckyRifleTest, InactiveSkillDropsNothingAndDrawsNothing) {
    skill_.IsActive = false;
    // With an active skill this state would give a chip, so the empty result comes from the flag
    // and not from an unlucky draw.
    const uint32_t s = StateFor(0.625f);
    Kill(s, DropExpSize::Small);
    EXPECT_TRUE(All<DropItemCompData>().empty());
    EXPECT_TRUE(All<ItemExpCompData>().empty());
    // The generator is untouched, so an inactive skill leaves the sequence for everyone else as it
    // was.
    EXPECT_EQ(Em().GetSingleton<RandomGenerator>().Random.state, s);
}

}  // namespace
}  // namespace world_test
