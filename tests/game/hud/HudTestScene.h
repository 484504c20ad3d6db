#pragma once
// The in-game screens on the real data: the game's table file, the player data on a private save,
// the managers the screens talk to, the UI canvas with the UI manager, the built HUD and result
// screen, and a lobby panel to return to. Frames run through the engine, so tweens, routines and
// scripted presses behave as in the game.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/core/Application.h"
#include "engine/core/Clock.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Text.h"
#include "flow/DotsSystemManager.h"
#include "flow/GameCameraManager.h"
#include "flow/GameMainManager.h"
#include "flow/GameSoundManager.h"
#include "flow/GameStageManager.h"
#include "flow/GameUIManager.h"
#include "flow/ResourceManager.h"
#include "flow/ScenePorts.h"
#include "game/common/EngineSceneSetup.h"
#include "game/common/GameTestSupport.h"
#include "playerdata/GameDataManager.h"
#include "ui/hud/HudScreens.h"
#include "ui/hud/UIPanel_InGame.h"
#include "ui/hud/UIPanel_Result.h"
#include "ui/lobby/UIPanel_Lobby.h"
#include "units/PlayerUnit.h"

namespace hud_test {

class HudTestScene : public ::testing::Test {
protected:
    static constexpr float Dt = 1.0f / 64.0f;

    void SetUp() override {
        game_test::EngineSceneOptions options;
        options.Scene.FolderPrefix = "ostra79_hud_";
        options.Scene.GameResources = true;
        options.Scene.RandomSeed = 2026;
        sceneSetup_.Open(options);
        dir_ = sceneSetup_.Dir();

        game_test::EngineSceneSetup::MakeScreenManagers(data_, main_, stage_, resources_);
        ASSERT_NE(data_->GetStageRow(1), nullptr) << "the game's table file is missing";
        dots_ = engine::Scene::CreateGameObject("DotsSystemManager")->AddComponent<DotsSystemManager>();

        engine::GameObject* camera = engine::Scene::CreateGameObject("Main Camera");
        camera->SetTag("MainCamera");
        worldCamera_ = camera->AddComponent<engine::Camera>();
        worldCamera_->SetFieldOfView(45.0f);
        // Where the camera manager follows the player from: 20 up, 4 across and 4.6 back.
        camera->transform()->SetPosition({4.0f, 20.0f, -4.6f});
        camera->transform()->LookAt({0.0f, 0.0f, 0.0f});
        cameraManager_ = camera->AddComponent<GameCameraManager>();
        cameraManager_->CurrCamera = worldCamera_;

        ui_ = game_test::EngineSceneSetup::MakeUiManager(canvas_);
        ui_->CamMng = cameraManager_;
        HudScreens::Build(*ui_, canvas_->transform());
        engine::GameObject* lobby = engine::Scene::CreateGameObject("PnLobby", canvas_->transform());
        ui_->PnLobby = lobby->AddComponent<UIPanel_Lobby>();
        lobby->SetActive(false);
        panel_ = ui_->PnInGame;
        result_ = ui_->PnResult;
    }

    void TearDown() override {
        sceneSetup_.StopEngine();
        sceneSetup_.Close();
    }

    static void Frames(int n, float dt = Dt) { game_test::EngineSceneSetup::Frames(n, dt); }
    // Real seconds of frames; at time scale 0 the game clock stands still meanwhile.
    static void Seconds(float seconds, float dt = Dt) { game_test::EngineSceneSetup::Seconds(seconds, dt); }
    static void Press(const std::string& target) { game_test::EngineSceneSetup::Press(target, Dt); }

    // The player object standing on the ground at a point, as the stage's current player.
    PlayerUnit* SpawnPlayer(engine::float3 at = {0.0f, 0.0f, 0.0f}) {
        engine::GameObject* object = engine::Scene::CreateGameObject("PlayerUnit");
        object->transform()->SetPosition(at);
        main_->CurrPlayer = object->AddComponent<PlayerUnit>();
        return main_->CurrPlayer;
    }

    // The in-game state with the HUD as a fresh stage starts it.
    void EnterStage() {
        stage_->CurrStageData = data_->GetStageRow(1);
        stage_->ElapsedPlayTime = 0.0f;
        ui_->ChangeUIState(UIStateType::InGame, false, nullptr);
        ui_->InitInGameHud(nullptr);
        Frames(1);
    }

    static std::string TextOf(const engine::Text* text) { return game_test::EngineSceneSetup::TextOf(text); }

    game_test::EngineSceneSetup sceneSetup_;
    std::filesystem::path dir_;
    GameDataManager* data_ = nullptr;
    GameMainManager* main_ = nullptr;
    GameStageManager* stage_ = nullptr;
    ResourceManager* resources_ = nullptr;
    DotsSystemManager* dots_ = nullptr;
    engine::Camera* worldCamera_ = nullptr;
    GameCameraManager* cameraManager_ = nullptr;
    engine::Canvas* canvas_ = nullptr;
    GameUIManager* ui_ = nullptr;
    UIPanel_InGame* panel_ = nullptr;
    UIPanel_Result* result_ = nullptr;
};

}  // namespace hud_test
