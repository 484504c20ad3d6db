/*
 * Pauses the game while it is enabled and rebuilds its rows from the current UI state and the
 * stored settings. Refresh sets the switches, stage label, language and visible rows, then sizes
 * the background to the rows left active. Switches write straight to GameDataManager, whereas a
 * language change or giving up a stage first goes through an alert. Those callbacks look the
 * managers up again, because they run later than the click that created them.
 */
#include "ui/lobby/UIPopup_Pause.h"

#include <string>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "flow/GameMainManager.h"
#include "flow/GameSoundManager.h"
#include "flow/GameStageManager.h"
#include "flow/GameUIManager.h"
#include "framework/GameTuningConstants.h"
#include "playerdata/GameDataManager.h"
#include "ui/hud/UIPanel_InGame.h"
#include "ui/lobby/UIPanel_Lobby.h"
#include "ui/lobby/UIPopup_Alert.h"
#include "ui/lobby/UIPopup_Password.h"
#include "widgets/controls/OstraToggle.h"

namespace {

void Click() { GameSoundManager::Instance()->PlaySound(SoundType::Click, 0.0f); }

GameUIManager* Ui() { return GameUIManager::HasInstance() ? GameUIManager::Instance() : nullptr; }

// The UI state alone decides between pause screen and settings screen; without a UI manager the
// popup acts as settings.
bool InStage() {
    const GameUIManager* ui = Ui();
    return ui != nullptr && ui->UIState == UIStateType::InGame;
}

// Used on closing to choose the time scale: as long as this popup is visible in the hierarchy,
// time has to stay at 0.
bool LevelUpChoiceOpen() {
    const GameUIManager* ui = Ui();
    if (ui == nullptr || ui->PnInGame == nullptr) return false;
    const engine::GameObject* popup = ui->PnInGame->GetLevelUpPopupObject();
    return popup != nullptr && popup->activeInHierarchy();
}

std::string TextOf(int index) {
    const GameDataManager* data = GameDataManager::Instance();
    return data != nullptr ? data->GetText(index) : std::string();
}

// Thai has its own font; every other language number, even an unknown one, gets the default font.
std::shared_ptr<engine::Font> FontFor(const GameUIManager& ui, int language) {
    return language == static_cast<int>(LanguageType::TH) ? ui.ThaiFont : ui.DefaultFont;
}

}  // namespace

bool UIPopup_Pause::MenuItem::IsActive() const { return GoMenu != nullptr && GoMenu->activeSelf(); }

// The three values are text indices, not texts; Korean, for example, gives message 200, yes 201
// and no 202.
UIPopup_Pause::LanguageQuestion UIPopup_Pause::LanguageQuestionOf(int language) {
    switch (static_cast<LanguageType>(language)) {
        case LanguageType::EN: return {100, 101, 102};
        case LanguageType::KR: return {200, 201, 202};
        case LanguageType::JP: return {300, 301, 302};
        case LanguageType::AR: return {400, 401, 402};
        case LanguageType::TH: return {120, 121, 122};
        case LanguageType::VI: return {140, 141, 142};
        case LanguageType::TR: return {160, 161, 162};
        case LanguageType::HI: return {180, 181, 182};
    }
    // Reached when the number matches no listed language, as any int can be cast to the enum; the
    // English question is used.
    return {100, 101, 102};
}

int UIPopup_Pause::LanguageNameTextIndex(int language) {
    switch (static_cast<LanguageType>(language)) {
        case LanguageType::EN: return 103;
        case LanguageType::KR: return 203;
        case LanguageType::JP: return 303;
        case LanguageType::AR: return 403;
        case LanguageType::TH: return 123;
        case LanguageType::VI: return 143;
        case LanguageType::TR: return 163;
        case LanguageType::HI: return 183;
    }
    // An unknown language number shows the English name, matching the fallback of
    // LanguageQuestionOf.
    return 103;
}

bool UIPopup_Pause::IsOpen() const { return gameObject()->activeInHierarchy(); }

void UIPopup_Pause::OnEnable() {
    engine::Time::SetTimeScale(0.0f);
    Refresh();
}

// Closing over an open level-up choice keeps the game paused.
void UIPopup_Pause::OnDisable() { engine::Time::SetTimeScale(LevelUpChoiceOpen() ? 0.0f : 1.0f); }

// Safe to call again while the popup is open, as LanguageChoice does. Each row is switched
// explicitly on or off, so nothing depends on its earlier state, and the resize must come last
// because it counts the active rows.
void UIPopup_Pause::Refresh() {
    RefreshToggles();
    RefreshStageRow();
    const bool inStage = InStage();
    if (TxtTitle != nullptr) TxtTitle->SetText(TextOf(inStage ? PausedTitleTextIndex : SettingsTitleTextIndex));
    const GameDataManager* data = GameDataManager::Instance();
    const int language = data != nullptr ? data->Language : 0;
    if (TxtCurLang != nullptr) TxtCurLang->SetText(TextOf(LanguageNameTextIndex(language)));
    HighlightLanguageButton(language);
    // The stage title and the way back to the lobby exist only in a stage; the seven rows between
    // them show in both places.
    SetMenuActive(PauseMenuType::TitleStage, inStage);
    for (PauseMenuType shown : {PauseMenuType::Language, PauseMenuType::Bgm, PauseMenuType::Sfx, PauseMenuType::Vibration,
                                PauseMenuType::Fps60, PauseMenuType::Privacy, PauseMenuType::Terms}) {
        SetMenuActive(shown, true);
    }
    SetMenuActive(PauseMenuType::GoLobby, inStage);
    // These rows stay hidden in both modes, so their objects add nothing to the background height.
    for (PauseMenuType hidden : {PauseMenuType::TitleNormal, PauseMenuType::TitleAccount, PauseMenuType::UserID,
                                 PauseMenuType::DeleteAccount, PauseMenuType::GooglePlay, PauseMenuType::GameCenter,
                                 PauseMenuType::Password}) {
        SetMenuActive(hidden, false);
    }
    ResizeBackground();
}

void UIPopup_Pause::RefreshToggles() {
    const GameDataManager* data = GameDataManager::Instance();
    if (data == nullptr) return;
    if (ToggleBgm != nullptr) {
        // The switch shows "on" while the stored flag says "mute", hence the negation. The
        // callback flips the value stored at the time of the tap, not the one read here.
        ToggleBgm->Init(!data->BgmMute, [] {
            Click();
            if (GameDataManager* d = GameDataManager::Instance()) d->SetBgmMute(!d->BgmMute);
        });
    }
    if (ToggleSfx != nullptr) {
        ToggleSfx->Init(!data->SfxMute, [] {
            Click();
            if (GameDataManager* d = GameDataManager::Instance()) d->SetSfxMute(!d->SfxMute);
        });
    }
    if (ToggleVibration != nullptr) {
        ToggleVibration->Init(data->Vibration, [] {
            Click();
            GameDataManager* d = GameDataManager::Instance();
            if (d == nullptr) return;
            d->SetVibration(!d->Vibration);
            // Read after the change, so the phone vibrates as a sample only when vibration has
            // just been turned on.
            if (d->Vibration) {
                if (GameMainManager* main = GameMainManager::Instance()) main->Vibrate();
            }
        });
    }
    if (Toggle60fps != nullptr) Toggle60fps->Init(data->Fps60, [this] { OnToggle60fps(); });
}

void UIPopup_Pause::RefreshStageRow() {
    if (TxtStage == nullptr) return;
    const GameStageManager* stage = GameStageManager::HasInstance() ? GameStageManager::Instance() : nullptr;
    const GameDataManager* data = GameDataManager::Instance();
    // Without a valid stage row the label keeps its previous text and colour; Refresh hides the
    // stage row outside a stage anyway.
    if (stage == nullptr || data == nullptr || stage->CurrStageData == nullptr || stage->CurrStageData->STAGE_INDEX <= 0) return;
    const Ostra79::TableStage& row = *stage->CurrStageData;
    // The label text takes two arguments, the stage number and the stage name, which is itself
    // looked up by index.
    TxtStage->SetText(data->GetText(StageLabelTextIndex, {row.STAGE_INDEX, data->GetText(row.STAGE_NAME_IDX)}));
    const GameMainManager* main = GameMainManager::Instance();
    const bool hard = main != nullptr && main->CurrDifficulty == static_cast<int>(DifficultyType::Hard);
    TxtStage->SetColor(hard ? GameTuningConstants::HardStageTextColor : engine::Colors::White);
}

// All buttons are reset first and the chosen one is marked afterwards, so the previous choice
// loses its mark without being remembered. LangBtnList must follow the order of the language
// numbers, since the number is used as its index.
void UIPopup_Pause::HighlightLanguageButton(int language) {
    for (engine::RectTransform* button : LangBtnList) {
        if (button == nullptr) continue;
        if (auto* image = button->gameObject()->GetComponent<engine::Image>()) image->SetSprite(NormalLangBtnImg);
        if (auto* click = button->gameObject()->GetComponent<engine::Button>()) click->SetInteractable(true);
    }
    if (language < 0 || language >= static_cast<int>(LangBtnList.size()) || LangBtnList[language] == nullptr) return;
    engine::GameObject* chosen = LangBtnList[language]->gameObject();
    if (auto* image = chosen->GetComponent<engine::Image>()) image->SetSprite(SelectLangBtnImg);
    // The current language cannot be tapped again; the loop above makes it tappable once another
    // one is chosen.
    if (auto* click = chosen->GetComponent<engine::Button>()) click->SetInteractable(false);
}

// Every entry of the given type is switched, and a type with no entry is skipped silently, so a
// layout may leave rows out.
void UIPopup_Pause::SetMenuActive(PauseMenuType type, bool active) {
    for (const MenuItem& item : MenuList) {
        if (item.MenuType == type && item.GoMenu != nullptr) item.GoMenu->SetActive(active);
    }
}

void UIPopup_Pause::ResizeBackground() {
    if (RectBg == nullptr) return;
    int rows = 0;
    // Counts a row by its own active flag, not by its visibility in the hierarchy, so a hidden
    // parent does not shrink the result.
    for (const MenuItem& item : MenuList) rows += item.IsActive() ? 1 : 0;
    const glm::vec2 size = RectBg->sizeDelta();
    // Only the height changes. Seven active rows give 172 + 7 × 116 = 984, nine give 1216.
    RectBg->SetSizeDelta({size.x, BgBaseHeight + BgRowHeight * static_cast<float>(rows)});
    // The rows close up at once, so a tap in this frame meets the row it sees.
    for (engine::LayoutGroup* layout : RectBg->gameObject()->GetComponentsInChildren<engine::LayoutGroup>(true)) layout->SetLayout();
}

void UIPopup_Pause::OnClickResume() {
    Click();
    gameObject()->SetActive(false);
}

void UIPopup_Pause::OnClickActivateLanguagePopup(bool active) {
    if (RectLangPopup != nullptr) RectLangPopup->gameObject()->SetActive(active);
}

void UIPopup_Pause::OnClickLanguage(int language) {
    const GameDataManager* data = GameDataManager::Instance();
    // Picking the current language returns before the click sound and leaves the language list
    // open.
    if (data == nullptr || language == data->Language) return;
    Click();
    GameUIManager* ui = Ui();
    // A number outside 0 to 7, or a missing alert, skips the question, yet the list is still
    // closed below.
    if (language >= 0 && language < LanguageCount && ui != nullptr && ui->PopupAlert != nullptr) {
        const LanguageQuestion question = LanguageQuestionOf(language);
        UIPopup_Alert* alert = ui->PopupAlert;
        // The question is asked in the chosen language, so its labels are looked up in that table.
        alert->Init(data->GetText(question.Message), question.Yes, question.No, [this, language] { LanguageChoice(language); },
                    [alert] {
                        // Reads the stored language when it runs instead of the captured one, so
                        // the alert's font follows whichever language is in force by then.
                        const GameUIManager* u = Ui();
                        const GameDataManager* d = GameDataManager::Instance();
                        if (u != nullptr && d != nullptr) alert->SetFont(FontFor(*u, d->Language));
                    });
        // The alert would otherwise draw the question in the font of the old language, which
        // matters when switching to or from Thai.
        alert->SetFont(FontFor(*ui, language));
    }
    OnClickActivateLanguagePopup(false);
}

void UIPopup_Pause::LanguageChoice(int language) {
    // The language is stored before the texts and the text direction are renewed. The final
    // Refresh updates this popup's own title, language name and highlighted button.
    if (GameDataManager* data = GameDataManager::Instance()) data->SetLanguage(language);
    if (GameUIManager* ui = Ui()) {
        ui->RefreshTexts();
        ui->ApplyTextDirection();
    }
    Refresh();
}

void UIPopup_Pause::OnToggle60fps() {
    Click();
    GameDataManager* data = GameDataManager::Instance();
    if (data == nullptr) return;
    // The setting is applied before the question is asked, so 60 fps is already on while the alert
    // is showing.
    data->SetFps60(!data->Fps60);
    // Turning 60 fps off needs no confirmation.
    if (!data->Fps60) return;
    if (GameUIManager* ui = Ui()) {
        ui->ShowAlert(TextOf(Fps60QuestionTextIndex), GameUIManager::YesTextIndex, GameUIManager::NoTextIndex, nullptr, [this] {
            // Declining goes through the switch's own click rather than writing the setting here,
            // so the switch takes part in the change.
            if (Toggle60fps != nullptr) Toggle60fps->OnClickToggle();
        });
    }
}

void UIPopup_Pause::OnClickPrivacy() {
    Click();
    // With no address configured the tap gives just its click sound.
    if (!PrivacyUrl.empty()) engine::Application::OpenURL(PrivacyUrl);
}

void UIPopup_Pause::OnClickTermsOfService() {
    Click();
    if (!TermsUrl.empty()) engine::Application::OpenURL(TermsUrl);
}

void UIPopup_Pause::OnClickGiveUp() {
    Click();
    GameUIManager* ui = Ui();
    if (ui == nullptr) return;
    ui->ShowAlert(TextOf(GiveUpQuestionTextIndex), 1010, 1011,
                  [] {
                      GameUIManager* u = Ui();
                      if (u == nullptr) return;
                      // The battle state is cleared in the callback handed to ChangeUIState, not
                      // before the change is requested; the fade call follows the clearing.
                      u->ChangeUIState(UIStateType::Lobby, true, [] {
                          if (GameDataManager* data = GameDataManager::Instance()) data->ClearBattleState();
                          if (GameUIManager* again = Ui()) again->FadeBlack(false, GameTuningConstants::FadeDuration, nullptr);
                      });
                  },
                  nullptr);
}

void UIPopup_Pause::OnClickCopyToClipBoard() {
    Click();
    const GameDataManager* data = GameDataManager::Instance();
    // With no data manager the clipboard is still overwritten, with an empty string.
    engine::Application::SetClipboard(data != nullptr ? std::to_string(data->Uid) : std::string());
    if (GameUIManager* ui = Ui()) ui->ShowToastById(CopiedTextIndex, 3.0f);
}

void UIPopup_Pause::OnClickMigrate() {
    Click();
    GameUIManager* ui = Ui();
    // Opens the lobby's account-code popup, not PopupMigrate, which is reached from that popup's
    // own button. This popup stays open.
    if (ui != nullptr && ui->PnLobby != nullptr && ui->PnLobby->PopupPassword != nullptr) {
        ui->PnLobby->PopupPassword->gameObject()->SetActive(true);
    }
}
