// The camera manager: following the player unit, the zoom by enemy count, the weather of Hard
// stages and the fixed camera.
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Camera.h"
#include "flow/GameCameraManager.h"
#include "flow/GameMainManager.h"
#include "playerdata/GameDataManager.h"
#include "units/PlayerUnit.h"

namespace {

// Tests the camera manager on a bare scene: one object carries the camera and the manager, and
// each test adds the player or the data manager if it needs one. Time moves only through Tick, so
// the eased positions can be worked out exactly and the zoom can be looked at halfway. The tween
// manager is installed before anything else because the zoom runs as a tween.
class GameCameraManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Engine::Instance().ResetState();
        engine::TweenManager::Install();
        engine::GameObject* go = engine::Scene::CreateGameObject("Main Camera");
        camera_ = go->AddComponent<engine::Camera>();
        // 45 degrees is the near view throughout: the zoom returns to it for a small crowd, and so
        // does ResetFieldOfView.
        camera_->SetFieldOfView(45.0f);
        cam_ = go->AddComponent<GameCameraManager>();
    }
    void TearDown() override { engine::Engine::Instance().ResetState(); }

    // The camera manager finds its target through the main manager's CurrPlayer, so both are
    // created here. Each call makes another main manager; call it once per test.
    PlayerUnit* PlacePlayer(engine::float3 at) {
        auto* main = engine::Scene::CreateGameObject("Main")->AddComponent<GameMainManager>();
        engine::GameObject* unit = engine::Scene::CreateGameObject("PlayerUnit");
        unit->transform()->SetPosition(at);
        main->CurrPlayer = unit->AddComponent<PlayerUnit>();
        return main->CurrPlayer;
    }
    static void Tick(float dt, int frames = 1) {
        for (int i = 0; i < frames; ++i) engine::Engine::Instance().Tick(dt);
    }

    engine::Camera* camera_ = nullptr;
    GameCameraManager* cam_ = nullptr;
};

TEST_F(GameCameraManagerTest, TakesTheCameraOnItsObjectWithTheDefaults) {
    EXPECT_EQ(cam_->GetCamera(), camera_);
    EXPECT_TRUE(cam_->IsFollowCam);
    EXPECT_EQ(cam_->CamFollowSpeed, 3.0f);
    EXPECT_EQ(cam_->CamFollowPos, engine::float3(4.0f, 20.0f, -4.6f));
    EXPECT_EQ(cam_->GetTargetUnit(), nullptr);
    EXPECT_EQ(cam_->GetTargetTransform(), nullptr);
}

TEST_F(GameCameraManagerTest, FollowsWithEasingSnapsOnRequestAndHoldsWhilePaused) {
    PlacePlayer({10, 0, 10});
    cam_->FollowTarget(true);
    // The snap puts the camera at the player's position plus the follow offset: 10 + 4, 0 + 20 and
    // 10 - 4.6.
    EXPECT_EQ(camera_->transform()->position(), engine::float3(14.0f, 20.0f, 5.4f));
    cam_->GetTargetTransform()->SetPosition({20, 0, 10});
    Tick(0.125f);  // 3 x 0.125 of the way
    // The goal is now x = 20 + 4 = 24, which is 10 away from 14; 0.375 of that is 3.75, giving
    // 17.75.
    EXPECT_NEAR(camera_->transform()->position().x, 14.0f + 10.0f * 0.375f, 1e-4f);
    engine::Time::SetTimeScale(0.0f);
    Tick(0.125f, 4);
    EXPECT_NEAR(camera_->transform()->position().x, 17.75f, 1e-4f);  // scaled time stands still
    engine::Time::SetTimeScale(1.0f);
    Tick(0.5f);  // t clamped to 1: there at once
    EXPECT_EQ(camera_->transform()->position(), engine::float3(24.0f, 20.0f, 5.4f));
}

TEST_F(GameCameraManagerTest, AFixedCameraKeepsItsPlace) {
    PlacePlayer({10, 0, 10});
    cam_->SetFixedCamera(false, {1, 30, 2});
    EXPECT_EQ(camera_->transform()->position(), engine::float3(1, 30, 2));
    Tick(0.5f, 3);
    // Even a request to snap leaves a fixed camera where it is.
    cam_->FollowTarget(true);
    EXPECT_EQ(camera_->transform()->position(), engine::float3(1, 30, 2));
    // Switching the follow back on does not use the position passed along: the camera goes to the
    // player plus the offset, not to the origin. The 0.5 s step covers the whole way, since 3 x
    // 0.5 is over 1.
    cam_->SetFixedCamera(true, {0, 0, 0});
    Tick(0.5f);
    EXPECT_EQ(camera_->transform()->position(), engine::float3(14.0f, 20.0f, 5.4f));
}

TEST_F(GameCameraManagerTest, ACrowdOf110WidensTheViewOverTheTweenAnd109KeepsItNear) {
    // 109 is just under the crowd limit and the view is already near, so no tween starts; one more
    // enemy starts it.
    cam_->ZoomTo(109);
    EXPECT_FALSE(cam_->IsZooming());
    EXPECT_EQ(cam_->GetFieldOfView(), 45.0f);
    cam_->ZoomTo(110);
    ASSERT_TRUE(cam_->IsZooming());
    Tick(0.5f);
    cam_->ZoomTo(5);  // during the tween: dropped
    // After 0.5 s the view has opened by less than half of the 10 degrees between 45 and 55.
    const float early = cam_->GetFieldOfView();
    EXPECT_GT(early, 45.0f);
    EXPECT_LT(early, 50.0f);
    Tick(0.5f, 8);  // 4.5 s in all
    EXPECT_FALSE(cam_->IsZooming());
    EXPECT_FLOAT_EQ(cam_->GetFieldOfView(), 55.0f);
    cam_->ZoomTo(109);  // and back once the tween is over
    Tick(0.5f, 9);
    EXPECT_FLOAT_EQ(cam_->GetFieldOfView(), 45.0f);
    // No tick runs between these calls and the check, so the reset has to take effect at once and
    // not through a tween.
    cam_->SetFieldOfView(52.0f);
    cam_->ResetFieldOfView();
    EXPECT_EQ(cam_->GetFieldOfView(), 45.0f);
}

TEST_F(GameCameraManagerTest, ZoomWithoutACameraDoesNothing) {
    cam_->SetCamera(nullptr);
    // 500 is far over the limit and would start a zoom if there were a camera. The old camera is
    // still on its object, so its field of view can be read to show that nothing touched it.
    cam_->ZoomTo(500);
    EXPECT_FALSE(cam_->IsZooming());
    cam_->FollowTarget(true);
    cam_->ResetFieldOfView();
    EXPECT_EQ(camera_->fieldOfView(), 45.0f);
}

TEST_F(GameCameraManagerTest, WeatherFollowsTheThemeOfHardStagesOnly) {
    auto* data = engine::Scene::CreateGameObject("Data")->AddComponent<GameDataManager>();
    Ostra79::TableStage rainy;
    rainy.STAGE_INDEX = 903;  // beyond the stages of the game's own tables
    rainy.STAGE_THEME = 2;
    data->TableStage.Add(rainy.STAGE_INDEX, rainy);
    // Copied from the rainy row so that just the index and the theme differ between the two
    // stages.
    Ostra79::TableStage snowy = rainy;
    snowy.STAGE_INDEX = 904;
    snowy.STAGE_THEME = 4;
    data->TableStage.Add(snowy.STAGE_INDEX, snowy);
    engine::GameObject* fx[4];
    const char* names[] = {"Rain", "Sandstorm", "Snow", "Sanddust"};
    for (int i = 0; i < 4; ++i) fx[i] = engine::Scene::CreateGameObject(names[i]);
    cam_->GoEnvFx_Rain = fx[0];
    cam_->GoEnvFx_Sandstorm = fx[1];
    cam_->GoEnvFx_Snow = fx[2];
    cam_->GoEnvFx_Sanddust = fx[3];
    // One digit per effect in the order rain, sandstorm, snow, sanddust; "0010" means that snow
    // alone is shown.
    auto shown = [&] {
        std::string s;
        for (engine::GameObject* f : fx) s += f->activeSelf() ? '1' : '0';
        return s;
    };
    cam_->SetWeatherEffects(903, true);
    EXPECT_EQ(shown(), "1000");
    // The same rainy stage without the Hard flag also has to switch off the rain left on by the
    // call before.
    cam_->SetWeatherEffects(903, false);
    EXPECT_EQ(shown(), "0000");
    cam_->SetWeatherEffects(904, true);
    EXPECT_EQ(shown(), "0010");
    // Snow is still on from the previous call, so a stage without a row must hide the effects and
    // not merely leave them alone.
    cam_->SetWeatherEffects(977, true);  // no row
    EXPECT_EQ(shown(), "0000");
    cam_->GoEnvFx_Snow = nullptr;  // a missing effect is skipped
    cam_->SetWeatherEffects(904, true);
}

}  // namespace
