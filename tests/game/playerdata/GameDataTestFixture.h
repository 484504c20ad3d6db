#pragma once
// A small table set written as the table file into a private temporary folder, a save file beside
// it, and the player data manager created on them (again, for a restart).
#include <gtest/gtest.h>
#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <functional>
#include <string>

#include "engine/core/Application.h"
#include "game/common/GameTestSupport.h"
#include "game/common/SceneSetup.h"
#include "game/common/RecordingPorts.h"
#include "engine/core/Clock.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "playerdata/GameDataManager.h"
#include "playerdata/PlayerDataEnums.h"
#include "tables/TableFile.h"
#include "tables/TableSet.h"

namespace playerdata_test {


using game_test::Put;

// Tables small enough to compute results by hand.
inline Ostra79::TableSet MakeFixtureTables() {
    Ostra79::TableSet set;
    game_test::PutSaveKeyRows(set);
    Ostra79::TableConfig config;
    config.CONFIG_INDEX = 1;
    config.MAX_LV_WEAPON = "10/20/30";
    config.MAX_LV_EQUIPMENT = "5/10/15/20";
    config.MAX_LV_SKILL_HP_RECOVER = 0.3f;
    Put(set, config);

    for (int i = 1; i <= 3; ++i) {
        Ostra79::TableStage stage;
        stage.STAGE_INDEX = i;
        stage.STAGE_THEME = 2;
        stage.INITIAL_MAP_BLOCK = "1/x/3";
        stage.SPAWN_PERIOD_LIST = "3/0/5";
        stage.GOLD_VAR = 1.0f + 0.5f * static_cast<float>(i - 1);
        stage.TIME_CLEAR_4M = stage.TIME_CLEAR_7M = stage.TIME_CLEAR_LAST = 3;
        Put(set, stage);
    }
    Ostra79::TableSpawnPeriod period;
    period.SPAWN_PERIOD_INDEX = 3;
    Put(set, period);

    Ostra79::TablePlayer player;
    player.PLAYER_INDEX = 1;
    player.ATK = 10;
    player.HP = 100;
    player.SPEED = 5;
    player.CRI = 1.5f;
    player.CRI_RATE = 0.1f;
    player.RECOVERY = 2;
    player.STATUS_EFF = 0.5f;
    player.RESIST_STATUS_EFF = 0.25f;
    player.MELEE_ATK_BONUS = 0.2f;
    player.RANGE_ATK_BONUS = 0.3f;
    Put(set, player);

    // Pistol levels 1..3 and Katana level 1.
    for (int level = 1; level <= 3; ++level) {
        Ostra79::TableWeapon weapon;
        weapon.WEAPON_INDEX = 101000 + level;
        weapon.WEAPON_TYPE = 1;
        weapon.LEVEL = level;
        weapon.ATK = 15.0f + static_cast<float>(level - 1);
        Put(set, weapon);
    }
    Ostra79::TableWeapon katana;
    katana.WEAPON_INDEX = 102001;
    katana.WEAPON_TYPE = 2;
    katana.LEVEL = 1;
    katana.ATK = 30;
    Put(set, katana);

    // Weapon skills: Pistol tiers 1..3, levels 1..5; grade-up prices on the level-1 rows.
    for (int tier = 1; tier <= 3; ++tier) {
        for (int level = 1; level <= 5; ++level) {
            Ostra79::TableWeaponSkill ws;
            ws.WEAPON_SKILL_INDEX = 101000 + tier * 100 + level;
            ws.WEAPON_TYPE = 1;
            ws.SKILL_GRADE = tier;
            ws.SKILL_LEVEL = level;
            ws.CONN_TYPE = game_test::LevelConnType(level);
            ws.CHIP_PRICE = level == 1 ? 50 * tier : 0;
            Put(set, ws);
        }
    }
    // Active skills kinds 1..8 and passive kinds 1..7, levels 1..5.
    game_test::PutActiveSkillLevels(set, [](Ostra79::TableActiveSkill&, int, int) {});
    game_test::PutPassiveSkillLevels(set, [](Ostra79::TablePassiveSkill& ps, int, int level) {
        ps.SKILL_VALUE = 0.1f * static_cast<float>(level);
    });

    // Equipment: Head/Leather (1001001..1001003, the last one ends its chain), Armor/Bio 2003005,
    // Head/Metal 1002001.
    for (int level = 1; level <= 3; ++level) {
        Ostra79::TableEquipment eq;
        eq.EQ_INDEX = 1001000 + level;
        eq.LEVEL = level;
        eq.CONN_TYPE = level == 3 ? 2 : (level == 1 ? 0 : 1);
        eq.STAT_TYPE_1 = 2;  // Hp
        eq.STAT_VALUE_1 = 50;
        eq.STAT_TYPE_2 = 1;  // Atk
        eq.STAT_VALUE_2 = 0;
        Put(set, eq);
    }
    Ostra79::TableEquipment armor;
    armor.EQ_INDEX = 2003005;
    armor.LEVEL = 5;
    armor.CONN_TYPE = 1;
    armor.STAT_TYPE_1 = 2;  // Hp
    armor.STAT_VALUE_1 = 50;
    armor.STAT_TYPE_2 = 4;  // Critical
    armor.STAT_VALUE_2 = 0.5f;
    Put(set, armor);
    Ostra79::TableEquipment metalHead;
    metalHead.EQ_INDEX = 1002001;
    metalHead.LEVEL = 1;
    metalHead.STAT_TYPE_1 = 1;  // Atk
    metalHead.STAT_VALUE_1 = 5;
    Put(set, metalHead);

    Ostra79::TableEquipmentSpcStat spc;
    spc.EQ_STAT_INDEX = 1;
    spc.EQ_GRADE = 1;
    spc.STAT_LEATHER = 0.125f;
    spc.DESC_LEATHER = 900;
    spc.STAT_METAL = 0.375f;
    spc.DESC_METAL = 901;
    spc.STAT_BIO = 2.5f;
    spc.DESC_BIO = 902;
    Put(set, spc);

    // Items and rewards.
    game_test::PutItem(set, 7, 1, 5);   // gold 5
    game_test::PutItem(set, 8, 1, 3);   // gold 3
    game_test::PutItem(set, 9, 2, 5);   // gem 5
    game_test::PutItem(set, 10, 3, 4);  // chip 4
    auto reward = [&](int index, int category, const char* fixed, int minPick, int maxPick, const char* ids,
                      const char* weights) {
        Ostra79::TableReward row = game_test::RewardRow(index, category, 0, fixed);
        row.MIN_PICK_CNT = minPick;
        row.MAX_PICK_CNT = maxPick;
        row.PICK_ITEM_IDX = ids;
        row.PICK_ITEM_CHANCE = weights;
        Put(set, row);
    };
    reward(1, 1, "7/8", 2, 2, "9/10", "50/50");
    reward(2, 3, "1001001", 0, 2, "2003005", "10");
    reward(3, 1, "7/8/9", 0, 0, "", "");

    // Products: a free-per-day and a free-per-time product, some packages.
    auto product = [&](int index, int priceType, int price, int saleLimit) {
        Ostra79::TableProduct row;
        row.ProductIndex = index;
        row.PriceType = priceType;
        row.Price = price;
        row.SaleLimitTime = saleLimit;
        Put(set, row);
    };
    product(10, 1, 0, 0);
    product(11, 2, 3600, 0);
    product(5001, 4, 0, 3600);
    product(5002, 4, 0, 3600);
    product(5005, 4, 0, 3600);
    product(5010, 4, 0, 86400);
    product(5013, 4, 0, 3600);

    // Texts: English, Korean, Arabic.
    const auto en = [&](int index, const std::string& text) { game_test::PutText(set, index, text); };
    en(1, "Line\\nbreak");
    en(2, "Line n\\break");
    en(3, "Kills {0}");
    en(4, "Red <color=#ff0000>text<color/>");
    en(401, "\xd8\xb9\xd8\xb1\xd8\xa8\xd9\x8a");  // Arabic letters
    en(404, "\xd8\xb9\xd8\xb1\xd8\xa8\xd9\x8a");
    en(900, "Leather {0}s {1}%");
    en(901, "Metal {0}% {1}%");
    en(902, "Bio {0}");
    Ostra79::TableTxt_KR kr;
    kr.TXT_INDEX = 3;
    kr.TXT_STR = "\xed\x82\xac {0}";
    Put(set, kr);
    Ostra79::TableTxt_AR ar;
    ar.TXT_INDEX = 5;
    ar.TXT_STR = "Plain latin";
    Put(set, ar);
    ar.TXT_INDEX = 6;
    ar.TXT_STR = "\xd8\xb9\xd8\xb1\xd8\xa8\xd9\x8a";
    Put(set, ar);
    return set;
}

// A private folder with the table file and the save file; the manager is made on them. The lobby
// and the scene side are recording ports: no main manager chooses a stage until a test says so.
class GameDataTest : public ::testing::Test {
protected:
    void SetUp() override {
        game_test::SceneSetupOptions options;
        options.FolderPrefix = "ostra79_playerdata_";
        sceneSetup_.Open(options);
        dir_ = sceneSetup_.Dir();
        WriteTables(MakeFixtureTables());
    }

    void TearDown() override {
        engine::Scene::Clear();
        sceneSetup_.Close();
    }

    void WriteTables(const Ostra79::TableSet& set) {
        std::filesystem::create_directories(dir_ / "resources" / "tables");
        game_test::SceneSetup::WriteTables(set);
    }

    // A new manager on the same files (the scene's old one removed first), created only.
    GameDataManager* Create() {
        engine::Scene::Clear();
        engine::GameObject* object = engine::Scene::CreateGameObject("GameDataManager");
        return object->AddComponent<GameDataManager>();
    }
    // Created and loaded, as start-up leaves it.
    GameDataManager* Start() {
        GameDataManager* data = Create();
        data->LoadAllSavedData();
        return data;
    }

    game_test::SceneSetup sceneSetup_;
    std::filesystem::path dir_;
    std::shared_ptr<game_test::RecordingLobby> lobby_ = std::make_shared<game_test::RecordingLobby>();
    std::shared_ptr<game_test::RecordingPlayerDataScene> scene_ =
        std::make_shared<game_test::RecordingPlayerDataScene>();
    game_test::ScopedPort<LobbyRefreshPort> lobbyPort_{lobby_};
    game_test::ScopedPort<PlayerDataScenePort> scenePort_{scene_};
};

}  // namespace playerdata_test
