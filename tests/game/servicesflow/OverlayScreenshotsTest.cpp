// Pictures of the log console and the frame-statistics overlay over a stage under way, drawn
// headless by the software renderer: the HUD of a running stage, the console with the warnings and
// errors logged meanwhile (a Korean line among them), and the frame statistics in the top left.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/render/ShapeRenderer.h"
#include "engine/render/Window.h"
#include "engine/text/TextRasterizer.h"
#include "game/common/GalleryShots.h"
#include "game/common/FrameRunner.h"
#include "game/common/TestGameServer.h"
#include "game/hud/HudTestScene.h"
#include "scene/ServiceScreens.h"
#include "services/OstraBottleneckCheckHUD.h"
#include "services/OstraLogHandler.h"
#include "services/OstraVersionHandler.h"
#include "services/ServicesConfig.h"

namespace hud_test {
namespace {

// Runs a stage in a headless window, lets engine frames pass and saves PNG pictures of the result.
// The setup opens the window and the text rasterizer, starts the base scene, hooks presenting into
// the engine frame and enters a stage with simple shapes for ground, player and enemies. A test
// then builds one screen, passes frames until it has something to show, checks its texts and takes
// the picture. The gallery fixture at the end builds on the same setup, adding a local server and
// a language for each run.
class OverlayScreenshotsTest : public HudTestScene {
protected:
    void SetUp() override {
        std::string error;
        window_ = engine::Window::Create({.Headless = true}, &error);
        ASSERT_TRUE(window_) << error;
        ASSERT_TRUE(engine::TextRasterizer::Main().Init(&error)) << error;
        HudTestScene::SetUp();
        // Presented by the engine, as the game does, so the frame timings include the drawing.
        engine::Window* window = window_.get();
        // The hook keeps a bare pointer to the window and does not own it, so it has to be removed
        // before window_ is released.
        engine::Engine::Instance().SetPresentHook([window] { window->Present(); });
        BuildGround();
        SpawnPlayer();
        EnterStage();
        stage_->ElapsedPlayTime = 95.0f;
    }
    void TearDown() override {
        // The order matters: first the hook, which points at the window, then the scene, and the
        // window last.
        engine::Engine::Instance().SetPresentHook(nullptr);
        HudTestScene::TearDown();
        window_.reset();
    }
    void Shape(const char* name, engine::ShapeKind kind, engine::float3 at, glm::vec2 size, engine::Color color) {
        engine::GameObject* object = engine::Scene::CreateGameObject(name);
        object->transform()->SetPosition(at);
        auto* shape = object->AddComponent<engine::ShapeRenderer>();
        shape->SetShape(kind);
        shape->SetSize(size);
        shape->SetColor(color);
    }
    void BuildGround() {
        worldCamera_->SetBackgroundColor({0.1f, 0.12f, 0.1f, 1});
        // The ground lies 0.01 below height zero, where the circles are, so the two do not share a
        // plane.
        Shape("Ground", engine::ShapeKind::Box, {0, -0.01f, 0}, {80, 80}, {0.2f, 0.27f, 0.2f, 1});
        Shape("Player", engine::ShapeKind::Circle, {0, 0, 0}, {1.2f, 1.2f}, {0.25f, 0.6f, 1.0f, 1});
        const engine::float3 enemies[] = {{2.5f, 0, 2}, {-2.5f, 0, 1.5f}, {2, 0, -2.5f}, {-3, 0, -2}};
        for (const engine::float3& e : enemies) Shape("Enemy", engine::ShapeKind::Circle, e, {1.0f, 1.0f}, {0.85f, 0.25f, 0.2f, 1});
    }
    // Frames of play with the stage clock running, as the stage loop keeps it.
    void Play(float seconds) {
        // Adding 0.5 before the cast rounds to the nearest frame count; a quotient of 29.9999
        // gives 30 frames, where a plain cast would give 29.
        for (int i = 0; i < static_cast<int>(seconds / Dt + 0.5f); ++i) {
            // The clock follows the time scale, so it stands still while the scale is 0, and it
            // moves before the frame so that the frame already sees the new time.
            stage_->ElapsedPlayTime += Dt * engine::Time::timeScale();
            Frames(1);
        }
    }
    std::string Shoot(const std::string& name) {
        const std::filesystem::path folder = std::filesystem::path(OSTRA_BINARY_DIR) / "screenshots";
        std::filesystem::create_directories(folder);
        const std::string path = (folder / (name + ".png")).string();
        std::string error;
        // Presents once more, so the picture shows the state at this moment and not that of the
        // last engine frame.
        window_->Present();
        EXPECT_TRUE(window_->Screenshot(path, &error)) << error;
        return path;
    }

    std::unique_ptr<engine::Window> window_;
};

TEST_F(OverlayScreenshotsTest, LogConsoleOverAStage) {
    engine::Scene::BeginConstruction();
    OstraLogHandler* console = ServiceScreens::BuildLogConsole();
    engine::Scene::EndConstruction();
    Play(1.0f);
    // The counterexample: an info message has to stay off the console, while the warnings and the
    // error below belong on it.
    engine::Log::Info("Stage", "not on the console");
    engine::Log::Warning("ResourceManager", "Particle pool Fx_Hit grew to 64");
    engine::Log::Error("AdsManager", "ShowAds Failed, Not Ready!!,  id : test-rewarded-aos-0001,  type : Rewarded,  tier : Normal");
    engine::Log::Warning("GameDataManager", "세이브 파일을 다시 읽었습니다.");
    Play(0.5f);
    const std::string& text = console->TxtLog->text();
    EXPECT_EQ(text.find("not on the console"), std::string::npos);
    // The line break in the searched text checks that each message ends its own line.
    EXPECT_NE(text.find("Particle pool Fx_Hit grew to 64\n"), std::string::npos);
    EXPECT_NE(text.find("세이브 파일을 다시 읽었습니다.\n"), std::string::npos);
    Shoot("log_console_stage");
}

TEST_F(OverlayScreenshotsTest, FrameStatsOverAStage) {
    auto* stats = engine::Scene::CreateGameObject("OstraBottleneckCheckHUD")->AddComponent<OstraBottleneckCheckHUD>();
    Play(1.5f);
    const std::string& text = stats->Label()->text();
    // Searching backwards from position 0 can only match at the very start, so this tests that the
    // label begins with a line break and the CPU line.
    EXPECT_EQ(text.rfind("\nCPU: ", 0), 0u) << text;
    EXPECT_NE(text.find("\nMain Thread: "), std::string::npos);
    EXPECT_NE(text.find("\nBN: "), std::string::npos);
    Shoot("frame_stats_stage");
}

// The update popup as the game builds it, offering a newer build that the test server reports.
TEST_F(OverlayScreenshotsTest, OptionalUpdatePopup) {
    game_test::TestGameServer server;
    // Build 110 lies between the minimum of 100 and the latest of 120, so the update is offered
    // but can be skipped.
    server.SetReplyMembers("UpdateCheck", {{OstraVersionHandler::LatestMember, 120}, {OstraVersionHandler::MinimumMember, 100}});
    ServicesConfig config;
    config.UpdateCheckUrl = server.Url("UpdateCheck");
    config.BuildVersion = 110;
    engine::Scene::BeginConstruction();
    OstraVersionHandler* handler = ServiceScreens::BuildVersionPopup(config);
    engine::Scene::EndConstruction();
    // The answer comes from the server while frames go by, so the test runs frames until the
    // handler reports the check as done.
    ASSERT_TRUE(game_test::RunFramesUntil([handler] { return handler->IsCheckDone(); }));
    Frames(2);
    ASSERT_TRUE(handler->GoPopup->activeInHierarchy());
    EXPECT_TRUE(handler->GoSkipBtn->activeInHierarchy());
    Shoot("update_popup_optional");
    Press("OstraVersionHandler.OnClickSkip");
    // Skipping switches off the handler's whole object, not just the popup inside it.
    EXPECT_FALSE(handler->gameObject()->activeSelf());
}

// The update popup in the gallery, offered and then demanded; its texts are the same in every language.
struct Shot {
    // Part of both the picture's file name and the test's name, so it must differ between entries
    // and hold only characters that gtest accepts in a name.
    const char* Suffix;
    int Language;
};

// The base is already a gtest fixture, so only the parameter interface is added; TestWithParam
// would bring in a second Test base.
class UpdatePopupGalleryTest : public OverlayScreenshotsTest, public ::testing::WithParamInterface<Shot> {
protected:
    // Opens a popup for build 110, with the two numbers deciding its kind: a minimum up to 110
    // leaves the update optional, a higher one forces it. The reply is set before the handler is
    // built, so its check cannot meet an earlier answer.
    OstraVersionHandler* OpenUpdatePopup(int latest, int minimum) {
        server_.SetReplyMembers("UpdateCheck", {{OstraVersionHandler::LatestMember, latest}, {OstraVersionHandler::MinimumMember, minimum}});
        ServicesConfig config;
        config.UpdateCheckUrl = server_.Url("UpdateCheck");
        config.BuildVersion = 110;
        engine::Scene::BeginConstruction();
        OstraVersionHandler* handler = ServiceScreens::BuildVersionPopup(config);
        engine::Scene::EndConstruction();
        // An EXPECT, because gtest's ASSERT macros return without a value and so cannot stand in a
        // function that returns a handler.
        EXPECT_TRUE(game_test::RunFramesUntil([handler] { return handler->IsCheckDone(); }));
        Frames(2);
        return handler;
    }
    void ShootIntoGallery(const std::string& name) {
        const std::filesystem::path folder = std::filesystem::path(OSTRA_BINARY_DIR) / "screenshots";
        const std::string path = gallery::ShotPath(folder, name, GetParam().Suffix);
        std::string error;
        window_->Present();
        EXPECT_TRUE(window_->Screenshot(path, &error)) << error;
    }

    // A member, so the same server answers for both popups of a test.
    game_test::TestGameServer server_;
};

TEST_P(UpdatePopupGalleryTest, OptionalThenForcedUpdate) {
    // The language is chosen and the texts refreshed before the first popup is built, so both
    // pictures are taken in that language.
    data_->SetLanguage(GetParam().Language);
    ui_->RefreshTexts();
    OstraVersionHandler* optional = OpenUpdatePopup(120, 100);
    ASSERT_TRUE(optional->GoPopup->activeInHierarchy());
    ShootIntoGallery("update_optional");
    // Puts the first popup away, so that it does not stand in the second picture.
    Press("OstraVersionHandler.OnClickSkip");
    // The minimum of 115 is above build 110, so this popup must come without its skip button.
    OstraVersionHandler* forced = OpenUpdatePopup(120, 115);
    ASSERT_TRUE(forced->GoPopup->activeInHierarchy());
    EXPECT_FALSE(forced->GoSkipBtn->activeInHierarchy());
    ShootIntoGallery("update_forced");
}

// Pictures for the gallery only: the ordinary run has the optional popup above.
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(UpdatePopupGalleryTest);
// If the gallery supplies no entries, no test is created, and the allowance above keeps gtest from
// counting that as a failure.
INSTANTIATE_TEST_SUITE_P(Gallery, UpdatePopupGalleryTest, ::testing::ValuesIn(gallery::Shots<Shot>()),
                         [](const auto& info) { return std::string(info.param.Suffix); });

}  // namespace
}  // namespace hud_test
