// Pictures of the in-game screens as a player sees them, drawn headless by the software renderer in
// English and in Korean: the HUD in the middle of a stage, the level-up choice and the result.
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include <filesystem>
#include <memory>

#include "game/common/GalleryShots.h"

#include "HudTestScene.h"
#include "engine/ecs/EntityManager.h"
#include "engine/ecs/LocalToWorld.h"
#include "engine/ecs/World.h"
#include "engine/render/ShapeRenderer.h"
#include "engine/render/Window.h"
#include "engine/text/TextRasterizer.h"
#include "playerdata/StageRewardEntry.h"
#include "ui/hud/UICtrl_Ammo.h"
#include "ui/lobby/PausePopupScene.h"
#include "ui/lobby/UIPopup_Pause.h"
#include "ui/hud/UICtrl_PlayerHp.h"
#include "ui/hud/UIPopup_SkillSelect.h"
#include "widgets/graphics/SlicedFilledImage.h"
#include "world/DefaultWorld.h"
#include "world/PlayerCompData.h"

namespace hud_test {
namespace {

// Builds a small world of flat shapes under the real HUD, brings each screen to a chosen moment
// and saves it as a picture. Every test runs once per Shot, whose language is applied in SetUp and
// whose suffix ends up in the test name and the picture's path. The tests check a text or an
// active object and that the picture was written, but they do not compare pixels. The window and
// text rasterizer have to be ready before the scene is built. This position is shared by the
// elite's circle and its entity, so that the health bar lines up with the drawing.
constexpr engine::float3 kElite{-1.0f, 0.0f, -2.5f};

// Suffix also becomes part of the test name, so it has to be unique within an instantiation and
// made of characters that GoogleTest accepts there. Language is the index handed to SetLanguage: 0
// for English, 1 for Korean.
struct Shot {
    const char* Suffix;
    int Language;
};

class HudScreenshotsTest : public HudTestScene, public ::testing::WithParamInterface<Shot> {
protected:
    void SetUp() override {
        std::string error;
        window_ = engine::Window::Create({.Headless = true}, &error);
        ASSERT_TRUE(window_) << error;
        ASSERT_TRUE(engine::TextRasterizer::Main().Init(&error)) << error;
        HudTestScene::SetUp();
        data_->SetLanguage(GetParam().Language);
        // As the game's scene does once its screens are built: Arabic lays its texts right to left.
        ui_->CollectLeftAlignedTexts(canvas_->gameObject()->GetComponentsInChildren<engine::Text>(true));
        // Runs after SetLanguage so that texts already built with the screens are written again in
        // the chosen language.
        ui_->RefreshTexts();
        ui_->ApplyTextDirection();
        DefaultWorld::Set(&world_);
        BuildGround();
    }
    // Undoes SetUp in reverse: the global world pointer is cleared while world_ still exists, and
    // the window goes last, after the scene that was drawn into it.
    void TearDown() override {
        DefaultWorld::Set(nullptr);
        HudTestScene::TearDown();
        window_.reset();
    }

    // Creates one coloured shape in the current scene, which keeps the object. Positions lie on
    // the ground plane, with y as the height.
    void Shape(const char* name, engine::ShapeKind kind, engine::float3 at, glm::vec2 size, engine::Color color) {
        engine::GameObject* object = engine::Scene::CreateGameObject(name);
        object->transform()->SetPosition(at);
        auto* shape = object->AddComponent<engine::ShapeRenderer>();
        shape->SetShape(kind);
        shape->SetSize(size);
        shape->SetColor(color);
    }
    // The ground, the player and a few enemies around it, drawn through the world camera.
    void BuildGround() {
        worldCamera_->SetBackgroundColor({0.1f, 0.12f, 0.1f, 1});
        // Lies 0.01 below the road strips at y = 0, so that the two do not share a plane.
        Shape("Ground", engine::ShapeKind::Box, {0, -0.01f, 0}, {80, 80}, {0.2f, 0.27f, 0.2f, 1});
        // Nine strips, 8 units apart, from x = -32 to x = 32.
        for (int i = -4; i <= 4; ++i) {
            Shape("Road", engine::ShapeKind::Box, {static_cast<float>(i) * 8.0f, 0, 0}, {0.3f, 80}, {0.28f, 0.34f, 0.28f, 1});
        }
        Shape("Player", engine::ShapeKind::Circle, {0, 0, 0}, {1.2f, 1.2f}, {0.25f, 0.6f, 1.0f, 1});
        const engine::float3 enemies[] = {{2.5f, 0, 2}, {-2.5f, 0, 1.5f}, {2, 0, -2.5f}, {-1, 0, 3.5f}, {3.5f, 0, 0}, {-3, 0, -2}};
        for (const engine::float3& e : enemies) Shape("Enemy", engine::ShapeKind::Circle, e, {1.0f, 1.0f}, {0.85f, 0.25f, 0.2f, 1});
        Shape("Elite", engine::ShapeKind::Circle, kElite, {1.6f, 1.6f}, {0.95f, 0.55f, 0.1f, 1});
        // The circle above is only a drawing. The elite's health bar is tied to an entity, so this
        // one carries the same position in the translation column of its matrix.
        elite_ = world_.GetEntityManager().CreateEntity<engine::LocalToWorld>();
        engine::LocalToWorld l2w;
        l2w.Value[3] = engine::float4(kElite, 1);
        world_.GetEntityManager().SetComponent(elite_, l2w);
    }

    // Presents the current state and saves it under the build folder. A failed save is reported
    // with EXPECT because ASSERT cannot be used in a function that returns a value; the path is
    // returned either way.
    std::string Shoot(const std::string& name) {
        const std::filesystem::path folder = std::filesystem::path(OSTRA_BINARY_DIR) / "screenshots";
        std::filesystem::create_directories(folder);
        const std::string path = gallery::ShotPath(folder, name, GetParam().Suffix);
        std::string error;
        window_->Present();
        EXPECT_TRUE(window_->Screenshot(path, &error)) << error;
        return path;
    }

    // A stage two minutes in: level 7, kills, gains, a hurt player reloading, an elite, hits and the boss.
    void PlayMidStage() {
        data_->SelectPet = 1;
        SpawnPlayer();
        EnterStage();
        // 125 s is 2:05 on the timer, which picks it up during the 1.2 s of frames below.
        stage_->ElapsedPlayTime = 125.0f;
        ui_->SetKillCount(1234);
        ui_->SetPlayerExp(7, 0.62f, false, true);
        panel_->GainGold.TweenCount(280, 320);
        panel_->GainGem.SetCount(5);
        panel_->GainChip.SetCount(2);
        panel_->CtrlPlayerHp->SetHp(0.7f, false);
        panel_->CtrlAmmo->SetAmmoCount(8);
        panel_->CtrlAmmo->StartReloadGauge(2.0f);
        // The bar is added under the entity's index and version; the ratio is then set by index
        // alone, so the bar has to exist first.
        ui_->AddEliteHp(elite_.Index, elite_.Version);
        ui_->SetEliteHp(elite_.Index, 0.45f);
        panel_->GoBossHpBar->SetActive(true);
        panel_->ImgBossHp->SetFillAmount(0.55f);
        panel_->ShowBossAlert(1051);
        // Lets the gold count, the reload gauge and the boss alert get under way. The damage
        // numbers come after it so that they are only about 0.35 s old in the picture.
        Seconds(1.2f);
        // The three numbers appear one unit above enemies placed by BuildGround.
        ui_->ShowDamageFloating({-2.5f, 1, 1.5f}, 86.4f, false);
        ui_->ShowDamageFloating({2.5f, 1, 2}, 42.0f, false);
        ui_->ShowDamageFloating({3.5f, 1, 0}, 318.2f, true);
        // A thumb on the stick in the lower left, steering.
        engine::Input::QueuePointerDown(0, {300.0f, 430.0f});
        // Lets the press be handled in a frame of its own before the move. The pointer is never
        // released, so the stick is still held when the picture is taken.
        Frames(1);
        engine::Input::QueuePointerMove(0, {380.0f, 500.0f});
        Seconds(0.35f);
    }

    engine::World world_;
    engine::Entity elite_;
    std::unique_ptr<engine::Window> window_;
};

TEST_P(HudScreenshotsTest, HudInTheMiddleOfAStage) {
    PlayMidStage();
    EXPECT_EQ(TextOf(panel_->TxtKillCnt), "1,234");
    Shoot("hud_midstage");
}

TEST_P(HudScreenshotsTest, LevelUpChoice) {
    data_->SelectPet = 1;
    SpawnPlayer();
    EnterStage();
    data_->SetEquippedWeapon(WeaponType::Rifle);
    data_->WeaponGradeDict[WeaponType::Rifle] = 2;
    // Tier 1 is at its top level, so the weapon's choice is tier 2 with its experience badge.
    for (int i = 0; i < 4; ++i) data_->AddBattleWeaponSkillLevel(1);
    data_->AddBattleActiveSkill(101001);
    data_->AddBattleActiveSkill(101002);
    data_->AddBattleActiveSkill(106001);
    data_->AddBattlePassiveSkill(202001);
    // Opens the choice, so the weapon and skills above have to be in place by now for the cards to
    // reflect them.
    ui_->SetPlayerExp(5, 0.1f, true, true);
    Frames(2);
    ASSERT_TRUE(panel_->PopupLevelUp->gameObject()->activeInHierarchy());
    Shoot("levelup_choice");
}

TEST_P(HudScreenshotsTest, ResultScreen) {
    SpawnPlayer();
    EnterStage();
    PlayerCompData player;
    player.KillCnt = 1234;
    const std::vector<StageRewardEntry> rewards = {{1, 1, 1520}, {1, 2, 12}, {1, 3, 4}, {2, 1, 500}, {2, 2, 30}};
    ui_->ShowResult(true, false, player, rewards, 487.0f, nullptr);
    // The result plays out in steps. The lobby button checked next shows that it has got far
    // enough for the picture.
    Seconds(12.0f);
    ASSERT_TRUE(result_->GoLobbyBtn->activeInHierarchy());
    Shoot("result");
}

TEST_P(HudScreenshotsTest, ResultAfterADefeat) {
    SpawnPlayer();
    EnterStage();
    PlayerCompData player;
    player.KillCnt = 312;
    const std::vector<StageRewardEntry> rewards = {{1, 1, 240}, {1, 2, 3}};
    ui_->ShowResult(false, false, player, rewards, 131.0f, nullptr);
    Seconds(12.0f);
    ASSERT_TRUE(result_->GoLobbyBtn->activeInHierarchy());
    Shoot("result_defeat");
}

TEST_P(HudScreenshotsTest, PauseInAStage) {
    SpawnPlayer();
    EnterStage();
    // The HUD scene carries no lobby screens; the stage shares the lobby's pause popup.
    ui_->PopupPause = PausePopupScene::Build(canvas_->transform(), "", "");
    // SetUp collected the texts before this popup existed, so collecting, refreshing and setting
    // the direction are repeated for it.
    ui_->CollectLeftAlignedTexts(ui_->PopupPause->gameObject()->GetComponentsInChildren<engine::Text>(true));
    ui_->RefreshTexts();
    ui_->ApplyTextDirection();
    Seconds(0.5f);
    ui_->OnClickPause();
    Seconds(0.3f);
    engine::GameObject* pause = ui_->GetPausePopupObject();
    // Stops the test here on null, as the next line dereferences the pointer.
    ASSERT_NE(pause, nullptr);
    ASSERT_TRUE(pause->activeInHierarchy());
    Shoot("pause");
}

INSTANTIATE_TEST_SUITE_P(Languages, HudScreenshotsTest, ::testing::Values(Shot{"en", 0}, Shot{"kr", 1}),
                         [](const auto& info) { return std::string(info.param.Suffix); });

// Runs the same tests for the shots that the gallery helper supplies. The separate prefix keeps
// these test names apart from those of Languages.
INSTANTIATE_TEST_SUITE_P(Gallery, HudScreenshotsTest, ::testing::ValuesIn(gallery::Shots<Shot>()),
                         [](const auto& info) { return std::string(info.param.Suffix); });

}  // namespace
}  // namespace hud_test
