// Pictures of the lobby as a player sees it, drawn headless by the software renderer in English,
// Japanese, Arabic, Thai and Hindi: the battle tab, the settings popup, the title with the
// birth-date check, and the account-code and notice popups.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "game/common/GalleryShots.h"

#include "LobbyTestScene.h"
#include "LobbyScreenshotScene.h"
#include "ui/lobby/UIPanel_Title.h"
#include "engine/ui/InputField.h"
#include "ui/lobby/UIPopup_Alert.h"
#include "ui/lobby/UIPopup_BirthCheck.h"
#include "ui/lobby/UIPopup_Migrate.h"
#include "ui/shop/UIPopup_AdFreeProduct.h"
#include "ui/shop/UIPopup_Mail.h"
#include "ui/lobby/UIPopup_Notice.h"
#include "ui/lobby/UIPopup_Password.h"
#include "ui/lobby/UIPopup_Pause.h"
#include "widgets/controls/UIToastMessage.h"

namespace lobby_test {
namespace {

// Each test brings the lobby to one state, lets frames run so that opening popups can settle,
// asserts that the wanted object is active, and only then takes the picture. The fixture's SetUp
// has already switched the language, so the test bodies are the same for every case. Most tests
// start from PlayerSomeWayIn, while the title test goes straight to the title state. Tests that
// take two pictures carry on in the same scene, so whatever the first one opened stays up unless
// it is switched off.
class LobbyScreenshotsTest : public LobbyScreenshotScene<LobbyTestScene> {
protected:
    // A player some way in: three stages open, the first cleared with rewards to take, a pet along.
    void PlayerSomeWayIn() {
        data_->SetUnlockedStage(3);
        data_->SetSelectedPet(2);
        data_->SetGold(12450);
        data_->SetGem(320);
        data_->SetChip(48);
        // UpdateStageBestValue takes no stage number, so the current stage is set to 1 first and
        // moved on to 2 only after the clear is recorded.
        main_->CurrStage = 1;
        data_->UpdateStageBestValue(200.0f);
        data_->MarkStageCleared(1, 1);
        main_->CurrStage = 2;
        // Entered last, so the lobby opens on the values set above.
        EnterLobby();
        Seconds(0.5f);
    }
};

TEST_P(LobbyScreenshotsTest, BattleTab) {
    PlayerSomeWayIn();
    // A failed ASSERT leaves the test body here, so no picture is taken of the wrong screen.
    ASSERT_TRUE(Shown(battle_));
    Shoot("lobby_battle");
}

TEST_P(LobbyScreenshotsTest, SettingsPopup) {
    PlayerSomeWayIn();
    ui_->OnClickPause();
    Seconds(0.3f);
    ASSERT_TRUE(Shown(ui_->PopupPause));
    Shoot("settings");
}

TEST_P(LobbyScreenshotsTest, TitleWithTheBirthDateCheck) {
    ui_->ChangeUIState(UIStateType::Title, false, nullptr);
    ui_->PnTitle->gameObject()->SetActive(true);
    Seconds(0.3f);
    Shoot("title");
    UIPopup_BirthCheck* popup = ui_->PnTitle->PopupBirthCheck;
    popup->gameObject()->SetActive(true);
    // Gives the newly activated popup one frame before its year is stepped.
    Frames(1);
    popup->StepYear(true);
    Seconds(0.3f);
    ASSERT_TRUE(Shown(popup));
    Shoot("title_birthcheck");
}

TEST_P(LobbyScreenshotsTest, AccountCodeAndNoticePopups) {
    PlayerSomeWayIn();
    data_->SetUid(40817236);
    lobby_->PopupPassword->gameObject()->SetActive(true);
    lobby_->PopupPassword->InputCode->SetText("Xk29fQ7a");
    Seconds(0.3f);
    ASSERT_TRUE(Shown(lobby_->PopupPassword));
    Shoot("account_code");
    lobby_->PopupPassword->gameObject()->SetActive(false);
    // SetUp cleared NoticeUrl, so the picture does not depend on a notice fetched from the
    // configured address.
    lobby_->PopupNotice->Show();
    Seconds(0.3f);
    ASSERT_TRUE(Shown(lobby_->PopupNotice));
    Shoot("notice");
}

TEST_P(LobbyScreenshotsTest, AlertAndMailPopups) {
    PlayerSomeWayIn();
    // The question is passed as text already looked up in the case's language, the two buttons as
    // text indexes.
    ui_->ShowAlert(data_->GetText(GameUIManager::QuitQuestionTextIndex), GameUIManager::YesTextIndex, GameUIManager::NoTextIndex,
                   nullptr, nullptr);
    Seconds(0.3f);
    ASSERT_TRUE(Shown(ui_->PopupAlert));
    Shoot("alert");
    ui_->PopupAlert->gameObject()->SetActive(false);
    lobby_->PopupMail->gameObject()->SetActive(true);
    Seconds(0.3f);
    ASSERT_TRUE(Shown(lobby_->PopupMail));
    Shoot("mail");
}

TEST_P(LobbyScreenshotsTest, TransferDataAndRemoveAdsPopups) {
    PlayerSomeWayIn();
    lobby_->PopupPassword->gameObject()->SetActive(true);
    Frames(1);
    Press("UIPopup_Password.OnClickMigrate");
    Seconds(0.3f);
    ASSERT_TRUE(Shown(lobby_->PopupMigrate));
    Shoot("transfer_data");
    // Both popups were opened above, so both are switched off before the battle panel's button is
    // pressed.
    lobby_->PopupMigrate->gameObject()->SetActive(false);
    lobby_->PopupPassword->gameObject()->SetActive(false);
    Press("UISubPanel_Battle.OnClickAdFree");
    Seconds(0.3f);
    ASSERT_TRUE(Shown(lobby_->PopupAdFreeProduct));
    Shoot("remove_ads");
}

TEST_P(LobbyScreenshotsTest, ToastAndLoadingOverTheLobby) {
    PlayerSomeWayIn();
    ui_->ShowToastById(1112);
    Seconds(0.3f);
    ASSERT_TRUE(Shown(ui_->ToastMsg));
    Shoot("toast");
    // SetUp left the loading panel off. The toast is not hidden first, so it can still be in this
    // picture.
    ui_->ShowLoadingPanel(true);
    Seconds(0.3f);
    ASSERT_TRUE(Shown(ui_->GoLoadingPanel));
    Shoot("loading");
}

// The suffix is both the test name's ending and part of the picture's path, so it must be unique
// and use only characters GoogleTest accepts in names. Seven tests in five languages make 35 cases
// here.
INSTANTIATE_TEST_SUITE_P(Languages, LobbyScreenshotsTest,
                         ::testing::Values(Shot{"en", LanguageType::EN}, Shot{"jp", LanguageType::JP}, Shot{"ar", LanguageType::AR},
                                           Shot{"th", LanguageType::TH}, Shot{"hi", LanguageType::HI}),
                         [](const auto& info) { return std::string(info.param.Suffix); });

// If Shots returns an empty list, this adds no cases and the Languages ones still run.
INSTANTIATE_TEST_SUITE_P(Gallery, LobbyScreenshotsTest, ::testing::ValuesIn(gallery::Shots<Shot>()),
                         [](const auto& info) { return std::string(info.param.Suffix); });

}  // namespace
}  // namespace lobby_test
