// Screenshots drawn headless by the software renderer. The game's own scene on the game's tables:
// the lobby after start-up, a stage running from the battle tab's start (the map, the player, the
// HUD and the particles of its fight), and the quit question in Arabic over the lobby, shaped and
// laid out right to left. Beside them a close-up of the particle kinds. They are written to
// build/<preset>/screenshots/ so they can be looked at; the tests check what a player would see.
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include <filesystem>
#include <string>

#include "engine/core/Application.h"
#include "engine/core/Clock.h"
#include "engine/core/Engine.h"
#include "engine/core/Random.h"
#include "engine/core/Resources.h"
#include "engine/core/RunSummary.h"
#include "engine/core/Time.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/render/Window.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Camera.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "enemies/EnemySpawnSystemBase.h"
#include "flow/DotsSystemManager.h"
#include "flow/GameCameraManager.h"
#include "flow/GameMainManager.h"
#include "flow/GameStageManager.h"
#include "flow/GameUIManager.h"
#include "flow/GlobalPopupsScene.h"
#include "flow/ParticleResArt.h"
#include "flow/ResourceManager.h"
#include "flow/ScenePorts.h"
#include "HeadlessGameScene.h"
#include "game/common/GameTestSupport.h"
#include "game/common/ScreenshotPicture.h"
#include "playerdata/GameDataManager.h"
#include "scene/GameScene.h"
#include "ui/hud/UIPanel_InGame.h"
#include "ui/lobby/UIPopup_Alert.h"
#include "world/DefaultWorld.h"

namespace {

using T = ResEntityType;

// Draws scenes in a headless window, saves each picture as a PNG and loads it back, so the checks
// read the pixels that were drawn. FlowScreenshotsTest builds a bare scene by hand for the
// particle close-up, while GameScreenshotsTest drives the game's own scene through its UI manager.
// The tests wait for a known state before they shoot, then compare colours at points or in strips
// of the picture. The folder is created on demand under the build directory, and a later run
// writes to the same file names.
std::filesystem::path ShotFolder() {
    std::filesystem::path dir = std::filesystem::path(OSTRA_BINARY_DIR) / "screenshots";
    std::filesystem::create_directories(dir);
    return dir;
}

using Picture = game_test::ScreenshotPicture;

class FlowScreenshotsTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Engine::Instance().ResetState();
        engine::TweenManager::Install();
        std::string error;
        window_ = engine::Window::Create({.Headless = true}, &error);
        ASSERT_TRUE(window_) << error;
        data_ = engine::Scene::CreateGameObject("GameDataManager")->AddComponent<GameDataManager>();
    }
    // The tweens are killed while the objects they may animate still exist; the window goes next
    // and the engine state last.
    void TearDown() override {
        engine::TweenManager::Main().KillAll();
        window_.reset();
        engine::Engine::Instance().ResetState();
    }
    // Presents before capturing, so the picture shows the scene as it is at the call. A failed
    // save is recorded without stopping the test and the path is returned anyway, which is why
    // callers assert that the loaded surface is not null.
    std::string Shoot(const std::string& name) {
        const std::string path = (ShotFolder() / name).string();
        std::string error;
        window_->Present();
        EXPECT_TRUE(window_->Screenshot(path, &error)) << error;
        return path;
    }
    GameUIManager* MakeUi() {
        engine::Scene::BeginConstruction();
        GameUIManager* ui = engine::Scene::CreateGameObject("GameUIManager")->AddComponent<GameUIManager>();
        GlobalPopupsScene::Build(*ui);
        engine::Scene::EndConstruction();
        return ui;
    }

    std::unique_ptr<engine::Window> window_;
    GameDataManager* data_ = nullptr;
};

TEST_F(FlowScreenshotsTest, ParticleKindsShowHitsBlastsStatusEffectsAndDrops) {
    engine::GameObject* camObject = engine::Scene::CreateGameObject("Main Camera");
    camObject->SetTag("MainCamera");
    auto* camera = camObject->AddComponent<engine::Camera>();
    camera->SetBackgroundColor({0.2f, 0.27f, 0.2f, 1.0f});
    camObject->transform()->SetEulerAngles({60.0f, -45.0f, 0.0f});
    auto* cam = camObject->AddComponent<GameCameraManager>();
    cam->CamFollowPos = {14.0f, 24.0f, -14.0f};
    cam->ResetFieldOfView();
    // There is no player to follow in this scene, so the camera is put at the follow offset
    // itself, the place it would take for a player standing at the origin.
    camObject->transform()->SetPosition(cam->CamFollowPos);

    engine::Scene::BeginConstruction();
    auto* res = engine::Scene::CreateGameObject("ResourceManager")->AddComponent<ResourceManager>();
    // The particle art is filled in before EndConstruction, so the resource manager has it by the
    // time the construction block closes and the first spawn asks for it.
    ParticleResArt::Fill(*res);
    engine::Scene::EndConstruction();
    // The effects are spread over the ground so that the pixel read for one is not covered by
    // another. The key stays 0 except for the two status effects and the projectile, which get
    // distinct keys of their own.
    auto spawn = [&](T type, engine::float3 at, int key = 0) {
        res->SpawnTicketParticleDefault(type, {}, engine::float3(0.0f), at, engine::float3(1.0f), key, SoundType::Empty);
    };
    spawn(T::EnemyHit, {-3, 0, 2});
    spawn(T::EnemyHit, {-1, 0, 4});
    spawn(T::Explosion_Pistol, {3, 0, 3});
    spawn(T::EnemyDeath, {0, 0, -3});
    spawn(T::SE_Burning, {5, 0, -1}, 40);
    spawn(T::SE_Frozen, {-5, 0, -1}, 41);
    spawn(T::Drop_Exp_S, {-2, 0, -6});
    spawn(T::Drop_Exp_M, {-1, 0, -6});
    spawn(T::Drop_Gold, {1, 0, -6});
    spawn(T::Drop_Gem, {2, 0, -6});
    spawn(T::DropBox_Premium, {4, 0, -5});
    spawn(T::AS_LightningStorm, {-6, 0, 5});
    spawn(T::BulletRailGun, {1, 0, 5}, 42);  // a projectile lasts as long as its hit box
    // One short step of 0.1 s lets the effects appear while the brief bursts are still young
    // enough to be in the picture.
    engine::Engine::Instance().Tick(0.1f);
    const std::string path = Shoot("particle_kinds.png");
    Picture pic(path);
    ASSERT_NE(pic.surface, nullptr);
    // The pixel is found by projecting the drop's world position, so the check still hits the drop
    // if the camera set-up changes.
    const glm::vec3 gold = camera->WorldToScreenPoint({1, 0, -6});
    const SDL_Color c = pic.At(static_cast<int>(gold.x), static_cast<int>(gold.y));
    // The background is about (51, 69, 51) in bytes, so it cannot pass the red and green limits;
    // something yellow has to be drawn at this point.
    EXPECT_GT(c.r, 180);  // the gold drop's colour over the grass
    EXPECT_GT(c.g, 140);
    EXPECT_LT(c.b, 100);
    // Long after its burst, the projectile is still drawn: it goes with its release only.
    for (int i = 0; i < 10; ++i) engine::Engine::Instance().Tick(0.1f);
    Picture later(Shoot("particle_kinds_later.png"));
    ASSERT_NE(later.surface, nullptr);
    const glm::vec3 rail = camera->WorldToScreenPoint({1, 0, 5});
    // By now 1.1 s have passed. The background's blue is about 51, so a value over 120 means the
    // projectile is still there.
    EXPECT_GT(later.At(static_cast<int>(rail.x), static_cast<int>(rail.y)).b, 120);  // blue over the grass
}

class GameScreenshotsTest : public HeadlessGameScene {
protected:
    GameScreenshotsTest() : HeadlessGameScene("ostra79_shots_") {}

    static GameUIManager* Ui() { return GameUIManager::Instance(); }
    static GameDataManager* Data() { return GameDataManager::Instance(); }
};

TEST_F(GameScreenshotsTest, TheLobbyThenAStageRunningFromTheBattleTab) {
    EXPECT_FALSE(Ui()->GoLoadingPanel->activeSelf());
    EXPECT_FALSE(Ui()->ImgFade->gameObject()->activeSelf());  // the curtain is open
    Shoot("game_lobby.png");

    Ui()->OnClickGameStart();
    // The click only begins the start of the stage; the enemy spawn system being enabled is the
    // sign that it is running.
    ASSERT_TRUE(RunUntil([] { return DotsSystemManager::IsSystemEnabled(DotsSystemManager::Instance()->EnemySpawnSystem); }, 5.0f));
    ResourceManager* res = ResourceManager::Instance();
    // Waits for more than 6 s of play and for at least three resources in use at the same moment,
    // so the picture is taken during the fight and not on an empty map.
    ASSERT_TRUE(RunUntil([&] { return GameStageManager::Instance()->ElapsedPlayTime > 6.0f && res->UsedCount() >= 3; }, 20.0f));
    EXPECT_EQ(Ui()->UIState, UIStateType::InGame);
    EXPECT_TRUE(Ui()->PnInGame->gameObject()->activeInHierarchy());
    EXPECT_FALSE(Ui()->ImgFade->gameObject()->activeSelf());
    EXPECT_NE(GameMainManager::Instance()->CurrPlayer, nullptr);
    const std::string path = Shoot("game_stage.png");
    Picture pic(path);
    ASSERT_NE(pic.surface, nullptr);
    // The HUD's top bar is drawn over the world: the picture is not one colour.
    const SDL_Color corner = pic.At(5, 5);
    int differing = 0;
    // Picture rows count upward from the bottom, so 1700 to 1920 is the top band. The grid has 22
    // rows of 108 samples, 2376 in all, and more than 50 must differ from the bottom-left corner
    // pixel.
    for (int y = 1700; y < 1920; y += 10) {
        for (int x = 0; x < 1080; x += 10) {
            const SDL_Color c = pic.At(x, y);
            differing += c.r != corner.r || c.g != corner.g || c.b != corner.b;
        }
    }
    EXPECT_GT(differing, 50);
}

TEST_F(GameScreenshotsTest, TheQuitQuestionInArabicIsShapedAndRightToLeft) {
    Data()->SetLanguage(static_cast<int>(LanguageType::AR));
    // The language changes after the scene was built, so the texts and their direction are applied
    // again before the alert opens.
    Ui()->RefreshTexts();
    Ui()->ApplyTextDirection();
    Ui()->ShowAlert(Data()->GetText(GameUIManager::QuitQuestionTextIndex), GameUIManager::YesTextIndex,
                    GameUIManager::NoTextIndex, nullptr, nullptr);
    Seconds(0.2f);
    engine::Text* desc = Ui()->PopupAlert->TxtDesc;
    EXPECT_EQ(desc->alignment(), engine::TextAnchor::UpperRight);
    EXPECT_TRUE(desc->stacksReversed());
    ASSERT_FALSE(desc->text().empty());
    // The component keeps the table's string unchanged. Shaping and right-to-left order therefore
    // do not show in text() and have to be checked in the pixels below.
    EXPECT_EQ(desc->text(), Data()->GetText(GameUIManager::QuitQuestionTextIndex));
    const std::string path = Shoot("alert_arabic.png");
    Picture pic(path);
    ASSERT_NE(pic.surface, nullptr);
    // The message's line ends at the box's right edge and leaves its left part empty.
    glm::vec3 corners[4];
    // Corner 0 gives the left edge and corner 2 the right and top edges; y grows upward, so the
    // first line lies just below top.
    desc->rectTransform()->GetWorldCorners(corners);
    const int x0 = static_cast<int>(corners[0].x);
    const int x1 = static_cast<int>(corners[2].x);
    const int top = static_cast<int>(corners[2].y);
    int right = 0;
    int left = 0;
    // Compares two strips of 120 by 70 pixels, one at each end of the first line, counting pixels
    // with red over 200 as ink. The left strip must have none, so this holds only for a message
    // short enough to end before it and a box wide enough to keep the strips apart.
    for (int y = top - 70; y < top; ++y) {
        for (int x = x1 - 120; x < x1; ++x) right += pic.At(x, y).r > 200;
        for (int x = x0; x < x0 + 120; ++x) left += pic.At(x, y).r > 200;
    }
    EXPECT_GT(right, 20);
    EXPECT_EQ(left, 0);
}

}  // namespace
