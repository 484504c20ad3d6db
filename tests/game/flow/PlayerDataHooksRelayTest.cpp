// The player-data system's scene hooks as the game installs them: they reach the stage and main
// managers, and the systems made after start-up get them.
#include <gtest/gtest.h>

#include <memory>

#include "engine/ecs/World.h"
#include "flow/GameMainManager.h"
#include "flow/GameStageManager.h"
#include "flow/GameWorldSystems.h"
#include "flow/PlayerDataHooksRelay.h"
#include "FlowWorldTest.h"
#include "game/world/PlayerDataStageFixture.h"

namespace flow_test {
namespace {

using PlayerDataHooksRelayTest = world_test::PlayerDataStageTest;

// Drives a player-data system whose SceneHooks is the game's relay, first with just a main manager
// in the scene and then with a running stage, and reads the outcome from the PlayerCompData
// singleton, the drop-box ticket buffer and the main manager. The second test compares the hooks
// GameWorldSystems::Create gives out before and after the ports are installed.
TEST_F(PlayerDataHooksRelayTest, GameHooksReachTheStageAndMainManagers) {
    InstalledScenePorts ports;
    auto* main = engine::Scene::CreateGameObject("GameMainManager")->AddComponent<GameMainManager>();
    main->CurrStage = 1;
    system_->SceneHooks = std::make_shared<PlayerDataHooksRelay>();
    system_->Enabled = true;
    Frame();  // no stage manager yet: no running stage row
    system_->Enabled = false;
    Frame(2);

    auto* stage = engine::Scene::CreateGameObject("GameStageManager")->AddComponent<GameStageManager>();
    // A copy of row 1 with EXP_M changed, so 7.5 in ExpM shows that the stage manager's row was
    // read and not the table's.
    Ostra79::TableStage running = *data_->GetStageRow(1);
    running.EXP_M = 7.5f;
    stage->CurrStageData = &running;
    StartStage();
    EXPECT_FLOAT_EQ(Single<PlayerCompData>().ExpM, 7.5f);
    EXPECT_FLOAT_EQ(Single<PlayerCompData>().GoldVar, 1.25f);

    Em().GetSingletonRW<PlayerCompData>().Position = {1.0f, 0.0f, 2.0f};
    system_->SpawnRewardDropBox(4);  // every point walkable without a navigation area
    Frame();
    auto ticket = Em().GetBuffer<ReqRewardDropBoxSpawningBuffer>(Single<ResourceCompData>().EntReq_RewardDropBox_Spawning);
    ASSERT_EQ(ticket.Length(), 1);
    // Measured from the position set on the singleton, not from the origin; 1e-3 allows for float
    // rounding at either end of the 15 to 18 ring.
    const float dist = engine::Math::Distance(ticket[0].Pos, engine::float3(1.0f, 0.0f, 2.0f));
    EXPECT_GE(dist, 15.0f - 1e-3f);
    EXPECT_LE(dist, 18.0f + 1e-3f);

    Em().GetSingletonRW<PlayerCompData>().Hp = -1.0f;
    system_->FinishStage(true);
    system_->FinishStage(true);
    EXPECT_TRUE(main->HasStageEnded());
    // running is a local, so the manager must let go of it before the test body ends.
    stage->CurrStageData = nullptr;
}

TEST(ScenePortsTest, SystemsMadeAfterStartUpGetTheGamesHooksAndOthersDoNothing) {
    {
        engine::World bare;
        GameWorldSystems::Create(bare);
        const auto* system = bare.GetExistingSystem<PlayerDataManageSystemBase>();
        ASSERT_NE(system->SceneHooks, nullptr);
        EXPECT_EQ(dynamic_cast<PlayerDataHooksRelay*>(system->SceneHooks.get()), nullptr);
        EXPECT_FALSE(system->SceneHooks->HasPlayerUnit());
    }
    // Declared before world, so the ports are in place for Create and world is destroyed first.
    InstalledScenePorts ports;
    engine::World world;
    GameWorldSystems::Create(world);
    const auto* system = world.GetExistingSystem<PlayerDataManageSystemBase>();
    EXPECT_NE(dynamic_cast<PlayerDataHooksRelay*>(system->SceneHooks.get()), nullptr);
}

}  // namespace
}  // namespace flow_test
