// The boss arena holds the player: a move from inside it to outside is refused, a move into it or
// outside it goes, and without a shown arena every move goes. Edges count as inside.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/NavMesh.h"
#include "engine/core/Resources.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/ui/Canvas.h"
#include "flow/GameMainManager.h"
#include "flow/GameStageManager.h"
#include "flow/GameUIManager.h"
#include "game/world/WorldTestFixture.h"
#include "ui/hud/UIPanel_InGame.h"
#include "units/PlayerUnit.h"
#include "units/PlayerUnitTemplate.h"

namespace {

// A power of two is exact in a float, so 64 ticks add up to one second without rounding drift.
constexpr float Dt = 1.0f / 64.0f;

class BossArenaMoveTest : public world_test::WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        Ostra79::TablePlayer row;
        row.PLAYER_INDEX = 1;
        row.SPEED = 4.0f;
        row.INV_TIME = 0.5f;
        // This key, PLAYER_INDEX and the 1 given to PathOf below mean the same player and must
        // change together.
        data_->TablePlayer.Add(1, row);
        data_->EquippedWeapon = static_cast<int>(WeaponType::Pistol);
        // The walkable area is a flat square from -50 to 50 on x and z, and the query succeeds for
        // every point. The arena edges lie far inside it, so a unit that stops near x = 13 was
        // stopped by the arena and not by the edge of the ground.
        engine::NavMesh::SetWalkableQuery([](const engine::float3& p, engine::float3& nearest) {
            nearest = {std::clamp(p.x, -50.0f, 50.0f), 0.0f, std::clamp(p.z, -50.0f, 50.0f)};
            return true;
        });
        engine::Scene::CreateGameObject("Main")->AddComponent<GameMainManager>();
        auto* ui = engine::Scene::CreateGameObject("UI")->AddComponent<GameUIManager>();
        engine::Canvas* canvas = engine::Canvas::Create("Canvas");
        ui->PnInGame = engine::Scene::CreateGameObject("InGame", canvas->transform())->AddComponent<UIPanel_InGame>();
        stage_ = engine::Scene::CreateGameObject("Stage")->AddComponent<GameStageManager>();
        engine::GameObject* arena = engine::Scene::CreateGameObject("BossArea");
        arena->transform()->SetPosition({10.0f, 0.0f, 0.0f});
        arena->transform()->SetLocalScale({6.0f, 1.0f, 40.0f});  // x 7..13, z -20..20
        stage_->TransBossArea = arena->transform();
        PlayerUnitTemplate::RegisterAll();
        engine::GameObject* go = engine::Scene::Instantiate(engine::Resources::Load(PlayerUnitTemplate::PathOf(1)));
        unit_ = go->GetComponent<PlayerUnit>();
        engine::Engine::Instance().Tick(Dt);
    }
    void TearDown() override {
        // The query is set through a static call and would otherwise outlast this test.
        engine::NavMesh::Reset();
        WorldTest::TearDown();
    }
    // Moves the unit along dir for the given number of frames.
    void Walk(const engine::float3& dir, int frames) {
        // The move is given anew before each tick, so the walk lasts frames / 64 seconds.
        for (int i = 0; i < frames; ++i) {
            unit_->Move(dir);
            engine::Engine::Instance().Tick(Dt);
        }
    }

    GameStageManager* stage_ = nullptr;
    PlayerUnit* unit_ = nullptr;
};

TEST_F(BossArenaMoveTest, TheArenaContainsItsEdgesAndNothingBeyond) {
    struct Case {
        float x, z;
        bool inside;
    };
    // Two corners stand for the edges, and the points at 6.99 and 20.01 lie just past them. The y
    // of 5 is far above the arena's height of 1, so the check must go by x and z alone.
    const Case cases[] = {{10, 0, true},      {7, -20, true},      {13, 20, true},
                          {6.99f, 0, false}, {10, 20.01f, false}, {0, 0, false}};
    for (const Case& c : cases) EXPECT_EQ(stage_->IsInsideBossArea(c.x, 5.0f, c.z), c.inside) << c.x << "," << c.z;
    stage_->TransBossArea->gameObject()->SetActive(false);
    EXPECT_TRUE(stage_->IsInsideBossArea(0, 0, 0)) << "no arena shown: everywhere counts as inside";
}

TEST_F(BossArenaMoveTest, AMoveOutOfTheArenaIsRefusedAndAMoveIntoItGoes) {
    // The start is half a unit from the edge at 13, and one second at speed 4 is long enough to
    // cross it if nothing refuses the move.
    unit_->ResetUnit({12.5f, 0.0f, 0.0f});
    Walk({1.0f, 0.0f, 0.0f}, 64);  // towards the far edge and beyond
    EXPECT_TRUE(stage_->IsInsideBossArea(unit_->GetPosition().x, 0.0f, unit_->GetPosition().z))
        << unit_->GetPosition().x << " " << unit_->GetPosition().z;
    // The small margin allows for float rounding at the edge.
    EXPECT_LE(unit_->GetPosition().x, 13.0f + 1e-4f);

    // From x = 3 the walk has to gain more than 4 of its 8 units along x to pass the near edge at
    // 7. Even a walk straight along x would end at 11, short of the far edge.
    unit_->ResetUnit({3.0f, 0.0f, 0.0f});
    Walk({1.0f, 0.0f, 0.0f}, 128);  // 2 s at 4 units a second, partly along x: into the arena
    EXPECT_TRUE(stage_->IsInsideBossArea(unit_->GetPosition().x, 0.0f, unit_->GetPosition().z));
    EXPECT_GT(unit_->GetPosition().x, 7.0f);

    // Start, direction and duration are those of the first walk, so the hidden arena is the only
    // difference. Ending past 14 puts the unit clearly beyond the old edge.
    stage_->TransBossArea->gameObject()->SetActive(false);
    unit_->ResetUnit({12.5f, 0.0f, 0.0f});
    Walk({1.0f, 0.0f, 0.0f}, 64);
    EXPECT_GT(unit_->GetPosition().x, 14.0f) << "without the arena the unit walks on";
}

}  // namespace
