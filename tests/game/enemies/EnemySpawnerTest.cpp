// The spawner: groups from the cycling position queue, the record and transform of a new enemy,
// hard-mode multipliers, tags and appearance requests by grade, bosses whatever their row's grade,
// refusals, the template copy's life and the living count.
#include <gtest/gtest.h>

#include <algorithm>

#include "EnemyWorldFixture.h"
#include "world/BossEnemyTag.h"
#include "world/EliteEnemyTag.h"
#include "world/EnemyAttackPatternCompData.h"
#include "world/EnemyTag.h"

namespace enemy_test {
namespace {

using K = MonoRequestType;

// (enemy index, x) of every enemy, in spawn order (the entity index grows with it here).
std::vector<std::pair<int, float>> Placed(std::vector<EnemyUnitCompData> enemies) {
    std::sort(enemies.begin(), enemies.end(),
              [](const EnemyUnitCompData& a, const EnemyUnitCompData& b) { return a.EnemyEntity.Index < b.EnemyEntity.Index; });
    std::vector<std::pair<int, float>> out;
    for (const auto& e : enemies) out.emplace_back(e.EnemyIndex, e.Position.x);
    return out;
}

TEST_F(EnemyWorldTest, GroupsTakeTheirPositionsInTurnAndLeaveTheQueueAsItWas) {
    const auto a = EnemyRow(1, "Chef");
    const auto b = EnemyRow(2, "Nurse");
    std::queue<int> counts;
    counts.push(2);
    counts.push(1);
    std::queue<engine::float3> positions;
    for (float x : {10.0f, 20.0f, 30.0f}) positions.push({x, 0.0f, 0.0f});
    // Three enemies for three positions: row 1 takes 10 and 20, row 2 goes on at 30. Afterwards
    // the positions queue reads 10, 20, 30 again, while the counts queue has been drained.
    Spawner->CreateEnemies({&a, &b}, counts, positions, engine::float3(0.0f));
    PlayBack();
    using P = std::vector<std::pair<int, float>>;
    EXPECT_EQ(Placed(Enemies()), (P{{1, 10.0f}, {1, 20.0f}, {2, 30.0f}}));
    ASSERT_EQ(positions.size(), 3u);
    for (float x : {10.0f, 20.0f, 30.0f}) {
        EXPECT_EQ(positions.front().x, x);
        positions.pop();
    }
    EXPECT_TRUE(counts.empty());

    // Clears the first batch so that Placed() sees the second alone; the removal needs a playback
    // of its own.
    Spawner->DestroyAllEnemies();
    PlayBack();
    Spawn({&a, &b}, {3, 2}, {{1.0f, 0.0f, 0.0f}, {2.0f, 0.0f, 0.0f}});
    PlayBack();
    // Five enemies share two positions. The turn runs on across rows, so row 1 takes 1, 2, 1 and
    // row 2 starts at 2 instead of going back to 1.
    EXPECT_EQ(Placed(Enemies()), (P{{1, 1.0f}, {1, 2.0f}, {1, 1.0f}, {2, 2.0f}, {2, 1.0f}}));
}

TEST_F(EnemyWorldTest, RowsThatCannotBeMadeUseUpTheirCountsOnly) {
    const auto a = EnemyRow(1, "Chef");
    const auto unknown = EnemyRow(2, "NoSuchModel");
    const auto unnamed = EnemyRow(3, "");
    const auto b = EnemyRow(4, "Nurse");
    const auto c = EnemyRow(5, "Police");
    // A count is taken for every entry, also for an unknown model, a null row or an empty name.
    // The first four entries use up 5, 0, 5 and 5, which leaves 2 for b; if a refused row kept its
    // count, b would get one meant for another row.
    Spawn({&unknown, &a, nullptr, &unnamed, &b, &c}, {5, 0, 5, 5, 2}, {{1.0f, 0.0f, 0.0f}});
    PlayBack();
    using P = std::vector<std::pair<int, float>>;
    // a's count is 0, b takes its own 2, c has no count left (a short list counts as 0).
    EXPECT_EQ(Placed(Enemies()), (P{{4, 1.0f}, {4, 1.0f}}));
}

TEST_F(EnemyWorldTest, ANewEnemyHasItsRowsValuesItsTransformOnTheGroundAndFacesThePlayer) {
    auto row = EnemyRow(7, "Worker", 1, 3);
    row.ENEMY_SIZE = 1.4f;
    row.REWARD_IDX = 2;
    row.BULLET_TYPE = 2;
    Spawn({&row}, {1}, {{6.0f, 2.0f, 8.0f}}, {0.0f, 0.0f, 0.0f});
    PlayBack();
    const auto enemies = EnemyEntities();
    ASSERT_EQ(enemies.size(), 1u);
    const auto e = Em().GetComponent<EnemyUnitCompData>(enemies[0]);
    EXPECT_EQ(e.EnemyEntity, enemies[0]);
    EXPECT_EQ(e.EnemyIndex, 7);
    EXPECT_EQ(e.AttackType, EnemyAttackType::Rush);
    EXPECT_EQ(e.Grade, EnemyGrade::Normal);
    EXPECT_EQ(e.ExpType, DropExpSize::Small);
    EXPECT_EQ(e.RewardIdx, 2);
    EXPECT_EQ(e.BulletType, EnemyBulletType::Ice);
    EXPECT_FLOAT_EQ(e.EnemySize, 1.4f);
    EXPECT_FLOAT_EQ(e.RushSpeed, 12.0f);
    EXPECT_FLOAT_EQ(e.ElecDownMoveSpeed, 0.3f);
    EXPECT_FLOAT_EQ(e.DotDamageInterval, 0.5f);
    EXPECT_EQ(e.MulSpeed, 1.0f);  // normal difficulty: exactly 1
    EXPECT_EQ(e.MulAtk, 1.0f);
    EXPECT_EQ(e.Hp, 50.0f);
    EXPECT_EQ(e.MaxHp, 50.0f);
    // PlayBack() creates the entity without running the state machine, so State and Height are
    // still at their starting values here.
    EXPECT_EQ(e.State, EnemyState::None);
    EXPECT_EQ(e.Height, 0.0f);
    EXPECT_EQ(e.Position, engine::float3(6.0f, 2.0f, 8.0f));  // as passed, until the first update
    EXPECT_FALSE(Em().HasComponent<EnemyAttackPatternCompData>(enemies[0]));
    EXPECT_TRUE(Em().HasComponent<EnemyTag>(enemies[0]));
    const auto t = Em().GetComponent<engine::LocalTransform>(enemies[0]);
    // The transform is grounded at creation, so the passed y of 2 remains in the record alone.
    EXPECT_EQ(t.Position, engine::float3(6.0f, 0.0f, 8.0f));
    EXPECT_FLOAT_EQ(t.Scale, 1.4f);
    // From (6, 0, 8) to the player at the origin is 10 units, so the direction is (-6 / 10, 0, -8
    // / 10); the spawn height of 2 plays no part.
    const engine::float3 f = t.Forward();
    EXPECT_NEAR(f.x, -0.6f, 1e-5f);
    EXPECT_NEAR(f.z, -0.8f, 1e-5f);

    Frame();  // the state machine's first update puts the record on the ground
    const auto after = Em().GetComponent<EnemyUnitCompData>(enemies[0]);
    EXPECT_EQ(after.Position.y, 0.0f);
    // Height was 0 until this update filled it in; 2.8 is twice the row's size of 1.4, so it
    // follows the scale.
    EXPECT_FLOAT_EQ(after.Height, 2.8f);
    EXPECT_EQ(after.State, EnemyState::Chase);
}

TEST_F(EnemyWorldTest, HardDifficultyScalesSpeedAndAttackButNotHp) {
    // Set before spawning, because the factors are already in the record when the enemy is made.
    Scene->Difficulty = 2;
    const auto row = EnemyRow(1, "Chef");
    Spawn({&row}, {1}, {{5.0f, 0.0f, 0.0f}});
    Spawner->CreateBoss(&row, {8.0f, 0.0f, 0.0f}, engine::float3(0.0f));
    PlayBack();
    const auto enemies = Enemies();
    ASSERT_EQ(enemies.size(), 2u);
    for (const auto& e : enemies) {
        EXPECT_FLOAT_EQ(e.MulSpeed, 1.25f);
        EXPECT_FLOAT_EQ(e.MulAtk, 1.5f);
        EXPECT_EQ(e.Hp, 50.0f);
        // The factor is applied when the damage is asked for: 10 * 1.5 = 15. HP has no such factor
        // and stays at 50.
        EXPECT_FLOAT_EQ(e.GetAtkDamage(), 15.0f);
    }
}

TEST_F(EnemyWorldTest, TagsAndAppearanceRequestsFollowTheGrade) {
    const auto normal = EnemyRow(1, "Chef", 1);
    const auto elite = EnemyRow(2, "Police", 2);
    const auto boss = EnemyRow(3, "BossUnit_1", 3);
    Spawn({&normal, &elite, &boss}, {1, 1, 1}, {{5.0f, 0.0f, 0.0f}});
    PlayBack();
    EXPECT_EQ(Em().Query<EnemyTag>().CalculateEntityCount(), 3);
    EXPECT_EQ(Em().Query<EliteEnemyTag>().CalculateEntityCount(), 1);
    EXPECT_EQ(Em().Query<BossEnemyTag>().CalculateEntityCount(), 1);
    const auto shown = Requests<ReqEliteOrBossSpawningBuffer>(K::Elite_or_Boss_Spawning);
    // A normal enemy asks for no appearance, so three spawns give two requests, in spawn order:
    // the elite, then the boss.
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[0].EnemyIdx, 2);
    EXPECT_EQ(shown[0].Grade, EnemyGrade::Elite);
    EXPECT_EQ(Em().GetComponent<EnemyUnitCompData>(shown[0].EntEnemy).EnemyIndex, 2);  // names the real entity
    EXPECT_EQ(shown[1].Grade, EnemyGrade::Boss);
}

TEST_F(EnemyWorldTest, ABossIsMadeAndReportedAsABossWhateverItsRowsGrade) {
    // Grade 2 makes an elite when it goes through CreateEnemies(). CreateBoss() has to override it
    // in the tag, the record and the request alike, or the three would disagree about the same
    // enemy.
    auto row = EnemyRow(9, "BossUnit_2", 2, 5);
    row.BOSS_PATTERN = "1/3/2";
    row.BOSS_PATTERN_COOL = "5/4/6";
    Spawner->CreateBoss(&row, {3.0f, 0.0f, 4.0f}, engine::float3(0.0f));
    PlayBack();
    const auto enemies = EnemyEntities();
    ASSERT_EQ(enemies.size(), 1u);
    EXPECT_TRUE(Em().HasComponent<BossEnemyTag>(enemies[0]));
    EXPECT_FALSE(Em().HasComponent<EliteEnemyTag>(enemies[0]));
    EXPECT_EQ(Em().GetComponent<EnemyUnitCompData>(enemies[0]).Grade, EnemyGrade::Boss);
    const auto pattern = Em().GetComponent<EnemyAttackPatternCompData>(enemies[0]);
    // The row's pattern texts are carried over whole, not split into steps, and the count starts
    // at 0.
    EXPECT_EQ(pattern.AtkPatternStr, std::string_view("1/3/2"));
    EXPECT_EQ(pattern.AtkPatternCoolStr, std::string_view("5/4/6"));
    EXPECT_EQ(pattern.AtkPatternCnt, 0);
    const auto shown = Requests<ReqEliteOrBossSpawningBuffer>(K::Elite_or_Boss_Spawning);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].Grade, EnemyGrade::Boss);
    EXPECT_EQ(shown[0].EnemyIdx, 9);
}

TEST_F(EnemyWorldTest, NothingIsMadeWhenRefused) {
    // The refusals are tried one after another: a blank name, a null row, an empty list, no
    // positions, an invincible player at the stage's end, a player without HP, and a spawner
    // switched off. The player's flag and HP are restored in between so that one condition cannot
    // hide another. The single playback at the end would reveal anything that one of the calls had
    // recorded.
    const auto row = EnemyRow(1, "Chef");
    const auto blank = EnemyRow(2, "  \t");
    Spawner->CreateBoss(&blank, {3.0f, 0.0f, 0.0f}, engine::float3(0.0f));
    Spawner->CreateBoss(nullptr, {3.0f, 0.0f, 0.0f}, engine::float3(0.0f));
    Spawn({}, {1}, {{3.0f, 0.0f, 0.0f}});
    Spawn({&row}, {1}, {});
    Player().IsStageEndInvincible = true;
    Spawn({&row}, {1}, {{3.0f, 0.0f, 0.0f}});
    Spawner->CreateBoss(&row, {3.0f, 0.0f, 0.0f}, engine::float3(0.0f));
    Player().IsStageEndInvincible = false;
    Player().Hp = 0.0f;
    Spawn({&row}, {1}, {{3.0f, 0.0f, 0.0f}});
    Spawner->CreateBoss(&row, {3.0f, 0.0f, 0.0f}, engine::float3(0.0f));
    Player().Hp = 100.0f;
    Spawner->Enabled = false;
    Spawn({&row}, {1}, {{3.0f, 0.0f, 0.0f}});
    PlayBack();
    EXPECT_TRUE(Enemies().empty());
    EXPECT_TRUE(Requests<ReqEliteOrBossSpawningBuffer>(K::Elite_or_Boss_Spawning).empty());
}

TEST_F(EnemyWorldTest, TheTemplateCopyLivesWhileTheSpawnerRunsAndTheCountFollowsTheWorld) {
    EXPECT_TRUE(Spawner->IsEnemyResLoaded());
    const auto row = EnemyRow(1, "Chef");
    Spawn({&row}, {4}, {{3.0f, 0.0f, 0.0f}});
    EXPECT_EQ(Spawner->SpawnedEnemyCnt, 0);
    Frame();  // made at the playback, counted after it
    EXPECT_EQ(Spawner->SpawnedEnemyCnt, 4);

    // Switching off takes two frames. The first drops the template copy and zeroes the count,
    // while the four enemies still exist; they are gone after the second, and no kill is counted
    // for them.
    Spawner->Enabled = false;
    Frame();
    EXPECT_FALSE(Spawner->IsEnemyResLoaded());
    EXPECT_EQ(Spawner->SpawnedEnemyCnt, 0);  // at once
    EXPECT_EQ(Enemies().size(), 4u);
    Frame();
    EXPECT_TRUE(Enemies().empty());
    EXPECT_EQ(Player().KillCnt, 0);

    // Setting Enabled loads nothing by itself. The next update brings the template copy back,
    // which is why the test runs a frame before it spawns again.
    Spawner->Enabled = true;
    EXPECT_FALSE(Spawner->IsEnemyResLoaded());
    Frame();
    EXPECT_TRUE(Spawner->IsEnemyResLoaded());
    Spawn({&row}, {1}, {{3.0f, 0.0f, 0.0f}});
    Frame();
    EXPECT_EQ(Spawner->SpawnedEnemyCnt, 1);
}

}  // namespace
}  // namespace enemy_test
