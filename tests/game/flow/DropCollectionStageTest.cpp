// Experience in a running stage: enemies that die leave gems, the player's collector pulls them in,
// and the experience they bring raises the player's level.
#include <gtest/gtest.h>

#include <vector>

#include "GameFlowFixture.h"
#include "world/EnemyUnitCompData.h"
#include "world/ItemExpCompData.h"
#include "world/PlayerCompData.h"

namespace flow_test {
namespace {

// The flow's tables with a collector that reaches the whole spawn ring and small gems worth 20.
Ostra79::TableSet MakeCollectingTables() {
    Ostra79::TableSet set = MakeFlowTables();
    Ostra79::TableConfig config = *set.Get<Ostra79::TableConfig>().Find(1);
    config.DROP_COLLECT_DIST = 40.0f;
    set.Get<Ostra79::TableConfig>().Clear();
    Put(set, config);
    std::vector<Ostra79::TableStage> stages(set.Get<Ostra79::TableStage>().begin(), set.Get<Ostra79::TableStage>().end());
    set.Get<Ostra79::TableStage>().Clear();
    for (Ostra79::TableStage stage : stages) {
        stage.EXP_S = 20.0f;
        Put(set, stage);
    }
    return set;
}

class DropCollectionStageTest : public GameFlowTest {
protected:
    void SetUp() override {
        GameFlowTest::SetUp();
        WriteTables(MakeCollectingTables());
        StartGame();
    }

    static int Gems() { return Em().Query<ItemExpCompData>().CalculateEntityCount(); }
    static PlayerCompData Player() { return Em().GetSingleton<PlayerCompData>(); }
    static void KillEveryEnemy() {
        std::vector<engine::Entity> enemies;
        for (const EnemyUnitCompData& e : Em().Query<EnemyUnitCompData>().ToComponentDataArray<EnemyUnitCompData>()) {
            enemies.push_back(e.EnemyEntity);
        }
        for (engine::Entity e : enemies) {
            EnemyUnitCompData d = Em().GetComponent<EnemyUnitCompData>(e);
            d.Hp = 0.0f;
            Em().SetComponent(e, d);
        }
    }
};

TEST_F(DropCollectionStageTest, GemsOfKilledEnemiesAreCollectedAndTheLevelRises) {
    Main()->CurrStage = 1;
    Ui()->OnClickGameStart();
    ASSERT_TRUE(RunUntil([] { return DotsSystemManager::IsSystemEnabled(Dots()->EnemySpawnSystem); }, 5.0f));
    Frames(6);
    const int killed = Stage()->GetSpawnedEnemyCount();
    ASSERT_GE(killed, 5);
    const PlayerCompData before = Player();
    ASSERT_EQ(before.Exp, 0.0f);
    const int level = before.Level;
    const float needed = before.NextLevelExp;
    ASSERT_GT(needed, 0.0f);
    ASSERT_LT(needed, 20.0f * static_cast<float>(killed));

    KillEveryEnemy();
    ASSERT_TRUE(RunUntil([] { return Gems() > 0; }, 1.0f));
    EXPECT_GE(Gems(), killed);
    ASSERT_TRUE(RunUntil([level] { return Player().Level > level; }, 5.0f));
    EXPECT_EQ(Player().Level, level + 1);
    EXPECT_GT(Player().NextLevelExp, needed);
    EXPECT_FALSE(Player().IsExpChanged);
    // Each gem that came in gave 20; what was left over after the level stays.
    const float gained = Player().Exp + needed;
    EXPECT_EQ(static_cast<int>(gained) % 20, 0);
    EXPECT_GE(gained, needed);
}

}  // namespace
}  // namespace flow_test
