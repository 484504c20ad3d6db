#pragma once
// An entity world with the baked entity scene and the request dispatcher, a small table set in a
// private temporary folder with the player data manager on it, a recording scene side, and helpers
// to append requests through the begin-simulation command buffer as a job's writer does.
#include <gtest/gtest.h>
#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <string>

#include "engine/core/Application.h"
#include "game/common/GameTestSupport.h"
#include "game/common/RecordingPorts.h"
#include "game/common/SceneSetup.h"
#include "game/common/WorldSetup.h"
#include "engine/core/Clock.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Resources.h"
#include "engine/core/Scene.h"
#include "engine/ecs/World.h"
#include "playerdata/GameDataManager.h"
#include "playerdata/PlayerDataEnums.h"
#include "tables/TableFile.h"
#include "tables/TableSet.h"
#include "world/DefaultWorld.h"
#include "world/EntityTemplateShapes.h"
#include "world/HitboxCompData.h"
#include "world/PlayerCompData.h"
#include "world/ReqOnDamageEnemyBuffer.h"
#include "world/ReqMonoTicketSystemBase.h"
#include "world/ResourceCompData.h"
#include "world/ResourceEntityScene.h"
#include "RecordingSceneSink.h"

namespace world_test {

using game_test::Put;

// Items: 1 gold 10, 2 gold 5, 3 large potion, 4 gem 2, 5 chip 3, 6 small potion.
// Rewards: 1 = gold 10 + gold 5 + large potion (fixed), 2 = a premium box of gem, chip and a small
// potion, 3 = a row that rolls nothing.
inline Ostra79::TableSet MakeWorldTables() {
    Ostra79::TableSet set;
    // Save keys: distinct texts; patterns get their places.
    for (int v = 1; v < SaveKeyTypeCount; ++v) {
        Ostra79::TableSaveKey row;
        row.SAVE_KEY_INDEX = v;
        const bool pattern = v >= static_cast<int>(SaveKeyType::FMT_MISSION) && v <= static_cast<int>(SaveKeyType::FMT_RECOMMPACK);
        row.KEY = "KEY" + std::to_string(v) + (v == static_cast<int>(SaveKeyType::FMT_STAGE_RECORD) ? "_{0}_{1}" : pattern ? "_{0}" : "");
        Put(set, row);
    }
    Ostra79::TableConfig config;
    config.CONFIG_INDEX = 1;
    config.HP_POSION_S_RECOVERY = 0.1f;
    config.HP_POSION_L_RECOVERY = 0.3f;
    Put(set, config);
    game_test::PutItem(set, 1, 1, 10);
    game_test::PutItem(set, 2, 1, 5);
    game_test::PutItem(set, 3, 5, 1);
    game_test::PutItem(set, 4, 2, 2);
    game_test::PutItem(set, 5, 3, 3);
    game_test::PutItem(set, 6, 4, 1);
    Put(set, game_test::RewardRow(1, 1, 1, "1/2/3"));
    Put(set, game_test::RewardRow(2, 1, 2, "4/5/6"));
    Put(set, game_test::RewardRow(3, 1, 1, ""));
    return set;
}

// The template shapes of the source tree's settings file.
inline std::string TemplateShapesSource() { return game_test::SceneSetup::TemplateShapesSource(); }
inline EntityTemplateShapes SourceTemplateShapes() {
    std::string error;
    auto shapes = EntityTemplateShapes::ReadFile(TemplateShapesSource(), ResourceEntityScene::ShapeNames(), error);
    EXPECT_TRUE(shapes.has_value()) << error;
    return shapes.value_or(EntityTemplateShapes{});
}

class WorldTest : public ::testing::Test {
protected:
    void SetUp() override {
        game_test::SceneSetupOptions options;
        options.FolderPrefix = "ostra79_world_";
        // The real template shapes, found the way the game finds them: in the resources' config folder.
        options.TemplateShapes = true;
        options.English = false;
        options.NoDeviceGraphics = false;
        sceneSetup_.Open(options);
        dir_ = sceneSetup_.Dir();
        ASSERT_NO_FATAL_FAILURE(game_test::SceneSetup::WriteTables(MakeWorldTables()));
        data_ = engine::Scene::CreateGameObject("GameDataManager")->AddComponent<GameDataManager>();

        world_.SetWorkerCount(1);
        DefaultWorld::Set(&world_);
        dispatcher_ = &world_.CreateSystemAt<ReqMonoTicketSystemBase>(engine::SystemSlot::Default,
                                                                       engine::GroupPosition::Tail);
    }

    void TearDown() override {
        DefaultWorld::Set(nullptr);
        engine::Scene::Clear();
        engine::Resources::Clear();
        sceneSetup_.Close();
    }

    engine::EntityManager& Em() { return world_.GetEntityManager(); }

    static EntityTemplateShapes Shapes() { return SourceTemplateShapes(); }

    // Bakes the entity scene and runs one frame, so the tickets exist.
    void LoadScene(bool drawHitbox = false) {
        resource_ = ResourceEntityScene::Load(world_, drawHitbox);
        ASSERT_FALSE(resource_.IsNull());
        Frame();
    }
    void Frame() { world_.Update(1.0f / 64.0f, 1); }

    ResourceCompData Res() { return Em().GetSingleton<ResourceCompData>(); }

    // Appends a record to its kind's ticket through the begin-simulation buffer: it lands at the
    // start of the next frame.
    template <class Rec>
    void Request(MonoRequestType kind, const Rec& record) {
        world_.BeginSimulationCommandBuffers().CreateCommandBuffer().AppendToBuffer(Res().GetReqTicket(kind), record);
    }

    template <class Rec>
    int Pending(MonoRequestType kind) {
        return Em().GetBuffer<Rec>(Res().GetReqTicket(kind)).Length();
    }

    // The player component with that HP out of 100, made when there is none.
    void SetPlayerHp(float hp) {
        PlayerCompData player;
        player.Hp = hp;
        player.MaxHp = 100.0f;
        if (!Em().HasSingleton<PlayerCompData>()) Em().AddComponent(Em().CreateEntity(), player);
        Em().SetSingleton(player);
    }

    // A hit of 12 at (1, 2, 3) on an enemy of the tier, bound to that entity index.
    static ReqOnDamageEnemyBuffer EnemyHit(EnemyGrade tier, int index, float ratio, bool death, bool show) {
        ReqOnDamageEnemyBuffer r;
        r.Damage = 12.0f;
        r.PosDamage = {1.0f, 2.0f, 3.0f};
        r.Tier = tier;
        r.EnemyEntityIdx = index;
        r.HpRatio = ratio;
        r.WithDeath = death;
        r.IsShowDamage = show;
        return r;
    }

    template <class T>
    std::vector<T> All() {
        return Em().Query<T>().template ToComponentDataArray<T>();
    }
    // The hit boxes made so far, in the order they were made.
    std::vector<HitboxCompData> Hitboxes() { return game_test::WorldSetup::HitboxesInOrder(Em()); }
    // The requests of a kind waiting on their ticket (no frame ran the dispatcher since).
    template <class Rec>
    std::vector<Rec> Requests(MonoRequestType kind) {
        return game_test::WorldSetup::Requests<Rec>(Em(), Res().GetReqTicket(kind));
    }
    template <class Rec>
    void ClearRequests(MonoRequestType kind) {
        game_test::WorldSetup::ClearRequests<Rec>(Em(), Res().GetReqTicket(kind));
    }

    game_test::SceneSetup sceneSetup_;
    std::filesystem::path dir_;
    std::shared_ptr<RecordingSceneSink> sink_ = std::make_shared<RecordingSceneSink>();
    game_test::ScopedPort<SceneRequestSink> sinkPort_{sink_};
    GameDataManager* data_ = nullptr;
    engine::World world_;
    ReqMonoTicketSystemBase* dispatcher_ = nullptr;
    engine::Entity resource_;
};

}  // namespace world_test
