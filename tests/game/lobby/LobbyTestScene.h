#pragma once
// The lobby's screens on the real data: the game's table file, the player data on a private save,
// the managers the screens talk to, the UI canvas with the UI manager, the built in-game, title and
// lobby screens with the settings popup, and the global popups over them. Frames run through the
// engine, so tweens, routines and scripted presses behave as in the game.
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
#include "engine/sdk/Sdk.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "flow/DotsSystemManager.h"
#include "flow/GameCameraManager.h"
#include "flow/GameMainManager.h"
#include "flow/GameSoundManager.h"
#include "flow/GameStageManager.h"
#include "flow/GameUIManager.h"
#include "flow/GlobalPopupsScene.h"
#include "flow/ResourceManager.h"
#include "flow/ScenePorts.h"
#include "game/common/EngineSceneSetup.h"
#include "game/common/GameTestSupport.h"
#include "playerdata/GameDataManager.h"
#include "ui/hud/HudScreens.h"
#include "ui/lobby/LobbyScreens.h"
#include "ui/lobby/UIPanel_Lobby.h"
#include "ui/lobby/UISubPanel_Battle.h"

namespace lobby_test {

class LobbyTestScene : public ::testing::Test {
protected:
    static constexpr float Dt = 1.0f / 64.0f;

    void SetUp() override {
        game_test::EngineSceneOptions options;
        options.Scene.FolderPrefix = "ostra79_lobby_";
        options.Scene.GameResources = true;
        options.Scene.RandomSeed = 2026;
        options.SdkAndTimeScale = true;
        sceneSetup_.Open(options);
        dir_ = sceneSetup_.Dir();

        game_test::EngineSceneSetup::MakeScreenManagers(data_, main_, stage_, resources_);
        ASSERT_NE(data_->GetStageRow(1), nullptr) << "the game's table file is missing";
        main_->CurrStage = 1;
        main_->CurrDifficulty = 1;

        ui_ = game_test::EngineSceneSetup::MakeUiManager(canvas_);
        HudScreens::Build(*ui_, canvas_->transform());
        LobbyScreens::Build(*ui_, canvas_->transform());
        GlobalPopupsScene::Build(*ui_);
        ui_->CollectLeftAlignedTexts(canvas_->gameObject()->GetComponentsInChildren<engine::Text>(true));
        // The curtain down, as the fade-in at the end of start-up leaves it; no notice fetched from
        // the lobby's configured address (the notice tests serve their own).
        ui_->ImgFade->gameObject()->SetActive(false);
        configuredNoticeUrl_ = ui_->PnLobby->NoticeUrl;
        ui_->PnLobby->NoticeUrl.clear();
        lobby_ = ui_->PnLobby;
        battle_ = lobby_->PnBattle;
        Frames(1);
        // The loading panel of the first frame goes with the first panel change of start-up.
        ui_->ShowLoadingPanel(false);
    }

    void TearDown() override {
        sceneSetup_.StopEngine();
        sceneSetup_.Close();
    }

    static void Frames(int n, float dt = Dt) { game_test::EngineSceneSetup::Frames(n, dt); }
    static void Seconds(float seconds, float dt = Dt) { game_test::EngineSceneSetup::Seconds(seconds, dt); }
    static void Press(const std::string& target) { game_test::EngineSceneSetup::Press(target, Dt); }
    // A finger's tap at a screen point (pixels), down in one frame and up in the next.
    static void TapAt(glm::vec2 position) {
        engine::Input::QueuePointerDown(0, position);
        Frames(1);
        engine::Input::QueuePointerUp(0, position);
        Frames(1);
    }
    static int MissedPresses() { return engine::EventSystem::Main().MissedPresses(); }

    // The lobby as the UI manager opens it.
    void EnterLobby() {
        ui_->ChangeUIState(UIStateType::Lobby, false, nullptr);
        Frames(1);
    }

    static bool Shown(const engine::GameObject* object) { return object != nullptr && object->activeInHierarchy(); }
    static bool Shown(const engine::Component* component) { return component != nullptr && component->gameObject()->activeInHierarchy(); }
    static std::string TextOf(const engine::Text* text) { return game_test::EngineSceneSetup::TextOf(text); }

    game_test::EngineSceneSetup sceneSetup_;
    std::filesystem::path dir_;
    GameDataManager* data_ = nullptr;
    GameMainManager* main_ = nullptr;
    GameStageManager* stage_ = nullptr;
    ResourceManager* resources_ = nullptr;
    engine::Canvas* canvas_ = nullptr;
    GameUIManager* ui_ = nullptr;
    UIPanel_Lobby* lobby_ = nullptr;
    // The notice address the screens were built with (the tests clear it; the notice tests serve their own).
    std::string configuredNoticeUrl_;
    UISubPanel_Battle* battle_ = nullptr;
};

}  // namespace lobby_test
