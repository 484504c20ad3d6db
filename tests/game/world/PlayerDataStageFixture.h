/*
 * Builds a small playable stage for gtest cases that drive the player-data system. MakeStageTables
 * fills the table rows in memory, and SetUp writes them to disk, loads a GameDataManager, then
 * creates the world, the system, its hooks and the resource entity in that order. Tests adjust the
 * record, the hooks or the scene port, call StartStage to enable the system, and step on with
 * Frame. Results are read from the world through Single and from the lists RecordingHooks keeps.
 * The scene port and the hooks each hold a stage number of their own, both starting at 1.
 */
#pragma once
// A small table set and player data on private temporary files, an entity world with the player-data
// system, a resource singleton whose templates and tickets stand in for the baked ones, and scene
// hooks that record what the system asks of the HUD, the player object and the game flow.
#include <gtest/gtest.h>
#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/Application.h"
#include "game/common/GameTestSupport.h"
#include "game/common/RecordingPorts.h"
#include "game/common/SceneSetup.h"
#include "game/common/WorldSetup.h"
#include "engine/core/Clock.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/ecs/LocalTransform.h"
#include "engine/ecs/Prefab.h"
#include "engine/ecs/World.h"
#include "engine/io/SaveFile.h"
#include "playerdata/PlayerSaveStore.h"
#include "framework/GameTuningConstants.h"
#include "playerdata/GameDataManager.h"
#include "tables/TableFile.h"
#include "tables/TableSet.h"
#include "world/PlayerDataManageSystemBase.h"
#include "world/PlayerDataSceneHooks.h"
#include "world/ReqOnReloadPlayerBuffer.h"
#include "world/ReqRewardDropBoxSpawningBuffer.h"
#include "world/ResourceCompData.h"

namespace world_test {

// Calls go into one list per kind, so order can be checked within a list but not between two of
// them. The query methods answer from public fields that a test may change between frames.
struct RecordingHooks : PlayerDataSceneHooks {
    struct Exp {
        int Level;
        float Ratio;
        bool WithLevelUp;
        bool Immediate;
    };
    std::vector<std::pair<float, bool>> HpCalls;
    std::vector<Exp> ExpCalls;
    std::vector<float> AtkRangeCalls;
    int HealFxCount = 0;
    std::vector<std::pair<bool, PlayerCompData>> StageEnds;
    bool PlayerUnitExists = true;
    engine::float3 NavPoint{15.0f, 0.0f, 0.0f};
    std::vector<std::pair<float, float>> RingCalls;
    int StageIndex = 1;  // the main manager's stage
    // Held by value and filled by SetUp from table row 1. Changing StageIndex does not change this
    // row, so a test that moves to another stage has to set both.
    Ostra79::TableStage Stage;

    void SetPlayerHp(float ratio, bool animate) override { HpCalls.emplace_back(ratio, animate); }
    void SetPlayerExp(int level, float ratio, bool withLevelUp, bool immediate) override {
        ExpCalls.push_back({level, ratio, withLevelUp, immediate});
    }
    bool HasPlayerUnit() override { return PlayerUnitExists; }
    void SetAtkRangeFx(float range) override { AtkRangeCalls.push_back(range); }
    void PlayHealFx() override { ++HealFxCount; }
    // The player data is stored as a copy, so it keeps the values from the moment the stage ended
    // even if the component changes or the world goes away.
    void OnStageEnd(bool success, const PlayerCompData& player) override { StageEnds.emplace_back(success, player); }
    int CurrStage() override { return StageIndex; }
    // The pointer is to the member, so it is never null and later edits to Stage show through it.
    const Ostra79::TableStage* CurrStageData() override { return &Stage; }
    // Nothing here is random: the limits are only recorded and the answer is the centre plus
    // NavPoint. A centre of (4, 0, -2) gives (19, 0, -2) with the default offset, whatever ring
    // was asked for.
    engine::float3 GetRandomNavPointInRing(const engine::float3& centre, float minimum, float maximum) override {
        RingCalls.emplace_back(minimum, maximum);
        return centre + NavPoint;
    }
};

using game_test::Put;


inline Ostra79::TableSet MakeStageTables() {
    Ostra79::TableSet set;
    game_test::PutSaveKeyRows(set);
    Ostra79::TableConfig config;
    config.CONFIG_INDEX = 1;
    config.MAX_LV_WEAPON = "10/20/30";
    config.MAX_LV_EQUIPMENT = "5/10/15/20";
    config.MAX_LV_SKILL_HP_RECOVER = 0.3f;
    config.DROP_COLLECT_DIST = 2.0f;
    config.DOT_DAMAGE_INTERVAL = 0.5f;
    config.ELEC_DOT_DAMAGE_RATE = 0.3f;
    config.FLAME_DOT_DAMAGE_RATE = 0.2f;
    Put(set, config);

    Ostra79::TableStage stage;
    stage.STAGE_INDEX = 1;
    stage.GOLD_VAR = 1.25f;
    stage.EXP_S = 1.0f;
    stage.EXP_M = 5.0f;
    stage.SPAWN_PERIOD_LIST = "3";
    Put(set, stage);

    // Level 2 needs 40, less than the 100 of level 1, so the thresholds do not rise steadily. A
    // single gain of 150 at level 1 is more than the first two steps together (140).
    const float levelExp[] = {100, 40, 200, 300, 400, 500, 600, 700, 800, 900};
    for (int level = 1; level <= 10; ++level) {
        Ostra79::TableLevel row;
        row.LEVEL_INDEX = level;
        row.EXP_FOR_LVUP = levelExp[level - 1];
        Put(set, row);
    }

    Ostra79::TablePlayer player;
    player.PLAYER_INDEX = 1;
    player.INV_TIME = 0.5f;
    player.ATK = 20;
    player.HP = 100;
    player.SPEED = 5;
    player.CRI = 1.5f;
    player.CRI_RATE = 0.1f;
    player.RECOVERY = 0.02f;
    player.STATUS_EFF = 0.1f;
    player.RESIST_STATUS_EFF = 0.25f;
    player.MELEE_ATK_BONUS = 0.2f;
    player.RANGE_ATK_BONUS = 0.3f;
    Put(set, player);

    // The index is built from the type: type 4 gives 100000 + 4000 + 1 = 104001. Only level 1 rows
    // exist, and apart from type, capacity and reload time the weapons share their numbers.
    auto weapon = [&](int type, int capacity, float reload) {
        Ostra79::TableWeapon w;
        w.WEAPON_INDEX = 100000 + type * 1000 + 1;
        w.WEAPON_TYPE = type;
        w.IS_TARGETING = 1;
        w.CONN_TYPE = 0;
        w.LEVEL = 1;
        w.ATK = 10;
        w.ATK_RANGE = 8;
        w.ATK_DIST = 12;
        w.ATK_DELAY = 0.5f;
        w.BULLET_CAPACITY = capacity;
        w.RELOAD_TIME = reload;
        w.BULLET_SPEED = 20;
        w.BULLET_SCALE = 1;
        w.HITBOX_RADIUS = 0.3f;
        w.FIRE_RANGE = 1;
        Put(set, w);
    };
    weapon(1, 12, 1.5f);  // Pistol
    // The katana differs from the other two with a negative capacity and a zero reload time.
    weapon(2, -1, 0.0f);  // Katana
    weapon(4, 6, 2.0f);   // Shotgun

    // Weapon skills of those three, tiers 1..3, levels 1..5.
    for (int type : {1, 2, 4}) {
        for (int tier = 1; tier <= 3; ++tier) {
            for (int level = 1; level <= 5; ++level) {
                Ostra79::TableWeaponSkill ws;
                // Type, tier and level each take their own digits, so no two rows collide: type 4,
                // tier 2, level 3 gives 104203.
                ws.WEAPON_SKILL_INDEX = 100000 + type * 1000 + tier * 100 + level;
                ws.WEAPON_TYPE = type;
                ws.SKILL_GRADE = tier;
                ws.SKILL_LEVEL = level;
                ws.CONN_TYPE = game_test::LevelConnType(level);
                const std::string l = std::to_string(level);
                // The level becomes the decimal digit, so level 3 gives "1/1.3" here and
                // "2/0.5/1.3" in tier 2. This works because levels stay below 10. Rows matched by
                // none of the three conditions keep the default SKILL_VALUE.
                if (type == 4 && tier == 1) ws.SKILL_VALUE = "1/1." + l;      // shotgun: AtkRate 1.L
                if (type == 4 && tier == 2) ws.SKILL_VALUE = "2/0.5/1." + l;  // shotgun: flame scale 1.L
                if (type == 2 && tier == 2) ws.SKILL_VALUE = "1.2/0.9";
                Put(set, ws);
            }
        }
    }
    game_test::PutActiveSkillLevels(set, [](Ostra79::TableActiveSkill& as, int kind, int) {
        as.COOLTIME = 5.0f;
        as.DURATION = 4.0f;
        as.SKILL_VALUE = kind == 4 ? "3" : "";
    });
    game_test::PutPassiveSkillLevels(set, [](Ostra79::TablePassiveSkill& ps, int kind, int level) {
        // Values grow linearly with level: at level 3, kind 4 gets 1.5 and the other kinds 0.3.
        ps.SKILL_VALUE = (kind == 4 ? 0.5f : 0.1f) * static_cast<float>(level);
    });

    auto pet = [&](int index, int atk, int mag, int ult, int revive) {
        Ostra79::TablePet p;
        p.PET_INDEX = index;
        p.NEAR_DIST = 3.0f;
        p.ATK_SKILL_IDX = atk;
        p.MAG_SKILL_IDX = mag;
        p.ULT_SKILL_IDX = ult;
        p.REVIVE_SKILL_IDX = revive;
        Put(set, p);
    };
    pet(1, 101001, 102001, 103001, 104001);
    // The second pet has 0 as its revive skill, and no pet skill row has that index, so the two
    // pets cover both cases.
    pet(2, 101002, 102002, 103002, 0);
    auto petSkill = [&](int index, float cool, float range, float duration, const char* value) {
        Ostra79::TablePetSkill s;
        s.PET_SKILL_INDEX = index;
        s.COOLTIME = cool;
        s.ATK_RANGE = range;
        s.ATK_DURATION = duration;
        s.ATK_DIST = 8.0f;
        s.BULLET_SPEED = 10.0f;
        s.BULLET_SCALE = 2.0f;
        s.HITBOX_RADIUS = 1.5f;
        s.SKILL_VALUE = value;
        Put(set, s);
    };
    // Some of these numbers equal weapon indices, such as 101001 and 104001. They are rows of a
    // different type, so the numbers must be read together with their table.
    petSkill(101001, 3, 6, 1, "1/2/3");
    petSkill(101002, 3, 6, 1, "2");
    petSkill(102001, 5, 4, 2, "");
    // The negative range and the non-numeric value set this row apart from the other pet skills.
    petSkill(102002, 30, -1, 5, "ignored");
    petSkill(103001, 20, 10, 0, "3");
    petSkill(103002, 25, 10, 0, "");
    petSkill(104001, 0, 0, 0, "0.5/2");

    Ostra79::TableItem gold;
    gold.ITEM_INDEX = 501;
    gold.ITEM_TYPE = 1;
    gold.ITEM_COUNT = 10;
    Put(set, gold);
    return set;
}

// Player data, main manager and an entity world with the player-data system, created disabled.
class PlayerDataStageTest : public ::testing::Test {
protected:
    // A power of two is exact in binary floating point, so frame times add up without rounding: 64
    // frames are exactly one second, and the pistol's 1.5 s reload is 96 frames.
    static constexpr float Dt = 1.0f / 64.0f;

    void SetUp() override {
        game_test::SceneSetupOptions options;
        options.FolderPrefix = "ostra79_world_";
        sceneSetup_.Open(options);
        dir_ = sceneSetup_.Dir();
        // The tables must be on disk before the manager is created and loads. A fatal failure here
        // leaves SetUp at once, with world_ still null; gtest runs TearDown all the same, and
        // resetting a null pointer is harmless.
        ASSERT_NO_FATAL_FAILURE(game_test::SceneSetup::WriteTables(MakeStageTables()));

        engine::Scene::Clear();
        data_ = engine::Scene::CreateGameObject("GameDataManager")->AddComponent<GameDataManager>();
        data_->LoadAllSavedData();
        scene_->HasStageChoice = true;  // the main manager's stage 1
        scene_->Stage = 1;
        scene_->Difficulty = 1;

        world_ = std::make_unique<engine::World>();
        system_ = &world_->CreateSystem<PlayerDataManageSystemBase>(engine::SystemSlot::Default);
        hooks_ = std::make_shared<RecordingHooks>();
        // Needs the manager to have loaded its tables, as the row comes from there. It is copied,
        // so a test can edit the hooks' stage without touching the manager's.
        hooks_->Stage = *data_->GetStageRow(1);
        system_->SceneHooks = hooks_;
        MakeResource();
    }

    void TearDown() override {
        // The world goes first, so its systems are destroyed while the scene objects still exist.
        // After this system_ dangles, and data_ must not be used once the scene is cleared.
        world_.reset();
        engine::Scene::Clear();
        sceneSetup_.Close();
    }

    engine::EntityManager& Em() { return world_->GetEntityManager(); }

    engine::Entity Template() { return game_test::WorldSetup::MakeTemplate(Em(), false); }

    template <class Buffer>
    engine::Entity Ticket() {
        return game_test::WorldSetup::MakeTicket<Buffer>(Em());
    }

    // What the bake and the dispatcher's first update leave: templates and tickets.
    void MakeResource() {
        ResourceCompData r;
        r.EntResDotsPhysics = Template();
        r.EntResDotsPlayer = Template();
        r.EntResHitbox_Capsule = Template();
        r.EntResHitbox_Capsule_Test_Ally = Template();
        r.EntResHitbox_Item_Collector = Template();
        r.EntResHitbox_Item_Collector_Pet = Template();
        r.EntReq_PlayShotAnim = Em().CreateEntity();
        r.EntReq_RewardDropBox_Spawning = Ticket<ReqRewardDropBoxSpawningBuffer>();
        r.EntReq_OnReloadPlayer = Ticket<ReqOnReloadPlayerBuffer>();
        r.EntTransformCache = Em().CreateEntity();
        resource_ = game_test::WorldSetup::AddResource(Em(), r);
        // Taken last, so the templates, tickets and the resource entity are part of the base. A
        // test can subtract it from a later count to see what a stage added or left behind.
        baseEntityCount_ = Em().EntityCount();
    }

    void Frame(int count = 1) {
        for (int i = 0; i < count; ++i) world_->Update(Dt, 0);
    }

    // Enabled, and the frame after, when the stage's components exist.
    void StartStage() {
        system_->Enabled = true;
        Frame(2);
    }

    template <class C>
    C Single() {
        // EXPECT is used because gtest's ASSERT macros cannot appear in a function that returns a
        // value. A missing singleton therefore marks the test failed but lets it run on. The
        // result is a copy, so changing it does not alter the world.
        C c{};
        EXPECT_TRUE(Em().TryGetSingleton<C>(c)) << typeid(C).name();
        return c;
    }

    // A record as a capture in the middle of stage 1 leaves it.
    std::shared_ptr<StageRunRecord> ValidRecord() {
        // Each call builds a new record, so a test can spoil one field without affecting others.
        // Stage and difficulty match what SetUp puts in scene_, level 7 has a table row asking for
        // 500 exp, and 80 HP is below the table's 100.
        auto r = std::make_shared<StageRunRecord>();
        r->StageIndex = 1;
        r->Difficulty = 1;
        r->SpawnPeriodIndex = 3;
        r->PlayerPosition = {4.0f, 0.0f, -2.0f};
        r->PlayerLevel = 7;
        r->PlayerExp = 30.0f;
        r->PlayerHp = 80.0f;
        r->KillCount = 12;
        r->GainGold = 55;
        r->GainGem = 3;
        r->GainChip = 1;
        r->PetUltimateGauge = 12.5f;
        r->PetRevivalLeft = 0;
        return r;
    }

    // Usable only after SetUp has created data_.
    std::string BattleKey() const { return data_->GetSaveKey(SaveKeyType::BATTLE_DATA); }

    game_test::SceneSetup sceneSetup_;
    std::filesystem::path dir_;
    // Must be declared before scenePort_, which is initialised from it. Members are destroyed in
    // reverse order, so the port is also released before this reference to the scene.
    std::shared_ptr<game_test::RecordingPlayerDataScene> scene_ =
        std::make_shared<game_test::RecordingPlayerDataScene>();
    game_test::ScopedPort<PlayerDataScenePort> scenePort_{scene_};
    GameDataManager* data_ = nullptr;
    std::unique_ptr<engine::World> world_;
    PlayerDataManageSystemBase* system_ = nullptr;
    std::shared_ptr<RecordingHooks> hooks_;
    engine::Entity resource_;
    int baseEntityCount_ = 0;
};

}  // namespace world_test
