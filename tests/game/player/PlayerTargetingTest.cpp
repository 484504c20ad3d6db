// The player's frame: target lists, ranking, the zoom check and targeting.
#include "PlayerStateFixture.h"
#include "world/EnemyTargetPriorityComparer.h"
#include "world/ReqCamZoomBuffer.h"
#include "world/ReqOnDamagePlayerBuffer.h"

namespace player_test {
namespace {

TEST_F(PlayerStateTest, WithoutEnemiesTheZoomCheckStillSendsZeroAndNoTargetIsChosen) {
    Sys().RemainZoomOutCheckTime = 0.001f;
    Frame();
    EXPECT_TRUE(Sys().SortedEnemyList.empty());
    EXPECT_TRUE(Sys().SortedTargetList.empty());
    EXPECT_TRUE(P().EntTargetEnemy.IsNull());
    const auto zoom = Requests<ReqCamZoomBuffer>(MonoRequestType::CamZoom);
    ASSERT_EQ(zoom.size(), 1u);
    EXPECT_EQ(zoom[0].EnemyCnt, 0);
    EXPECT_FLOAT_EQ(Sys().RemainZoomOutCheckTime, 3.0f);
    Frame();  // the next check is three seconds away
    EXPECT_EQ(Requests<ReqCamZoomBuffer>(MonoRequestType::CamZoom).size(), 1u);
}

TEST_F(PlayerStateTest, ZoomCountsEnemiesStrictlyBetweenSixAndTwentyFiveUnitsInOrOutOfRange) {
    Enemy({6.0f, 0.0f, 0.0f});   // d2 = 36: not counted
    Enemy({25.0f, 0.0f, 0.0f});  // d2 = 625: not counted
    Enemy({7.0f, 0.0f, 0.0f});   // beyond the 5-unit range, counted
    Enemy({0.0f, 0.0f, 24.0f});  // counted
    const engine::Entity overloaded = Enemy({0.0f, 0.0f, 10.0f});
    Em().GetComponentRW<EnemyUnitCompData>(overloaded).StatusEffect2 = StatusEffectType::Overload;
    Sys().RemainZoomOutCheckTime = 0.001f;
    Frame();
    EXPECT_EQ(Requests<ReqCamZoomBuffer>(MonoRequestType::CamZoom).at(0).EnemyCnt, 2);
    EXPECT_EQ(Sys().SortedEnemyList.size(), 4u);  // the overloaded one is in no list
}

TEST_F(PlayerStateTest, RangeBoundaryHoldsAndATargetMovingBeyondItIsDropped) {
    const engine::Entity atEdge = Enemy({3.0f, 0.0f, 4.0f});  // d2 = 25 = range2
    Enemy({0.0f, 0.0f, 5.01f});
    Frame();
    ASSERT_EQ(Sys().SortedTargetList.size(), 1u);
    EXPECT_EQ(P().EntTargetEnemy, atEdge);
    Em().GetComponentRW<EnemyUnitCompData>(atEdge).Position = {3.0f, 0.0f, 4.01f};
    Frame();
    EXPECT_TRUE(P().EntTargetEnemy.IsNull());
}

TEST_F(PlayerStateTest, BossesRankBeforeElitesBeforeNormalsAndAHeldTargetStays) {
    const engine::Entity normal = Enemy({1.0f, 0.0f, 0.0f});
    const engine::Entity elite = Enemy({2.0f, 0.0f, 0.0f}, EnemyGrade::Elite);
    const engine::Entity boss = Enemy({4.0f, 0.0f, 0.0f}, EnemyGrade::Boss);
    const engine::Entity nearNormal = Enemy({0.5f, 0.0f, 0.0f});
    P().EntTargetEnemy = normal;
    Frame();
    std::vector<engine::Entity> order;
    for (const auto& e : Sys().SortedTargetList) order.push_back(e.EnemyEntity);
    EXPECT_EQ(order, (std::vector<engine::Entity>{boss, elite, nearNormal, normal}));
    EXPECT_EQ(P().EntTargetEnemy, normal);  // a valid target is kept even when a boss is in reach

    const EnemyTargetPriorityComparer cmp({0.0f, 0.0f, 0.0f});
    const auto& list = Sys().SortedTargetList;
    EXPECT_EQ(cmp.Compare(list[0], list[1]), -1);
    EXPECT_EQ(cmp.Compare(list[3], list[2]), 1);
    EXPECT_EQ(cmp.Compare(list[2], list[2]), 0);
}

// Ties in grade, in distance and in both are settled by the entity whatever the enemies' order in
// the world (moved to the back of their chunk, an index used again with a higher version); one at a
// position that is not a number ranks last of its grade; the dead and Overloaded are in no list.
TEST_F(PlayerStateTest, TheListIsTheComparersOrderWithTiesAndNumbersThatAreNot) {
    std::vector<engine::Entity> all;
    for (int k = 0; k < 4; ++k) all.push_back(Enemy({2.0f, 0.0f, 0.0f}));  // equal grade and distance
    all.push_back(Enemy({0.0f, 0.0f, 2.0f}));                              // the same distance elsewhere
    all.push_back(Enemy({0.0f, 0.0f, -2.0f}, EnemyGrade::Elite));
    all.push_back(Enemy({1.0f, 0.0f, 0.0f}, EnemyGrade::Elite));
    all.push_back(Enemy({std::nanf(""), 0.0f, 0.0f}));
    all.push_back(Enemy({9.0f, 0.0f, 0.0f}));
    const engine::Entity gone = Em().CreateEntity();
    Em().DestroyEntity(gone);
    const engine::Entity again = Enemy({2.0f, 0.0f, 0.0f});  // the index of `gone`, a higher version
    ASSERT_EQ(again.Index, gone.Index);
    all.push_back(again);
    for (const engine::Entity e : {all[0], all[1]}) {  // to the back of the query, behind higher entities
        Em().RemoveComponent<engine::LocalTransform>(e);
        Em().AddComponent(e, engine::LocalTransform::FromPosition({2.0f, 0.0f, 0.0f}));
    }
    const engine::Entity dead = Enemy({0.5f, 0.0f, 0.0f}, EnemyGrade::Boss);
    Em().GetComponentRW<EnemyUnitCompData>(dead).Hp = 0.0f;
    const engine::Entity overloaded = Enemy({0.5f, 0.0f, 0.0f}, EnemyGrade::Boss);
    Em().GetComponentRW<EnemyUnitCompData>(overloaded).StatusEffect2 = StatusEffectType::Overload;
    Frame();

    std::vector<EnemyUnitCompData> expected;
    for (const engine::Entity e : all) expected.push_back(Em().GetComponent<EnemyUnitCompData>(e));
    std::sort(expected.begin(), expected.end(), EnemyTargetPriorityComparer(P().Position));
    std::vector<engine::Entity> want, got;
    for (const auto& e : expected) want.push_back(e.EnemyEntity);
    for (const auto& e : Sys().SortedEnemyList) got.push_back(e.EnemyEntity);
    EXPECT_EQ(got, want);
    ASSERT_EQ(got.size(), all.size());
    EXPECT_EQ(got[0], all[6]);
    EXPECT_EQ(got[all.size() - 1], all[7]);  // not a number: last
    std::vector<engine::Entity> inRange;
    for (const auto& e : Sys().SortedTargetList) inRange.push_back(e.EnemyEntity);
    want.erase(std::remove_if(want.begin(), want.end(), [&](engine::Entity e) { return e == all[7] || e == all[8]; }), want.end());
    EXPECT_EQ(inRange, want);
}

TEST_F(PlayerStateTest, AReachableBoxIsTheTargetBeforeEnemiesAndBoxesStillDelayedAreLeftOut) {
    Enemy({1.0f, 0.0f, 0.0f});
    Box({0.0f, 0.0f, 2.0f}, 0.5f);  // not yet available
    const engine::Entity box = Box({0.0f, 0.0f, 3.0f});
    Box({0.0f, 0.0f, 6.0f});  // out of reach
    Frame();
    ASSERT_EQ(Sys().DropBoxList.size(), 1u);
    EXPECT_EQ(P().EntTargetDropBox, box);
    EXPECT_EQ(P().GetTarget(), box);
    EXPECT_FALSE(P().EntTargetEnemy.IsNull());
    Em().GetComponentRW<DropBoxCompData>(box).IsOpened = true;
    Frame();
    EXPECT_TRUE(P().EntTargetDropBox.IsNull());
}

TEST_F(PlayerStateTest, ATargetWhoseEnemyRecordIsGoneIsNoTarget) {
    const engine::Entity e = Enemy({1.0f, 0.0f, 0.0f});
    Frame();
    ASSERT_EQ(P().EntTargetEnemy, e);
    Em().RemoveComponent<EnemyUnitCompData>(e);
    Frame();
    EXPECT_TRUE(P().EntTargetEnemy.IsNull());
}

TEST_F(PlayerStateTest, WhileReloadingBothTargetsAreClearedUntilTheReloadEnds) {
    Equip(WeaponType::LuckyRifle);
    W().BulletCapacity = 2;
    W().BulletCount = 0;
    W().RemainReloadTime = 0.05f;
    Enemy({1.0f, 0.0f, 0.0f});
    Box({0.0f, 0.0f, 1.0f});
    P().EntTargetEnemy = Enemy({2.0f, 0.0f, 0.0f});
    Frame();
    EXPECT_TRUE(P().EntTargetEnemy.IsNull());
    EXPECT_TRUE(P().EntTargetDropBox.IsNull());
    for (int i = 0; i < 3; ++i) Frame();
    EXPECT_TRUE(P().EntTargetEnemy.IsNull());  // 0.05 s is still counting in the fourth frame
    EXPECT_LT(W().RemainReloadTime, 0.0f);
    Frame();  // no longer reloading: targets first, then the magazine fills
    EXPECT_EQ(W().BulletCount, 2);
    EXPECT_FALSE(P().EntTargetEnemy.IsNull());
    EXPECT_FALSE(P().EntTargetDropBox.IsNull());
}

TEST_F(PlayerStateTest, ANonTargetingWeaponLeavesTheTargetSlotsAlone) {
    Equip(WeaponType::Katana, false);
    const engine::Entity far = Enemy({50.0f, 0.0f, 0.0f});
    P().EntTargetEnemy = far;
    Enemy({1.0f, 0.0f, 0.0f});
    Frame();
    EXPECT_EQ(P().EntTargetEnemy, far);
    EXPECT_TRUE(P().EntTargetDropBox.IsNull());
}

TEST_F(PlayerStateTest, NothingOfTheFrameRunsWhileThePlayerIsDead) {
    P().Hp = 0.0f;
    P().RemainRecoveryTime = 0.001f;
    Sys().RemainZoomOutCheckTime = 0.001f;
    Enemy({1.0f, 0.0f, 0.0f});
    Frame();
    EXPECT_TRUE(Requests<ReqCamZoomBuffer>(MonoRequestType::CamZoom).empty());
    EXPECT_TRUE(Requests<ReqOnDamagePlayerBuffer>(MonoRequestType::OnDamagePlayer).empty());
    EXPECT_TRUE(P().EntTargetEnemy.IsNull());
    EXPECT_FLOAT_EQ(Sys().RemainZoomOutCheckTime, 0.001f);
    EXPECT_FLOAT_EQ(P().RemainRecoveryTime, 0.001f);
}

// Many enemies over many chunks, with ties in grade and distance and the dead and Overloaded
// among them, in a query order that is not the entities' (destroyed enemies' places taken by the
// last): the lists come out the same on one worker and on several, where the crowd is ranked in
// blocks.
TEST_F(PlayerStateTest, ListsAreTheSameOnOneWorkerAndOnSeveral) {
    W().AtkRange = 30.0f;
    std::vector<engine::Entity> made;
    for (int i = 0; i < 3300; ++i) {
        // On the axes, so enemies at one radius are exactly as far.
        const float r = 2.0f + static_cast<float>((i / 4) % 37);
        const engine::float3 at[] = {{r, 0.0f, 0.0f}, {-r, 0.0f, 0.0f}, {0.0f, 0.0f, r}, {0.0f, 0.0f, -r}};
        made.push_back(Enemy(at[i % 4], i % 50 == 0 ? EnemyGrade::Elite : EnemyGrade::Normal));
    }
    int leftOut = 0;
    for (size_t i = 0; i < made.size(); ++i) {
        if (i % 11 == 0) {
            Em().DestroyEntity(made[i]);
            continue;
        }
        EnemyUnitCompData& unit = Em().GetComponentRW<EnemyUnitCompData>(made[i]);
        if (i % 97 == 5) unit.Hp = 0.0f;
        if (i % 89 == 7) unit.StatusEffect1 = StatusEffectType::Overload;
        leftOut += i % 97 == 5 || i % 89 == 7 ? 1 : 0;
    }
    auto run = [&](int workers) {
        world_.SetWorkerCount(workers);
        Frame();
        std::vector<engine::Entity> out;
        for (const auto& e : Sys().SortedEnemyList) out.push_back(e.EnemyEntity);
        out.push_back(engine::Entity::Null);
        for (const auto& e : Sys().SortedTargetList) out.push_back(e.EnemyEntity);
        return out;
    };
    const auto one = run(1);
    EXPECT_EQ(Sys().SortedEnemyList.size(), static_cast<size_t>(3000 - leftOut));
    for (const int workers : {2, 3, 8}) EXPECT_EQ(run(workers), one) << workers << " workers";
}

}  // namespace
}  // namespace player_test
