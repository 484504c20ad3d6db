// The active skills as a player sees them: the game's own scene on the game's tables, a stage started
// from the battle tab with all eight active skills at their last level, drawn headless by the
// software renderer. The pictures go to build/<preset>/screenshots/; the test checks that each
// skill's effect is running when its picture is taken and that it changes what is drawn.
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include <filesystem>
#include <functional>
#include <string>

#include "engine/core/Application.h"
#include "engine/core/Clock.h"
#include "engine/core/Engine.h"
#include "engine/core/Random.h"
#include "engine/core/Resources.h"
#include "engine/core/RunSummary.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/render/Window.h"
#include "engine/tween/TweenManager.h"
#include "enemies/EnemySpawnSystemBase.h"
#include "flow/DotsSystemManager.h"
#include "flow/GameUIManager.h"
#include "flow/ResourceManager.h"
#include "flow/ScenePorts.h"
#include "game/common/GameTestSupport.h"
#include "playerdata/GameDataManager.h"
#include "scene/GameScene.h"
#include "world/DefaultWorld.h"
#include "world/PlayerDataManageSystemBase.h"

namespace {

using T = ResEntityType;

class SkillScreenshotsTest : public ::testing::Test {
protected:
    static constexpr float Dt = 1.0f / 30.0f;

    void SetUp() override {
        dir_ = game_test::MakeCaseFolder("ostra79_skill_shots_");
        engine::Engine::Instance().ResetState();
        engine::Application::Reset();
        engine::Application::SetResourcesPath(std::string(OSTRA_BINARY_DIR) + "/resources");
        engine::Application::SetPersistentDataPath((dir_ / "data").string());
        engine::Application::SetSystemLanguage(engine::SystemLanguage::English);
        GameDataManager::SetSaveFilePath((dir_ / "save.db").string());
        engine::Clock::SetFixed(engine::DateTime(2026, 3, 10, 12, 0, 0));
        engine::Random::InitState(7);
        ScenePorts::Install();
        std::string error;
        window_ = engine::Window::Create({.Headless = true}, &error);
        ASSERT_TRUE(window_) << error;
        GameScene::Build();
        ASSERT_TRUE(RunUntil([] { return GameUIManager::Instance()->UIState == UIStateType::Lobby; }, 10.0f));
        Seconds(1.5f);  // the lobby's fade-in
    }
    void TearDown() override {
        engine::TweenManager::Main().KillAll();
        engine::Engine::Instance().ResetState();
        engine::Engine::Instance().SetEntityWorldHook(nullptr);
        DefaultWorld::Set(nullptr);
        engine::Resources::Clear();
        engine::PlayerPrefs::Close();
        ScenePorts::Uninstall();
        window_.reset();
        GameDataManager::SetSaveFilePath("");
        engine::Clock::Reset();
        engine::Application::Reset();
        engine::RunSummary::Clear();
        std::error_code ec;
        std::filesystem::remove_all(dir_, ec);
    }

    static void Seconds(float seconds) {
        for (int i = 0; i < static_cast<int>(seconds / Dt + 0.5f); ++i) engine::Engine::Instance().Tick(Dt);
    }
    static bool RunUntil(const std::function<bool()>& done, float seconds) {
        for (int i = 0; i < static_cast<int>(seconds / Dt) + 1; ++i) {
            if (done()) return true;
            engine::Engine::Instance().Tick(Dt);
        }
        return done();
    }
    // The picture's pixels that differ from the one before, on a coarse grid of the world's part.
    static int Changed(SDL_Surface* a, SDL_Surface* b) {
        int n = 0;
        for (int y = 300; y < 1600; y += 6) {
            for (int x = 0; x < a->w; x += 6) {
                const auto* pa = static_cast<const Uint8*>(a->pixels) + y * a->pitch + x * 4;
                const auto* pb = static_cast<const Uint8*>(b->pixels) + y * b->pitch + x * 4;
                n += pa[0] != pb[0] || pa[1] != pb[1] || pa[2] != pb[2];
            }
        }
        return n;
    }
    SDL_Surface* Shoot(const std::string& name) {
        const std::string path = (std::filesystem::path(OSTRA_BINARY_DIR) / "screenshots" / name).string();
        std::filesystem::create_directories(std::filesystem::path(path).parent_path());
        std::string error;
        window_->Present();
        EXPECT_TRUE(window_->Screenshot(path, &error)) << error;
        SDL_Surface* loaded = IMG_Load(path.c_str());
        SDL_Surface* out = loaded ? SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0) : nullptr;
        SDL_FreeSurface(loaded);
        return out;
    }

    std::filesystem::path dir_;
    std::unique_ptr<engine::Window> window_;
};

TEST_F(SkillScreenshotsTest, EveryActiveSkillAtItsLastLevelShowsAroundThePlayer) {
    GameUIManager::Instance()->OnClickGameStart();
    ASSERT_TRUE(RunUntil([] { return DotsSystemManager::IsSystemEnabled(DotsSystemManager::Instance()->EnemySpawnSystem); }, 5.0f));
    Seconds(3.0f);  // the first enemies come near
    ResourceManager* res = ResourceManager::Instance();
    ASSERT_NE(res, nullptr);
    SDL_Surface* before = Shoot("skills_before.png");
    ASSERT_NE(before, nullptr);

    PlayerDataManageSystemBase* bridge = DotsSystemManager::Instance()->PlayerDataSystem;
    for (int kind = 1; kind <= 8; ++kind) bridge->AcquireActiveSkill(100000 + kind * 1000 + 5);
    // The storm's strikes last 0.4 s from the cast in the first frame after the pick.
    Seconds(0.2f);
    EXPECT_GT(res->UsedCount(T::AS_Blade), 0);
    EXPECT_GT(res->UsedCount(T::AS_ElectricTrap), 0);
    EXPECT_GT(res->UsedCount(T::AS_AggroRobot), 0);
    EXPECT_GT(res->UsedCount(T::AS_RocketBullet), 0);
    EXPECT_GT(res->UsedCount(T::AS_LightningStorm), 0);
    SDL_Surface* cast = Shoot("skills_cast.png");
    ASSERT_NE(cast, nullptr);
    EXPECT_GT(Changed(before, cast), 200);

    // Blades circling, traps on the ground, the rocket's burst and rain over the field.
    Seconds(1.6f);
    EXPECT_GT(res->UsedCount(T::AS_Blade), 0);
    EXPECT_GT(res->UsedCount(T::AS_ElectricTrap), 0);
    EXPECT_GT(res->UsedCount(T::AS_RocketRain), 0);
    SDL_Surface* rain = Shoot("skills_rain.png");
    ASSERT_NE(rain, nullptr);
    EXPECT_GT(Changed(before, rain), 200);
    SDL_FreeSurface(before);
    SDL_FreeSurface(cast);
    SDL_FreeSurface(rain);
}

}  // namespace
