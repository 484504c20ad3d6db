// Removals without a kill: far from the player, outside the map's area, and all at the end of a
// stage. Bosses are never removed as far or hidden; every removed enemy releases its effects and an
// elite its HP bar, and none counts, drops or shows anything.
#include <gtest/gtest.h>

#include <algorithm>

#include "EnemyWorldFixture.h"
#include "world/EnemyAttackPatternCompData.h"
#include "world/ItemExpCompData.h"

namespace enemy_test {
namespace {

using K = MonoRequestType;

class EnemyRemovalTest : public EnemyWorldTest {
protected:
    // Enemies that stand still where they are put, the record's y as given.
    void Place(const Ostra79::TableEnemy& row, std::vector<engine::float3> at) {
        const int count = static_cast<int>(at.size());
        Spawn({&row}, {count}, std::move(at));
        PlayBack();
    }
    static Ostra79::TableEnemy Still(int index, const char* prefab, int grade) {
        auto row = EnemyRow(index, prefab, grade);
        row.MOVE_SPEED = 0.0f;
        return row;
    }
    std::vector<int> LeftIndices() {
        std::vector<int> out;
        for (const auto& e : Enemies()) out.push_back(e.EnemyIndex);
        std::sort(out.begin(), out.end());
        return out;
    }
};

TEST_F(EnemyRemovalTest, FarEnemiesGoAtFortyUnitsCountingHeightButBossesStay) {
    Place(Still(1, "Chef", 1), {{40.0f, 0.0f, 0.0f}});
    Place(Still(2, "Chef", 1), {{39.9f, 0.0f, 0.0f}});
    Place(Still(3, "Police", 2), {{0.0f, 0.0f, -40.0f}});
    Place(Still(4, "Chef", 1), {{30.0f, 30.0f, 0.0f}});  // 42.4 units away through the air
    Place(Still(5, "BossUnit_1", 3), {{100.0f, 0.0f, 0.0f}});
    Spawner->DestroyAllEnemiesOutOfRangeDist(40.0f);
    PlayBack();
    EXPECT_EQ(LeftIndices(), (std::vector<int>{2, 5}));
}

TEST_F(EnemyRemovalTest, TheFarCheckRunsEveryThreeSecondsAndNeedsAPlayer) {
    Place(Still(1, "Chef", 1), {{50.0f, 0.0f, 0.0f}});
    const PlayerCompData player = Player();
    Em().RemoveComponent<PlayerCompData>(PlayerEntity);
    const float dt = 1.0f / 64.0f;
    for (int i = 0; i < 200; ++i) world_.Update(dt, 1);  // past the first check
    EXPECT_EQ(LeftIndices().size(), 1u);
    EXPECT_GT(Spawner->RemainFarEnemyDestroyTime, 0.0f);  // the clock still restarted

    Em().AddComponent(PlayerEntity, player);
    Spawner->RemainFarEnemyDestroyTime = 3.0f;
    int frames = 0;
    while (!Enemies().empty() && frames < 400) {
        world_.Update(dt, 1);
        ++frames;
    }
    EXPECT_EQ(frames, 194);  // 3 s run out in the 193rd frame, the removal plays in the next
}

TEST_F(EnemyRemovalTest, HiddenEnemiesOutsideTheAreaGoWithItsBoundsIncludedButBossesStay) {
    Place(Still(1, "Chef", 1), {{10.0f, 0.0f, 0.0f}});     // on maxX
    Place(Still(2, "Chef", 1), {{0.0f, 5.0f, -10.0f}});    // on minZ, height ignored
    Place(Still(3, "Chef", 1), {{10.01f, 0.0f, 0.0f}});
    Place(Still(4, "Police", 2), {{0.0f, 0.0f, 10.5f}});
    Place(Still(5, "BossUnit_1", 3), {{50.0f, 0.0f, 50.0f}});
    Spawner->DestroyAllEnemiesOnHiddenArea(-10.0f, 10.0f, -10.0f, 10.0f);
    PlayBack();
    EXPECT_EQ(LeftIndices(), (std::vector<int>{1, 2, 5}));
}

TEST_F(EnemyRemovalTest, RemovedEnemiesReleaseTheirEffectsAndEliteBarsWithoutKillOrDrop) {
    Place(Still(1, "Chef", 1), {{60.0f, 0.0f, 0.0f}});
    Place(Still(2, "Police", 2), {{0.0f, 0.0f, 60.0f}});
    const auto before = Enemies();
    ClearRequests<ReqParticleDestroyAllBuffer>(K::ParticleDestroy_All);
    Spawner->DestroyAllEnemiesOutOfRangeDist(40.0f);
    PlayBack();
    EXPECT_TRUE(Enemies().empty());
    const auto released = Requests<ReqParticleDestroyAllBuffer>(K::ParticleDestroy_All);
    ASSERT_EQ(released.size(), 2u);
    for (const auto& e : before) {
        EXPECT_TRUE(std::any_of(released.begin(), released.end(),
                                [&](const ReqParticleDestroyAllBuffer& r) { return r.MngKey == e.EnemyEntity.Index; }));
    }
    const auto bars = Requests<ReqOnDamageEnemyBuffer>(K::OnDamageEnemy);
    ASSERT_EQ(bars.size(), 1u);  // the elite's bar goes; no number is shown
    EXPECT_EQ(bars[0].Tier, EnemyGrade::Elite);
    EXPECT_TRUE(bars[0].WithDeath);
    EXPECT_FALSE(bars[0].IsShowDamage);
    Frame();
    EXPECT_EQ(Player().KillCnt, 0);
    EXPECT_EQ(Em().Query<ItemExpCompData>().CalculateEntityCount(), 0);
    EXPECT_TRUE(Requests<ReqRewardDropBoxSpawningBuffer>(K::RewardDropBox_Spawning).empty());
    EXPECT_TRUE(Requests<ReqParticleSpawnBuffer>(K::ParticleSpawn).empty());
}

TEST_F(EnemyRemovalTest, TheEndOfAStageRemovesEveryEnemyBossesIncluded) {
    auto pattern = Still(3, "BossUnit_1", 3);
    pattern.ATTACK_TYPE = 5;
    pattern.BOSS_PATTERN = "1";
    Place(Still(1, "Chef", 1), {{5.0f, 0.0f, 0.0f}, {6.0f, 0.0f, 0.0f}});
    Place(Still(2, "Police", 2), {{7.0f, 0.0f, 0.0f}});
    Place(pattern, {{8.0f, 0.0f, 0.0f}});
    Spawner->DestroyAllEnemies();
    EXPECT_EQ(Spawner->SpawnedEnemyCnt, 0);
    PlayBack();
    EXPECT_TRUE(Enemies().empty());
    EXPECT_EQ(Em().Query<EnemyAttackPatternCompData>().CalculateEntityCount(), 0);
    EXPECT_EQ(Requests<ReqOnDamageEnemyBuffer>(K::OnDamageEnemy).size(), 1u);  // the elite's bar only
}

}  // namespace
}  // namespace enemy_test
