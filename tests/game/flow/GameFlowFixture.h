#pragma once
// The game's scene as GameEntry builds it, on a small table set in a private temporary folder, run
// through the engine's frame: stages of two timed periods and a boss period, their enemies, clear
// rewards, weapons unlocked by stages, missions of the kinds the flow counts, and the texts it shows.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

#include "engine/audio/AudioListener.h"
#include "engine/core/Application.h"
#include "engine/core/Clock.h"
#include "engine/core/Engine.h"
#include "engine/tween/TweenManager.h"
#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Resources.h"
#include "engine/core/RunSummary.h"
#include "engine/core/Scene.h"
#include "engine/core/SphereCollider.h"
#include "engine/core/Time.h"
#include "engine/ecs/World.h"
#include "engine/io/PlayerPrefs.h"
#include "enemies/EnemySpawnSystemBase.h"
#include "flow/DotsSystemManager.h"
#include "flow/GameMainManager.h"
#include "flow/GameMapManager.h"
#include "flow/GameSoundManager.h"
#include "flow/GameStageManager.h"
#include "flow/GameUIManager.h"
#include "flow/ScenePorts.h"
#include "game/common/EngineSceneSetup.h"
#include "game/common/GameTestSupport.h"
#include "playerdata/GameDataManager.h"
#include "scene/GameScene.h"
#include "tables/TableFile.h"
#include "tables/TableSet.h"
#include "units/PlayerUnit.h"
#include "engine/ecs/World.h"
#include "world/DefaultWorld.h"
#include "world/EntityTemplateShapes.h"
#include "world/PlayerDataManageSystemBase.h"

namespace flow_test {

using game_test::Put;

// Stage 1: timed 101 (120 s, three reward boxes every 25 s, a start group of 5 and repeat groups of
// 2 every 3 s under a cap of 6), timed 102 (60 s, a start group of 4), boss 103 (boss 1051). Stage 2: one timed period of 30 s.
// Stage 3: two boss periods. Stage 4: a boss period without a boss. Clear rewards: Normal 10 (gold
// 100 x GOLD_VAR 1.5, gem 5), Hard 11 (chip 7). Rifle unlocks with stage 1, the shotgun with stage 2.
inline Ostra79::TableSet MakeFlowTables() {
    Ostra79::TableSet set;
    game_test::PutSaveKeyRows(set);
    Ostra79::TableConfig config;
    config.CONFIG_INDEX = 1;
    config.MAX_LV_WEAPON = "10/20/30";
    config.DOT_DAMAGE_INTERVAL = 0.5f;
    Put(set, config);

    auto stage = [&](int index, const char* periods) {
        Ostra79::TableStage row;
        row.STAGE_INDEX = index;
        row.STAGE_THEME = 1;
        row.INITIAL_MAP_BLOCK = "1/2/3/4";
        row.SPAWN_PERIOD_LIST = periods;
        row.RE_CLEAR_REWARD_IDX = 10;
        row.HARD_RE_CLEAR_REWARD_IDX = 11;
        row.GOLD_VAR = 1.5f;
        row.EXP_S = 1.0f;
        row.EXP_M = 5.0f;
        Put(set, row);
    };
    stage(1, "101/102/103");
    stage(2, "201");
    stage(3, "301/302");
    stage(4, "401");

    auto period = [&](int index, float duration, int boss, int bossEnemy) {
        Ostra79::TableSpawnPeriod row;
        row.SPAWN_PERIOD_INDEX = index;
        row.DURATION = duration;
        row.IS_BOSS_PERIOD = boss;
        row.BOSS_ENEMY_IDX = bossEnemy;
        row.SPAWN_ENEMY_LIST = "1001";
        row.SPAWN_ENEMY_CNT = "2";
        row.SPAWN_COOL = 3.0f;
        row.MAX_SPAWN_CNT = 6;
        return row;
    };
    Ostra79::TableSpawnPeriod first = period(101, 120.0f, 0, 0);
    first.REWARD_BOX_IDX = 20;
    first.REWARD_BOX_COOL = 25.0f;
    first.MAX_REWARD_BOX_CNT = 3;
    first.START_SPAWN_ENEMY_LIST = "1001";
    first.START_SPAWN_ENEMY_CNT = "5";
    Put(set, first);
    Ostra79::TableSpawnPeriod second = period(102, 60.0f, 0, 0);
    second.START_SPAWN_ENEMY_LIST = "1001";
    second.START_SPAWN_ENEMY_CNT = "4";
    Put(set, second);
    Put(set, period(103, 90.0f, 1, 1051));
    Put(set, period(201, 30.0f, 0, 0));
    Put(set, period(301, 90.0f, 1, 1051));
    Put(set, period(302, 90.0f, 1, 1051));
    Put(set, period(401, 40.0f, 1, 0));

    auto enemy = [&](int index, const char* prefab, int grade) {
        Ostra79::TableEnemy row;
        row.ENEMY_INDEX = index;
        row.PREFAB_NAME = prefab;
        row.GRADE = grade;
        row.HP = 10.0f;
        row.ATK = 0.0f;
        row.MOVE_SPEED = 1.0f;
        row.ENEMY_SIZE = 1.0f;
        row.EXP_TYPE = 1;
        Put(set, row);
    };
    enemy(1001, "Chef", 1);
    enemy(1002, "Chef", 1);  // spawned only by tests that ask for it
    enemy(1051, "Boss_1", 3);

    for (int index = 1; index <= 2; ++index) {
        Ostra79::TablePlayer player;
        player.PLAYER_INDEX = index;
        // Nothing dies in these stages unless a test says so: the enemies cannot hurt a player of this
        // much health, and the player's shots do no damage.
        player.HP = 1.0e7f;
        player.ATK = 0.0f;
        player.SPEED = 5.0f;
        player.INV_TIME = 1.0f;
        Put(set, player);
    }
    auto weapon = [&](int type, int unlockType, int unlockStage) {
        Ostra79::TableWeapon row;
        row.WEAPON_INDEX = 100000 + type * 1000 + 1;
        row.WEAPON_TYPE = type;
        row.LEVEL = 1;
        row.ATK = 0.0f;
        row.ATK_DELAY = 0.5f;
        row.ATK_RANGE = 8.0f;
        row.ATK_DIST = 10.0f;
        row.BULLET_CAPACITY = -1;
        row.UNLOCK_TYPE = unlockType;
        row.UNLOCK_PRICE = unlockStage;
        Put(set, row);
    };
    weapon(1, 0, 0);  // pistol, owned from the start
    weapon(3, 1, 1);  // rifle: clear stage 1
    weapon(4, 1, 2);  // shotgun: clear stage 2
    weapon(2, 2, 500);  // katana: bought, never free

    game_test::PutItem(set, 1, 1, 100);
    game_test::PutItem(set, 2, 2, 5);
    game_test::PutItem(set, 3, 3, 7);
    Put(set, game_test::RewardRow(10, 1, 1, "1/2"));
    Put(set, game_test::RewardRow(11, 1, 1, "3"));
    Put(set, game_test::RewardRow(20, 1, 1, "1"));

    int missionIndex = 1;
    for (MissionType type : {MissionType::Login, MissionType::KillZombie, MissionType::KillBoss, MissionType::StageClear}) {
        Ostra79::TableMission row;
        row.MISSION_INDEX = missionIndex++;
        row.MISSION_PERIOD = static_cast<int>(MissionPeriodType::Daily);
        row.MISSION_TYPE = static_cast<int>(type);
        row.MISSION_CNT = 1000;
        row.MISSION_POINT = 10;
        row.REWARD_TYPE = 3;
        row.REWARD_CNT = 1;
        Put(set, row);
    }
    for (int level = 1; level <= 30; ++level) {
        Ostra79::TableLevel row;
        row.LEVEL_INDEX = level;
        row.EXP_FOR_LVUP = 100.0f * static_cast<float>(level);
        Put(set, row);
    }
    game_test::PutText(set, 1008, "Yes");
    game_test::PutText(set, 1009, "No");
    game_test::PutText(set, 1010, "OK");
    game_test::PutText(set, 1012, "Continue?");
    game_test::PutText(set, 5000, "An error occurred. ({0}-{1})");
    game_test::PutText(set, 5100, "Not saved: {0}.");
    game_test::PutText(set, 5101, "the storage is full");
    game_test::PutText(set, 5105, "Damaged; kept as {0}");
    game_test::PutText(set, 5106, "Kept aside as {0}");
    game_test::PutText(set, 5107, "Lost; a copy is {0}");
    return set;
}

// A plain player unit under the path the stage loads it from: a body tagged "Player" with a
// collider, so it enters the map's side triggers.
inline engine::GameObject* BuildTestPlayerUnit(int playerIdx) {
    engine::GameObject* root = engine::Scene::CreateGameObject("PlayerUnit_" + std::to_string(playerIdx));
    root->SetTag("Player");
    root->AddComponent<PlayerUnit>()->PlayerIdx = playerIdx;
    root->AddComponent<engine::SphereCollider>()->SetRadius(0.5f);
    return root;
}

class GameFlowTest : public ::testing::Test {
protected:
    static constexpr float Dt = 1.0f / 64.0f;

    void SetUp() override {
        game_test::EngineSceneOptions options;
        options.Scene.FolderPrefix = "ostra79_flow_";
        options.Scene.TemplateShapes = true;
        options.Scene.English = false;
        options.Scene.NoDeviceGraphics = false;
        // The scene the game builds installs its own tweens and event system.
        options.Screens = false;
        sceneSetup_.Open(options);
        dir_ = sceneSetup_.Dir();
        engine::RunSummary::Clear();
        WriteTables(MakeFlowTables());
        for (int i = 1; i <= 2; ++i) {
            engine::Resources::RegisterPrefab(engine::Format::String(GameMainManager::PlayerUnitPathFormat, i),
                                              [i] { return BuildTestPlayerUnit(i); });
        }
    }

    void TearDown() override {
        game_test::EngineSceneSetup::EndGameScene();
        sceneSetup_.Close();
        engine::RunSummary::Clear();
    }

    void WriteTables(const Ostra79::TableSet& set) { game_test::SceneSetup::WriteTables(set); }

    static void Frame(float dt = Dt) { game_test::EngineSceneSetup::Frames(1, dt); }
    static void Frames(int n, float dt = Dt) { game_test::EngineSceneSetup::Frames(n, dt); }
    // Frames of scaled time until the condition holds; false when `seconds` of it went by first.
    static bool RunUntil(const std::function<bool()>& done, float seconds) {
        const int frames = static_cast<int>(seconds / Dt) + 1;
        for (int i = 0; i < frames; ++i) {
            if (done()) return true;
            Frame();
        }
        return done();
    }

    // The scene built and run to the lobby.
    void StartGame() {
        GameScene::Build();
        ASSERT_TRUE(RunUntil([] { return Ui()->UIState == UIStateType::Lobby; }, 5.0f));
        Frames(40);  // the lobby's fade-in
    }

    static GameMainManager* Main() { return GameMainManager::Instance(); }
    static GameStageManager* Stage() { return GameStageManager::Instance(); }
    static GameMapManager* Map() { return GameMapManager::Instance(); }
    static GameUIManager* Ui() { return GameUIManager::Instance(); }
    static GameDataManager* Data() { return GameDataManager::Instance(); }
    static DotsSystemManager* Dots() { return DotsSystemManager::Instance(); }
    static engine::EntityManager& Em() { return DefaultWorld::Get()->GetEntityManager(); }

    game_test::EngineSceneSetup sceneSetup_;
    std::filesystem::path dir_;
};

}  // namespace flow_test
