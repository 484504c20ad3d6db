// The gallery's pictures of the game's own scene, in each of the eight languages: the screens a
// player reaches only by playing (a stage's end and what follows it, the pets tab's prices, the pause
// of a minimised stage, the offer to continue a fight, the account move and the frame-time label).
// These instances run only while scripts/gallery.sh writes a gallery.
#include <gtest/gtest.h>

#include <SDL.h>

#include <chrono>
#include <functional>
#include <string>
#include <thread>

#include "HeadlessGameScene.h"
#include "RoadInput.h"
#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/core/Scene.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "flow/DotsSystemManager.h"
#include "flow/GameMainManager.h"
#include "flow/GameStageManager.h"
#include "flow/GameUIManager.h"
#include "framework/FPS_Check.h"
#include "game/common/FakeMigrationServer.h"
#include "game/common/GalleryShots.h"
#include "playerdata/GameDataManager.h"
#include "playerdata/MigrationManager.h"
#include "tables/TableEnums.h"
#include "tables/TableMigration.h"
#include "tables/TablePet.h"
#include "tables/TableProduct.h"
#include "ui/hud/UIPanel_Result.h"
#include "ui/lobby/UIPanel_Lobby.h"
#include "ui/lobby/UIPopup_Alert.h"
#include "ui/lobby/UISubPanel_Battle.h"
#include "ui/shop/UICtrl_3DGacha.h"
#include "ui/shop/UIPopup_PackageProduct.h"
#include "ui/shop/UIPopup_RewardComplete.h"
#include "ui/shop/UIPopup_ShopGachaRes.h"
#include "world/PlayerDataManageSystemBase.h"

namespace {

struct Shot {
    const char* Suffix;
    int Language;
};

class GameGalleryTest : public HeadlessGameScene, public ::testing::WithParamInterface<Shot> {
protected:
    GameGalleryTest() : HeadlessGameScene("ostra79_gallery_") {}

    void SetUp() override {
        HeadlessGameScene::SetUp();
        if (HasFatalFailure()) return;
        InLanguage();
    }
    // The case's language, as the settings popup's choice applies it.
    static void InLanguage() {
        Data()->SetLanguage(GetParam().Language);
        Ui()->RefreshTexts();
        Ui()->ApplyTextDirection();
        Seconds(0.2f);
    }

    static GameUIManager* Ui() { return GameUIManager::Instance(); }
    static GameDataManager* Data() { return GameDataManager::Instance(); }
    static bool Shown(const engine::Component* c) { return c != nullptr && c->gameObject()->activeInHierarchy(); }
    static void Press(const std::string& handler) { road_input::Press(handler, Dt); }
    void Picture(const std::string& name) {
        const std::string path = gallery::ShotPath(std::filesystem::path(OSTRA_BINARY_DIR) / "screenshots", name, GetParam().Suffix);
        std::string error;
        window_->Present();
        EXPECT_TRUE(window_->Screenshot(path, &error)) << error;
    }
    void StartStage(int stage) {
        Data()->SetUnlockedStage(stage);
        Ui()->PnLobby->PnBattle->SetTabActive(true);
        for (int s = GameMainManager::Instance()->CurrStage; s < stage; ++s) Press("UISubPanel_Battle.OnClickNextStage");
        Press("GameUIManager.OnClickGameStart");
        ASSERT_TRUE(RunUntil([] { return GameStageManager::Instance()->ElapsedPlayTime > 0.1f; }, 15.0f));
    }
    void PumpWindow(SDL_WindowEventID id) {
        SDL_Event event{};
        event.type = SDL_WINDOWEVENT;
        event.window.event = static_cast<Uint8>(id);
        ASSERT_EQ(SDL_PushEvent(&event), 1) << SDL_GetError();
        window_->PollEvents();
        engine::Engine::Instance().Tick(Dt);
    }
};

// A first clear that unlocks a weapon: the chest opening, its card, and the package offered back in
// the lobby.
TEST_P(GameGalleryTest, AWeaponUnlockedByAClear) {
    StartStage(2);
    DotsSystemManager::Instance()->PlayerDataSystem->FinishStage(true);
    // The chest as it stands once the white flash has cleared.
    ASSERT_TRUE(RunUntil([] { return Shown(Ui()->CtrlGacha) && !Ui()->ImgFade->gameObject()->activeSelf(); }, 30.0f));
    Picture("result_weapon_chest");
    UIPopup_ShopGachaRes* card = Ui()->PopupGachaResult;
    ASSERT_TRUE(RunUntil([card] { return card->CanClose(); }, 30.0f));
    Picture("result_weapon_card");
    Press("UIPopup_ShopGachaRes.OnClickClose");
    ASSERT_TRUE(Ui()->PnResult->CanGoLobby());
    Picture("result_weapon_lobby_button");
    Press("UIPanel_Result.OnClickLobby");
    UIPopup_PackageProduct* offer = Ui()->PnLobby->PopupPackageProduct;
    ASSERT_TRUE(RunUntil([offer] { return offer->IsOpen(); }, 10.0f));
    Seconds(1.0f);
    Picture("result_package_offer");
}

// A reward granted during a stage shows over the lobby once the player is back.
TEST_P(GameGalleryTest, ARewardGrantedDuringAStage) {
    StartStage(1);
    Ui()->ShowRewardComplete(GoodsType::Gem, 40, nullptr);
    Seconds(0.5f);
    DotsSystemManager::Instance()->PlayerDataSystem->FinishStage(false);
    ASSERT_TRUE(RunUntil([] { return Ui()->PnResult->CanGoLobby(); }, 30.0f));
    Press("UIPanel_Result.OnClickLobby");
    ASSERT_TRUE(RunUntil([] { return Ui()->UIState == UIStateType::Lobby; }, 5.0f));
    Seconds(1.5f);
    UIPopup_PackageProduct* offer = Ui()->PnLobby->PopupPackageProduct;
    if (offer->IsOpen()) Press("UIPopup_PackageProduct.OnClickClose");
    ASSERT_TRUE(Shown(Ui()->PnLobby->PopupRewardComplete));
    Picture("reward_over_lobby");
}

// The pets tab with the last pet chosen, priced in gems and affordable.
TEST_P(GameGalleryTest, ThePetsTabsGemPrice) {
    Data()->SetGem(Data()->GetProductRow(Data()->GetPetRow(4)->PRODUCT_ID)->Price);
    Press("UIPanel_Lobby.OnClickLobbyMode#3");
    Press("UISubPanel_Character.OnClickPetListTab");
    Press("UIListItem_PetSlot.OnClickSlot#3");
    Seconds(0.5f);
    Picture("pet_gem_price");
}

// The pause popup a minimised stage opens, seen on coming back.
TEST_P(GameGalleryTest, ThePauseOfAMinimisedStage) {
    StartStage(1);
    Seconds(0.5f);
    PumpWindow(SDL_WINDOWEVENT_MINIMIZED);
    PumpWindow(SDL_WINDOWEVENT_RESTORED);
    Seconds(0.3f);
    engine::GameObject* pause = Ui()->GetPausePopupObject();
    ASSERT_NE(pause, nullptr);
    ASSERT_TRUE(pause->activeInHierarchy());
    Picture("pause_minimised");
}

// A game closed in the middle of a fight offers it again at the next start.
TEST_P(GameGalleryTest, TheOfferToContinueAFight) {
    StartStage(1);
    Seconds(11.0f);  // past the run's first save
    ASSERT_TRUE(Data()->BattleRecord && Data()->BattleRecord->IsValid());
    EndGame();
    StartGame();
    InLanguage();
    ASSERT_TRUE(Ui()->PopupAlert->IsOpen());
    Picture("continue_fight");
}

// The frame-time label over the lobby, as the services switch places it.
TEST_P(GameGalleryTest, TheFrameTimeLabel) {
    engine::Scene::CreateGameObject("FPS_Check")->AddComponent<FPS_Check>();
    Seconds(0.5f);
    Picture("frame_time_label");
}

// An account moving to the device: the progress over the black curtain.
TEST_P(GameGalleryTest, TheAccountMoveProgress) {
    game_test::FakeMigrationServer server;
    for (const auto& [section, body] : game_test::MigrationAccount()) server.SetBody(section, body);
    for (int k = 1; k <= 11; ++k) {
        auto* row = const_cast<Ostra79::TableMigration*>(Data()->GetMigrationRow(k));
        ASSERT_NE(row, nullptr);
        row->MGR_URL = "http://127.0.0.1:" + std::to_string(server.port()) + "/migration/" + std::to_string(k);
    }
    MigrationManager* migration = MigrationManager::Instance();
    Data()->SetUid(12345);
    Data()->SetHasMigrationOnRemoveServer(false);
    GameMainManager::Instance()->ReturnToAccountCheck();
    ASSERT_TRUE(Ui()->GlobalAlert->IsOpen());
    Picture("migration_notice");
    engine::Input::Queue({engine::InputEventType::Press, 0, {}, engine::Key::Other, "UIPopup_Alert.OnClickYes"});
    ASSERT_TRUE(RunUntil([&] { return migration->GoMigration->activeInHierarchy(); }, 2.0f));
    Picture("migration_progress");
    // The move finishes before the server goes.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(15);
    while (Ui()->UIState != UIStateType::Lobby && std::chrono::steady_clock::now() < deadline) {
        engine::Engine::Instance().Tick(Dt);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

// The weapon and shop tabs open while the language is changed in the settings popup: what the tabs
// wrote themselves is written again. Every language is reached from English (Korean for English).
TEST_P(GameGalleryTest, TheOpenTabsAfterALanguageChange) {
    const int wanted = GetParam().Language;
    const int from = wanted == 0 ? 1 : 0;
    Data()->SetLanguage(from);
    Ui()->RefreshTexts();
    Ui()->ApplyTextDirection();
    Press("UIPanel_Lobby.OnClickLobbyMode#1");  // the weapons
    road_input::ChooseLanguage(from, wanted, Dt);
    Seconds(0.5f);
    ASSERT_EQ(Data()->Language, wanted);
    Picture("language_weapon_tab");
    Press("UIPanel_Lobby.OnClickLobbyMode#0");  // the shop
    Seconds(0.5f);
    Picture("language_shop_tab");
}

GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(GameGalleryTest);
INSTANTIATE_TEST_SUITE_P(Gallery, GameGalleryTest, ::testing::ValuesIn(gallery::Shots<Shot>()),
                         [](const auto& info) { return std::string(info.param.Suffix); });

}  // namespace
