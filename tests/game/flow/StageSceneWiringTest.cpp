// What the game's own scene wires around a stage, on the game's tables: the end of a stage leaves
// nothing of it in the world even with creations in flight, the Supernova shakes the camera and the
// ice drone plays its states.
#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "HeadlessGameScene.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/ecs/World.h"
#include "engine/render/Animator.h"
#include "engine/tween/TweenManager.h"
#include "flow/DotsSystemManager.h"
#include "flow/GameMainManager.h"
#include "flow/GameStageManager.h"
#include "flow/GameUIManager.h"
#include "scene/GameScene.h"
#include "widgets/tween/OstraTweenShakePosition.h"
#include "world/DefaultWorld.h"
#include "world/DropBoxCompData.h"
#include "world/DropItemCompData.h"
#include "world/EnemyUnitCompData.h"
#include "world/HitboxCompData.h"
#include "world/ItemExpCompData.h"
#include "world/PlayerCompData.h"
#include "world/ReqFollowUnitActionBuffer.h"
#include "world/ResourceCompData.h"

namespace {

class StageSceneWiringTest : public HeadlessGameScene {
protected:
    StageSceneWiringTest() : HeadlessGameScene("ostra79_wiring_") {}

    static engine::EntityManager& Em() { return DefaultWorld::Get()->GetEntityManager(); }
    static DotsSystemManager* Dots() { return DotsSystemManager::Instance(); }
    template <class T>
    static int Count() {
        return Em().CreateEntityQuery(engine::QueryDesc().With<T>()).CalculateEntityCount();
    }
    static int Leftovers() {
        return Count<HitboxCompData>() + Count<ItemExpCompData>() + Count<DropItemCompData>() + Count<DropBoxCompData>();
    }
    // The lobby's start, until the first period runs.
    void StartStage() {
        GameUIManager::Instance()->OnClickGameStart();
        ASSERT_TRUE(RunUntil([] { return GameStageManager::Instance()->ElapsedPlayTime > 0.1f; }, 10.0f));
    }
};

// The stage's end disposes of what the world holds when the player-data system stops; what the
// rest of that frame makes (the player's last shot, the gems of enemies that die in it, the drops
// the dispatcher places) and what the requests then in flight make must go as well.
TEST_F(StageSceneWiringTest, NothingOfAStageOutlivesItsEndEvenWhatItsLastFrameMakes) {
    StartStage();
    ASSERT_TRUE(RunUntil([] { return Count<EnemyUnitCompData>() >= 5 && Count<HitboxCompData>() >= 1; }, 30.0f));
    ASSERT_TRUE(RunUntil([] { return Em().GetSingleton<PlayerCompData>().KillCnt >= 3; }, 30.0f));
    // Every enemy dies in the very frame the systems stop: their gems are made after the disposal.
    Em().CreateEntityQuery(engine::QueryDesc().With<EnemyUnitCompData>()).ForEach([](EnemyUnitCompData& e) { e.Hp = 0.0f; });
    GameMainManager::Instance()->CleanUpStage();
    engine::Engine::Instance().Tick(Dt);
    engine::Engine::Instance().Tick(Dt);
    for (int frame = 0; frame < 60; ++frame) {
        EXPECT_EQ(Count<HitboxCompData>(), 0) << frame;
        EXPECT_EQ(Count<ItemExpCompData>(), 0) << frame;
        EXPECT_EQ(Count<DropItemCompData>(), 0) << frame;
        EXPECT_EQ(Count<DropBoxCompData>(), 0) << frame;
        if (Leftovers() > 0) break;
        engine::Engine::Instance().Tick(Dt);
    }
    EXPECT_FALSE(Em().HasSingleton<PlayerCompData>());

    // The next stage starts from a clean field and plays as the first did.
    GameUIManager::Instance()->ChangeUIState(UIStateType::Lobby, false, nullptr);
    Seconds(1.0f);
    EXPECT_EQ(Leftovers(), 0);
    StartStage();
    EXPECT_EQ(Count<ItemExpCompData>(), 0);
    EXPECT_TRUE(RunUntil([] { return Em().GetSingleton<PlayerCompData>().KillCnt >= 1; }, 30.0f));
}

TEST_F(StageSceneWiringTest, TheSupernovaShakesTheCamera) {
    StartStage();
    Seconds(1.0f);
    engine::GameObject* camera = engine::Scene::Find("Main Camera");
    ASSERT_NE(camera, nullptr);
    auto* shake = camera->GetComponent<OstraTweenShakePosition>();
    ASSERT_NE(shake, nullptr);
    ASSERT_TRUE(Dots()->DctCamShake);
    const engine::float3 before = camera->transform()->position();
    Dots()->UsePetUltimate(103002);
    EXPECT_TRUE(engine::TweenManager::Main().IsTweening(shake->GetTweenId()));
    EXPECT_EQ(shake->StartPosition, before);
    float widest = 0.0f;
    for (int i = 0; i < 6; ++i) {
        engine::Engine::Instance().Tick(Dt);
        widest = std::max(widest, glm::length(camera->transform()->position() - before));
    }
    Shoot("supernova_camera_shake.png");
    EXPECT_GT(widest, 0.05f);
    EXPECT_LE(widest, GameScene::CamShakeStrength + 0.5f);  // a shake, not a jump
    Seconds(GameScene::CamShakeSeconds + 0.2f);
    EXPECT_FALSE(engine::TweenManager::Main().IsTweening(shake->GetTweenId()));
}

TEST_F(StageSceneWiringTest, TheIceDroneCheersWhenItsAirGunStops) {
    StartStage();
    engine::Animator* drone = Dots()->IceDroneAnimator;
    ASSERT_NE(drone, nullptr);
    const FollowUnitOnMono* unit = nullptr;
    for (const auto& u : Dots()->FollowUnitList) {
        if (u != nullptr && u->UnitType == FollowUnitType::IceDrone) unit = u.get();
    }
    ASSERT_NE(unit, nullptr);
    EXPECT_EQ(drone->gameObject(), unit->TransUnit->gameObject());
    EXPECT_TRUE(drone->IsInState("idle"));
    // As the ice drone's skill asks when its air gun stops: through the dispatcher to the bridge.
    const ResourceCompData res = Em().GetSingleton<ResourceCompData>();
    Em().GetBuffer<ReqFollowUnitActionBuffer>(res.GetReqTicket(MonoRequestType::FollowUnitAction))
        .Add(ReqFollowUnitActionBuffer{FollowUnitActionType::Deactive_IceDroneAirGun});
    engine::Engine::Instance().Tick(Dt);
    EXPECT_TRUE(drone->IsInState("happy"));
}

}  // namespace
