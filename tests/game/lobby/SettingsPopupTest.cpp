// The settings and pause popup: its rows and height in the lobby and in a stage, the switches and
// the 60 fps question, the language change asked in the chosen language (Arabic then shows the whole
// lobby in shaped Arabic), giving up a stage, and the time scale while it is open.
#include <memory>

#include "LobbyTestScene.h"
#include "engine/text/ArabicShaper.h"
#include "engine/ui/Font.h"
#include "engine/ui/RectTransform.h"
#include "playerdata/StageRunRecord.h"
#include "ui/hud/UIPanel_InGame.h"
#include "ui/lobby/UIPopup_Alert.h"
#include "ui/lobby/UIPopup_Pause.h"
#include "widgets/controls/OstraToggle.h"

namespace lobby_test {
namespace {

// Opens the settings and pause popup over the lobby or a running stage and checks its rows,
// switches, questions and effect on time. The fixture keeps pointers to the popup and the shared
// alert. A test enters the lobby or the stage, opens the popup with OnClickPause and presses a
// row, and where that row asks a question the answer goes through the alert. Results are read from
// the player data as well as from the widgets, so a switch that moves without storing its setting
// fails. Any stage, difficulty or record a test needs is set before the popup opens.
class SettingsPopupTest : public LobbyTestScene {
protected:
    // The base set-up comes first because ui_ is used right after it. The two fonts are separate
    // objects, so a test can tell by comparing pointers which one a text uses.
    void SetUp() override {
        LobbyTestScene::SetUp();
        ui_->DefaultFont = std::make_shared<engine::Font>("Default");
        ui_->ThaiFont = std::make_shared<engine::Font>("Thai");
        pause_ = ui_->PopupPause;
        alert_ = ui_->PopupAlert;
    }
    float BgHeight() const { return pause_->RectBg->sizeDelta().y; }
    // This is a running total, so a test takes it before an action and compares it afterwards.
    size_t Sounds() const { return GameSoundManager::Instance()->PlayedCount(); }
    // The stage row is set before the state changes to InGame, so a current stage exists when the
    // stage screen comes up. Tests can call this without entering the lobby first.
    void EnterStage() {
        stage_->CurrStageData = data_->GetStageRow(2);
        ui_->ChangeUIState(UIStateType::InGame, false, nullptr);
        Frames(1);
    }

    UIPopup_Pause* pause_ = nullptr;
    UIPopup_Alert* alert_ = nullptr;
};

TEST_F(SettingsPopupTest, InTheLobbyItIsTheSettingsScreenAndInAStageThePauseScreen) {
    EnterLobby();
    Press("GameUIManager.OnClickPause");
    ASSERT_TRUE(Shown(pause_));
    EXPECT_EQ(TextOf(pause_->TxtTitle), data_->GetText(1094));
    EXPECT_FALSE(Shown(pause_->TxtStage));
    EXPECT_EQ(TextOf(pause_->TxtCurLang), data_->GetText(103));
    // The background is 172 units plus 116 for each visible row: seven rows in the lobby give 984.
    EXPECT_FLOAT_EQ(BgHeight(), 172.0f + 7 * 116.0f);
    Press("UIPopup_Pause.OnClickResume");
    EXPECT_FALSE(Shown(pause_));

    // The difficulty is set before the popup opens because the reddish stage text expected below
    // goes with it.
    main_->CurrDifficulty = 2;
    EnterStage();
    ui_->OnClickPause();
    EXPECT_EQ(TextOf(pause_->TxtTitle), data_->GetText(1095));
    EXPECT_TRUE(Shown(pause_->TxtStage));
    // Text 40039 is a template filled with the stage number and the stage's name, here 2 and text
    // 20002.
    EXPECT_EQ(TextOf(pause_->TxtStage), data_->GetText(40039, {2, data_->GetText(20002)}));
    EXPECT_EQ(pause_->TxtStage->color(), engine::Color(1.0f, 0.47f, 0.47f, 1.0f));
    // Two more rows show in a stage than in the lobby: 172 + 9 * 116 = 1216.
    EXPECT_FLOAT_EQ(BgHeight(), 172.0f + 9 * 116.0f);
    // Eight visible rows: 1100 units.
    std::erase_if(pause_->MenuList, [](const UIPopup_Pause::MenuItem& item) { return item.MenuType == PauseMenuType::Terms; });
    // Removing the Terms entry changes nothing on screen until Refresh counts the rows again: 172
    // + 8 * 116 = 1100.
    pause_->Refresh();
    EXPECT_FLOAT_EQ(BgHeight(), 1100.0f);
}

TEST_F(SettingsPopupTest, AStageRowWithoutAnIndexLeavesTheStageTextAlone) {
    EnterStage();
    // The index is cleared on a copy, so the loaded table keeps its own row 1.
    Ostra79::TableStage unnamed = *data_->GetStageRow(1);
    unnamed.STAGE_INDEX = 0;
    stage_->CurrStageData = &unnamed;
    // The marker goes in before the popup opens. If opening wrote any stage text, the marker would
    // be gone.
    pause_->TxtStage->SetText("kept");
    ui_->OnClickPause();
    EXPECT_EQ(TextOf(pause_->TxtStage), "kept");
}

TEST_F(SettingsPopupTest, TheSwitchesStoreTheirSettingsAndVibrationOnVibratesOnce) {
    // Vibration starts off so that the first press below is the one that turns it on.
    data_->SetVibration(false);
    EnterLobby();
    ui_->OnClickPause();
    Press("UIPopup_Pause.ToggleBgm");
    EXPECT_TRUE(data_->BgmMute);
    Press("UIPopup_Pause.ToggleSfx");
    EXPECT_TRUE(data_->SfxMute);
    // The desktop implementation counts its vibrations. The cast gives null for any other one, and
    // the assertion then stops the test before the count is read.
    auto* vibration = dynamic_cast<engine::DesktopVibrationSdk*>(&engine::Sdk::Vibration());
    ASSERT_NE(vibration, nullptr);
    const int before = vibration->count();
    Press("UIPopup_Pause.ToggleVibration");
    EXPECT_EQ(data_->Vibration, true);
    EXPECT_EQ(vibration->count(), before + 1);
    // Switching off stores the setting but must not vibrate, so the count stays at one above the
    // start.
    Press("UIPopup_Pause.ToggleVibration");
    EXPECT_FALSE(data_->Vibration);
    EXPECT_EQ(vibration->count(), before + 1);
    EXPECT_EQ(MissedPresses(), 0);
}

TEST_F(SettingsPopupTest, SixtyFpsOnThenNoLeavesItOffWithOneQuestion) {
    EnterLobby();
    ui_->OnClickPause();
    Press("UIPopup_Pause.Toggle60fps");
    // The setting is stored as soon as the switch moves, before the question is answered.
    // Answering no has to take it back.
    EXPECT_TRUE(data_->Fps60);
    ASSERT_TRUE(Shown(alert_));
    EXPECT_EQ(TextOf(alert_->TxtDesc), data_->GetText(1123));
    Press("UIPopup_Alert.OnClickNo");
    EXPECT_FALSE(data_->Fps60);
    EXPECT_FALSE(Shown(alert_));
    // The switch went back: turning it on again asks again.
    Press("UIPopup_Pause.Toggle60fps");
    EXPECT_TRUE(data_->Fps60);
    Press("UIPopup_Alert.OnClickYes");
    EXPECT_TRUE(data_->Fps60);
    EXPECT_FALSE(Shown(alert_));
}

TEST_F(SettingsPopupTest, TheLanguageInUseLeavesTheListOpenAndThaiIsAskedInTheThaiFont) {
    EnterLobby();
    ui_->OnClickPause();
    Press("UIPopup_Pause.OnClickActivateLanguagePopup");
    ASSERT_TRUE(Shown(pause_->RectLangPopup));
    const size_t sounds = Sounds();
    // Language 0 is the one in use, so the handler leaves early: no sound, no question, and the
    // list stays open.
    pause_->OnClickLanguage(0);
    EXPECT_EQ(Sounds(), sounds);
    EXPECT_TRUE(Shown(pause_->RectLangPopup));
    EXPECT_FALSE(Shown(alert_));

    pause_->OnClickLanguage(static_cast<int>(LanguageType::TH));
    EXPECT_FALSE(Shown(pause_->RectLangPopup));
    ASSERT_TRUE(Shown(alert_));
    EXPECT_EQ(TextOf(alert_->TxtDesc), data_->GetText(120));
    EXPECT_EQ(TextOf(alert_->TxtBtnYes), data_->GetText(121));
    // The question must use the Thai font while another language is still in use. Answering no has
    // to put the default font back, or later alerts would keep the Thai one.
    EXPECT_EQ(alert_->TxtDesc->font(), ui_->ThaiFont);
    alert_->OnClickNo();
    EXPECT_EQ(alert_->TxtDesc->font(), ui_->DefaultFont);
    EXPECT_EQ(data_->Language, 0);
}

// Every text a player sees in the lobby, the settings popup and the alert.
std::vector<std::string> VisibleTexts(engine::Canvas* canvas) {
    std::vector<std::string> texts;
    for (engine::Text* text : canvas->GetComponentsInChildren<engine::Text>(false)) {
        // Disabled and empty texts are left out, so the size check in the Arabic test counts only
        // texts with something to show.
        if (text->isActiveAndEnabled() && !text->text().empty()) texts.push_back(text->text());
    }
    return texts;
}

// Compares single bytes with the ASCII letters. The bytes of a multi-byte UTF-8 character all lie
// outside that range, so Arabic text never matches, while "Lv.1" does. Accented Latin letters are
// not detected.
bool HasLatinLetter(const std::string& text) {
    for (char c : text) {
        if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z')) return true;
    }
    return false;
}

TEST_F(SettingsPopupTest, ChangingToArabicAsksInArabicThenTheWholeLobbyIsInShapedArabic) {
    EnterLobby();
    ui_->OnClickPause();
    Press("UIPopup_Pause.OnClickActivateLanguagePopup");
    // English is in use, so its button takes no tap: Arabic is the third one that does.
    Press("UIPopup_Pause.OnClickLanguage#2");
    ASSERT_TRUE(Shown(alert_));
    const std::string question = data_->GetText(400);
    EXPECT_EQ(TextOf(alert_->TxtDesc), question);
    // The question is compared with the shaped row of the Arabic table before yes is pressed, so
    // it must already be Arabic at that point.
    EXPECT_EQ(question, engine::ArabicShaper::Shape(data_->TableTxt_AR.Find(400)->TXT_STR));
    EXPECT_FALSE(HasLatinLetter(TextOf(alert_->TxtBtnYes)));
    Press("UIPopup_Alert.OnClickYes");
    EXPECT_EQ(data_->Language, static_cast<int>(LanguageType::AR));
    EXPECT_EQ(TextOf(pause_->TxtTitle), data_->GetText(1094));
    EXPECT_EQ(TextOf(pause_->TxtCurLang), data_->GetText(403));

    // The open popup is checked first, since the second pass closes it to check the lobby alone.
    for (bool settingsOpen : {true, false}) {
        if (!settingsOpen) Press("UIPopup_Pause.OnClickResume");
        const std::vector<std::string> texts = VisibleTexts(canvas_);
        // Without a minimum, an empty list would let the loop below pass without checking
        // anything.
        ASSERT_GT(texts.size(), 10u);
        for (const std::string& text : texts) {
            // Marks and numbers are no words; every word on screen is Arabic.
            EXPECT_FALSE(HasLatinLetter(text)) << text;
        }
    }
    EXPECT_EQ(TextOf(battle_->TxtSelectStage), data_->GetText(40039, {1, data_->GetText(20001)}));
    // The template and the stage name are shaped separately and then put together, so the expected
    // text is built in the same order.
    EXPECT_EQ(TextOf(battle_->TxtSelectStage),
              engine::Format::Composite(engine::ArabicShaper::Shape(data_->TableTxt_AR.Find(40039)->TXT_STR),
                                        {1, engine::ArabicShaper::Shape(data_->TableTxt_AR.Find(20001)->TXT_STR)}));
}

TEST_F(SettingsPopupTest, GivingUpReturnsToTheLobbyAndClearsTheUnfinishedBattle) {
    EnterStage();
    data_->BattleRecord->StageIndex = 2;
    data_->BattleRecord->Difficulty = 1;
    data_->BattleRecord->SpawnPeriodIndex = 201;
    // The record must be valid beforehand, otherwise its being invalid at the end would prove
    // nothing.
    ASSERT_TRUE(data_->BattleRecord->IsValid());
    ui_->OnClickPause();
    Press("UIPopup_Pause.OnClickGiveUp");
    ASSERT_TRUE(Shown(alert_));
    EXPECT_EQ(TextOf(alert_->TxtDesc), data_->GetText(1020));
    Press("UIPopup_Alert.OnClickYes");
    // The return to the lobby takes time, so the state is read after two seconds have run.
    Seconds(2.0f);
    EXPECT_EQ(ui_->UIState, UIStateType::Lobby);
    EXPECT_FALSE(data_->BattleRecord->IsValid());
    EXPECT_FALSE(Shown(pause_));
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f);
}

TEST_F(SettingsPopupTest, TheGameStandsStillWhileItIsOpenUnlessTheLevelUpChoiceKeepsItSo) {
    EnterStage();
    ui_->OnClickPause();
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0.0f);
    pause_->OnClickResume();
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f);

    engine::GameObject* choice = ui_->PnInGame->GetLevelUpPopupObject();
    ASSERT_NE(choice, nullptr);
    // Switching the object on stands in for a real level-up. With it active, resuming must leave
    // the time scale at 0.
    choice->SetActive(true);
    ui_->OnClickPause();
    pause_->OnClickResume();
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0.0f);
}

TEST_F(SettingsPopupTest, ThePagesOpenInTheBrowserAndTheUserIdGoesToTheClipboard) {
    EnterLobby();
    ui_->OnClickPause();
    Press("UIPopup_Pause.OnClickPrivacy");
    EXPECT_EQ(engine::Application::LastOpenedURL(), pause_->PrivacyUrl);
    // Two empty strings would also satisfy the comparison above, so the address itself must not be
    // empty.
    EXPECT_FALSE(pause_->PrivacyUrl.empty());
    Press("UIPopup_Pause.OnClickTermsOfService");
    EXPECT_EQ(engine::Application::LastOpenedURL(), pause_->TermsUrl);
    // This is 2^53 + 1, which a double cannot hold. An id that passed through floating point would
    // come out with a different last digit.
    data_->SetUid(9007199254740993LL);
    pause_->OnClickCopyToClipBoard();
    EXPECT_EQ(engine::Application::clipboard(), "9007199254740993");
    EXPECT_EQ(ui_->LastToast(), data_->GetText(1138));
}

}  // namespace
}  // namespace lobby_test
