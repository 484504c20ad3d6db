#pragma once
// The scene setup of the fixtures that run the game's frames through the engine (the screens and
// the game flow), written once on top of SceneSetup: the engine's state reset, fresh tweens and
// event system for the screens, the store and ad stand-ins reset, the time scale at 1, and the
// scene side's ports installed; frames, real seconds and scripted presses as the game takes them.
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Input.h"
#include "engine/core/Resources.h"
#include "engine/core/Time.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/sdk/Sdk.h"
#include "engine/tween/TweenManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Text.h"
#include "flow/GameMainManager.h"
#include "flow/GameStageManager.h"
#include "flow/GameUIManager.h"
#include "flow/ResourceManager.h"
#include "flow/ScenePorts.h"
#include "game/common/SceneSetup.h"
#include "playerdata/GameDataManager.h"
#include "world/DefaultWorld.h"

namespace game_test {

struct EngineSceneOptions {
    SceneSetupOptions Scene;
    // Fresh tweens and a fresh event system, as the screens need them.
    bool Screens = true;
    // The SDK stand-ins reset and the time scale set to 1 (and back at the end).
    bool SdkAndTimeScale = false;
};

class EngineSceneSetup {
public:
    void Open(const EngineSceneOptions& options) {
        options_ = options;
        engine::Engine::Instance().ResetState();
        if (options.Screens) {
            engine::TweenManager::Main().KillAll();
            engine::TweenManager::Install();
            engine::EventSystem::Install();
            engine::EventSystem::Main().Reset();
            engine::EventSystem::Main().ResetMissedPresses();
        }
        scene_.Open(options.Scene);
        if (options.SdkAndTimeScale) {
            engine::Sdk::Reset();
            engine::Time::SetTimeScale(1.0f);
        }
        ScenePorts::Install();
    }

    // The first half of closing: tweens outlive the scene, and none of a case may run into the next.
    static void StopEngine() {
        engine::TweenManager::Main().KillAll();
        engine::Engine::Instance().ResetState();
    }
    // What the scene GameScene builds leaves behind: the entity world's hook and default world, the
    // registered prefabs and the stored settings.
    static void TakeDownGameScene() {
        engine::Engine::Instance().SetEntityWorldHook(nullptr);
        DefaultWorld::Set(nullptr);
        engine::Resources::Clear();
        engine::PlayerPrefs::Close();
    }
    // Everything of a GameScene gone, as when the game is closed; the save stays.
    static void EndGameScene() {
        StopEngine();
        TakeDownGameScene();
    }
    // The second half, after what the fixture takes down itself.
    void Close() {
        ScenePorts::Uninstall();
        scene_.Close();
        if (options_.SdkAndTimeScale) {
            engine::Sdk::Reset();
            engine::Time::SetTimeScale(1.0f);
        }
    }

    static void Frames(int n, float dt) {
        for (int i = 0; i < n; ++i) engine::Engine::Instance().Tick(dt);
    }
    // Real seconds of frames; at time scale 0 the game clock stands still meanwhile.
    static void Seconds(float seconds, float dt) { Frames(static_cast<int>(seconds / dt + 0.5f), dt); }
    // A scripted press as an input script gives it ("Class.Handler#k"), taken by the next frame.
    static void Press(const std::string& target, float dt) {
        engine::Input::Queue({engine::InputEventType::Press, 0, {}, engine::Key::Other, target});
        Frames(1, dt);
    }
    static std::string TextOf(const engine::Text* text) { return text != nullptr ? text->text() : std::string("<none>"); }

    // The managers every screen talks to, on objects of their own: the player data (loaded from the
    // save), the main and stage managers and the resource manager.
    static void MakeScreenManagers(GameDataManager*& data, GameMainManager*& main, GameStageManager*& stage,
                                   ResourceManager*& resources) {
        data = engine::Scene::CreateGameObject("GameDataManager")->AddComponent<GameDataManager>();
        data->LoadAllSavedData();
        main = engine::Scene::CreateGameObject("GameMainManager")->AddComponent<GameMainManager>();
        stage = engine::Scene::CreateGameObject("GameStageManager")->AddComponent<GameStageManager>();
        resources = engine::Scene::CreateGameObject("ResourceManager")->AddComponent<ResourceManager>();
    }
    // The UI canvas with the UI manager on it.
    static GameUIManager* MakeUiManager(engine::Canvas*& canvas) {
        canvas = engine::Canvas::Create("UICanvas");
        return canvas->gameObject()->AddComponent<GameUIManager>();
    }

    const std::filesystem::path& Dir() const { return scene_.Dir(); }

private:
    EngineSceneOptions options_;
    SceneSetup scene_;
};

}  // namespace game_test
