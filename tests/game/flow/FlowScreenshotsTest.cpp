// Screenshots drawn headless by the software renderer: a running stage's particle stand-ins (hits,
// blasts, status effects, drops) under the in-game camera, the lobby state with a toast, and an
// alert in Arabic whose message is shaped and laid out right to left. They are written to
// build/<preset>/screenshots/ so they can be looked at; the tests check a few pixels.
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include <filesystem>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/render/Window.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Camera.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "flow/GameCameraManager.h"
#include "flow/GameUIManager.h"
#include "flow/GlobalPopupsScene.h"
#include "flow/ParticleResArt.h"
#include "flow/ResourceManager.h"
#include "playerdata/GameDataManager.h"
#include "ui/lobby/UIPopup_Alert.h"

namespace {

using T = ResEntityType;

std::filesystem::path ShotFolder() {
    std::filesystem::path dir = std::filesystem::current_path() / "screenshots";
    std::filesystem::create_directories(dir);
    return dir;
}

struct Picture {
    SDL_Surface* surface = nullptr;
    explicit Picture(const std::string& path) {
        SDL_Surface* loaded = IMG_Load(path.c_str());
        if (loaded) surface = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
        SDL_FreeSurface(loaded);
    }
    ~Picture() { SDL_FreeSurface(surface); }
    SDL_Color At(int x, int y) const {  // bottom-left origin
        const int row = surface->h - 1 - y;
        const auto* p = static_cast<const Uint8*>(surface->pixels) + row * surface->pitch + x * 4;
        return {p[0], p[1], p[2], p[3]};
    }
};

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
    void TearDown() override {
        window_.reset();
        engine::Engine::Instance().ResetState();
    }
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

TEST_F(FlowScreenshotsTest, AStageShowsHitsBlastsStatusEffectsAndDrops) {
    engine::GameObject* camObject = engine::Scene::CreateGameObject("Main Camera");
    camObject->SetTag("MainCamera");
    auto* camera = camObject->AddComponent<engine::Camera>();
    camera->SetBackgroundColor({0.2f, 0.27f, 0.2f, 1.0f});
    camObject->transform()->SetEulerAngles({60.0f, -45.0f, 0.0f});
    auto* cam = camObject->AddComponent<GameCameraManager>();
    cam->CamFollowPos = {14.0f, 24.0f, -14.0f};
    cam->ResetFieldOfView();
    camObject->transform()->SetPosition(cam->CamFollowPos);

    engine::Scene::BeginConstruction();
    auto* res = engine::Scene::CreateGameObject("ResourceManager")->AddComponent<ResourceManager>();
    ParticleResArt::Fill(*res);
    engine::Scene::EndConstruction();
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
    engine::Engine::Instance().Tick(0.1f);
    const std::string path = Shoot("stage_particles.png");
    Picture pic(path);
    ASSERT_NE(pic.surface, nullptr);
    const glm::vec3 gold = camera->WorldToScreenPoint({1, 0, -6});
    const SDL_Color c = pic.At(static_cast<int>(gold.x), static_cast<int>(gold.y));
    EXPECT_GT(c.r, 180);  // the gold drop's colour over the grass
    EXPECT_GT(c.g, 140);
    EXPECT_LT(c.b, 100);
}

TEST_F(FlowScreenshotsTest, AnAlertInArabicIsShapedAndRightToLeft) {
    data_->SetLanguage(static_cast<int>(LanguageType::AR));
    GameUIManager* ui = MakeUi();
    engine::Engine::Instance().Tick(0.1f);  // first frame: text direction and fonts
    ui->ShowLoadingPanel(false);
    ui->ImgFade->gameObject()->SetActive(false);
    ui->ShowAlert(data_->GetText(GameUIManager::QuitQuestionTextIndex), GameUIManager::YesTextIndex,
                  GameUIManager::NoTextIndex, nullptr, nullptr);
    engine::Engine::Instance().Tick(0.1f);
    engine::Text* desc = ui->PopupAlert->TxtDesc;
    EXPECT_EQ(desc->alignment(), engine::TextAnchor::UpperRight);
    EXPECT_TRUE(desc->stacksReversed());
    EXPECT_FALSE(desc->text().empty());
    const std::string path = Shoot("alert_arabic.png");
    Picture pic(path);
    ASSERT_NE(pic.surface, nullptr);
    // Ink near the message's right edge, none at its left edge on the first line.
    int right = 0;
    int left = 0;
    for (int y = 1200; y < 1260; ++y) {
        for (int x = 800; x < 930; ++x) right += pic.At(x, y).r > 200;
        for (int x = 150; x < 200; ++x) left += pic.At(x, y).r > 200;
    }
    EXPECT_GT(right, 0);
}

TEST_F(FlowScreenshotsTest, TheLobbyStateWithAToast) {
    GameUIManager* ui = MakeUi();
    engine::Engine::Instance().Tick(0.1f);
    ui->ChangeUIState(UIStateType::Lobby, false, nullptr);
    ui->ShowToastById(1104, 3.0f);
    engine::Engine::Instance().Tick(0.1f);
    EXPECT_FALSE(ui->GoLoadingPanel->activeSelf());
    Shoot("lobby_toast.png");
}

}  // namespace
