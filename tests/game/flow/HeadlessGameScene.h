#pragma once
// The game as GameEntry builds it, on the game's tables and a private save, drawn by a headless
// window and run until the lobby has faded in. Each case gets its own folder (named by the fixture's
// prefix) for the save and the persistent data; Shoot writes build/<preset>/screenshots/<name>.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <utility>

#include "engine/core/Application.h"
#include "engine/core/Clock.h"
#include "engine/core/Engine.h"
#include "engine/core/Random.h"
#include "engine/core/Resources.h"
#include "engine/core/RunSummary.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/render/Window.h"
#include "engine/tween/TweenManager.h"
#include "flow/GameUIManager.h"
#include "flow/ScenePorts.h"
#include "game/common/EngineSceneSetup.h"
#include "game/common/GameTestSupport.h"
#include "playerdata/GameDataManager.h"
#include "scene/GameScene.h"
#include "world/DefaultWorld.h"

class HeadlessGameScene : public ::testing::Test {
protected:
    static constexpr float Dt = 1.0f / 30.0f;

    // Without `runToLobby` the case starts at the first frame of the built scene.
    explicit HeadlessGameScene(std::string folderPrefix, bool runToLobby = true)
        : folderPrefix_(std::move(folderPrefix)), runToLobby_(runToLobby) {}
    // Before the scene is built, with the case's folders in place: a save to start from.
    virtual void BeforeBuild() {}

    void SetUp() override {
        game_test::EngineSceneOptions options;
        options.Scene.FolderPrefix = folderPrefix_;
        options.Scene.GameResources = true;
        options.Scene.NoDeviceGraphics = false;
        options.Scene.RandomSeed = 7;
        // GameScene installs the tweens and the event system it runs on.
        options.Screens = false;
        sceneSetup_.Open(options);
        dir_ = sceneSetup_.Dir();
        std::string error;
        window_ = engine::Window::Create({.Headless = true}, &error);
        ASSERT_TRUE(window_) << error;
        BeforeBuild();
        if (!runToLobby_) {
            GameScene::Build();
            return;
        }
        StartGame();
    }
    void TearDown() override {
        EndGame();
        window_.reset();
        sceneSetup_.Close();
        engine::RunSummary::Clear();
    }

    // The scene built and run until the lobby has faded in.
    static void StartGame() {
        GameScene::Build();
        ASSERT_TRUE(RunUntil([] { return GameUIManager::Instance()->UIState == UIStateType::Lobby; }, 10.0f));
        Seconds(1.5f);  // the lobby's fade-in
    }
    // Everything of the scene gone, as when the game is closed; the save and the window stay.
    static void EndGame() {
        game_test::EngineSceneSetup::EndGameScene();
    }
    static void Seconds(float seconds) { game_test::EngineSceneSetup::Seconds(seconds, Dt); }
    static bool RunUntil(const std::function<bool()>& done, float seconds) {
        for (int i = 0; i < static_cast<int>(seconds / Dt) + 1; ++i) {
            if (done()) return true;
            engine::Engine::Instance().Tick(Dt);
        }
        return done();
    }
    // As RunUntil, but frames go no faster than the wall clock: a reply from another thread (the
    // loopback server) gets the time the game's own timeouts give it, however loaded the machine.
    static bool RunUntilInRealTime(const std::function<bool()>& done, float seconds) {
        const auto start = std::chrono::steady_clock::now();
        for (int i = 0; i < static_cast<int>(seconds / Dt) + 1; ++i) {
            if (done()) return true;
            std::this_thread::sleep_until(start + std::chrono::duration<double>(i * static_cast<double>(Dt)));
            engine::Engine::Instance().Tick(Dt);
        }
        return done();
    }
    // Presents the frame and writes it to the screenshots folder; returns the picture's path.
    std::string Shoot(const std::string& name) {
        const std::filesystem::path folder = std::filesystem::path(OSTRA_BINARY_DIR) / "screenshots";
        std::filesystem::create_directories(folder);
        const std::string path = (folder / name).string();
        std::string error;
        window_->Present();
        EXPECT_TRUE(window_->Screenshot(path, &error)) << error;
        return path;
    }

    game_test::EngineSceneSetup sceneSetup_;
    std::filesystem::path dir_;
    std::unique_ptr<engine::Window> window_;

private:
    std::string folderPrefix_;
    bool runToLobby_;
};
