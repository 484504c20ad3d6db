// Creation, the global popups, toasts and loading panels, the grade colours and the relays to the
// lobby and the chest view.
#include "flow/GameUIManager.h"

#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/core/Screen.h"
#include "engine/core/Format.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "flow/GameCameraManager.h"
#include "playerdata/GameDataManager.h"
#include "ui/hud/UIPanel_InGame.h"
#include "ui/hud/UIPanel_Result.h"
#include "ui/lobby/UIPanel_Lobby.h"
#include "ui/lobby/UIPanel_Title.h"
#include "ui/lobby/UIPopup_Alert.h"
#include "ui/lobby/UIPopup_Pause.h"
#include "ui/lobby/UISubPanel_Battle.h"
#include "ui/shop/UICtrl_3DGacha.h"
#include "ui/shop/UIPopup_RewardComplete.h"
#include "widgets/controls/UIToastMessage.h"

// Panels of different classes reach this through conversion to engine::Component, which needs
// their complete types; that is why the panel headers have to be included here although the class
// header only declares them.
void GameUIManager::SetObjectActive(engine::Component* component, bool active) {
    if (component != nullptr) component->gameObject()->SetActive(active);
}

// Asks for the state in the hierarchy, so a component whose own object is active under a hidden
// parent counts as not shown.
bool GameUIManager::IsShown(const engine::Component* component) {
    return component != nullptr && component->gameObject()->activeInHierarchy();
}

void GameUIManager::Awake() {
    MonoSingletonDontDestory<GameUIManager>::Awake();
    // The curtain and the screens move by tweens, also in a run without a window.
    engine::TweenManager::Install();
    engine::Input::SetMultiTouchEnabled(false);
    engine::Screen::SetSleepTimeout(engine::Screen::NeverSleep);
    // The culture: the engine's formatting and parsing are always invariant, so nothing is set.
    if (ImgFade != nullptr) {
        // The curtain is active but fully transparent, so it covers nothing until a fade gives it
        // a colour.
        ImgFade->SetColor(engine::Colors::Clear);
        ImgFade->gameObject()->SetActive(true);
    }
    SetObjectActive(PopupPause, false);
    SetObjectActive(PnTitle, false);
    SetObjectActive(PnLobby, false);
    SetObjectActive(PnInGame, false);
    SetObjectActive(PnResult, false);
    // Has to happen before Start: ApplyTextDirection may right-align these texts for Arabic, and
    // afterwards they could no longer be recognised as left-aligned.
    CollectLeftAlignedTexts(GetComponentsInChildren<engine::Text>(true));
}

void GameUIManager::Start() {
    ShowLoadingPanel(true);
    // Works on the lists of left-aligned texts gathered in Awake.
    ApplyTextDirection();
    ApplyFonts();
}

void GameUIManager::Update() {
    if (engine::Input::backKeyDown()) OnBackKey();
}

void GameUIManager::OnApplicationPause(bool paused) { HandleApplicationPause(paused); }

// This getter and the four after it return null for a missing panel, so callers have to test the
// result before using it.
engine::GameObject* GameUIManager::GetTitlePanelObject() const { return PnTitle != nullptr ? PnTitle->gameObject() : nullptr; }
engine::GameObject* GameUIManager::GetLobbyPanelObject() const { return PnLobby != nullptr ? PnLobby->gameObject() : nullptr; }
engine::GameObject* GameUIManager::GetInGamePanelObject() const {
    return PnInGame != nullptr ? PnInGame->gameObject() : nullptr;
}
engine::GameObject* GameUIManager::GetResultPanelObject() const {
    return PnResult != nullptr ? PnResult->gameObject() : nullptr;
}
engine::GameObject* GameUIManager::GetPausePopupObject() const {
    return PopupPause != nullptr ? PopupPause->gameObject() : nullptr;
}

// --- popups, toasts, loading panels

void GameUIManager::ShowAlert(const std::string& message, int yesTextIndex, int noTextIndex,
                              std::function<void()> onYes, std::function<void()> onNo) {
    // Without the popup neither callback runs, unlike in ShowRewardComplete, so a step that waits
    // for the answer does not go on. The same holds for the global alert.
    if (PopupAlert != nullptr) PopupAlert->Init(message, yesTextIndex, noTextIndex, std::move(onYes), std::move(onNo));
}

void GameUIManager::ShowGlobalAlert(const std::string& message, int yesTextIndex, int noTextIndex,
                                    std::function<void()> onYes, std::function<void()> onNo) {
    if (GlobalAlert != nullptr) GlobalAlert->Init(message, yesTextIndex, noTextIndex, std::move(onYes), std::move(onNo));
}

void GameUIManager::ShowSaveAlert(const std::string& message) {
    // The -1 leaves out the no button, and with no callbacks the message is information only:
    // nothing here depends on the answer.
    if (SaveAlert != nullptr) SaveAlert->Init(message, OkTextIndex, -1, nullptr, nullptr);
}

void GameUIManager::ShowToast(const std::string& text, float duration) {
    if (text.empty() || ToastMsg == nullptr) return;
    // Recorded only after the checks above, so LastToast keeps the previous text when a toast was
    // empty or could not be shown.
    lastToast_ = text;
    ToastMsg->Show(text, duration);
}

void GameUIManager::ShowToastById(int textIndex, float duration) {
    const GameDataManager* data = GameDataManager::Instance();
    // An empty text from the table ends in ShowToast, which ignores it.
    if (data != nullptr) ShowToast(data->GetText(textIndex), duration);
}

void GameUIManager::ShowErrorToast(int commandId, int resultCode, float duration) {
    const GameDataManager* data = GameDataManager::Instance();
    if (data == nullptr) return;
    // The table text is a format string whose {0} takes the command and {1} the result code:
    // "{0}-{1}" with command 12 and result 3 shows "12-3".
    ShowToast(engine::Format::String(data->GetText(ErrorToastTextIndex), commandId, resultCode), duration);
}

void GameUIManager::ShowLoadingPanel(bool show) {
    // The calls are not counted: after two requests to show, a single request to hide closes the
    // panel. The network loading panel works the same way, and the two are switched independently
    // of each other.
    if (GoLoadingPanel != nullptr) GoLoadingPanel->SetActive(show);
}

void GameUIManager::ShowNetLoadingPanel(bool show) {
    if (GoNetLoadingPanel != nullptr) GoNetLoadingPanel->SetActive(show);
}

engine::Color GameUIManager::GetGradeFontColor(GradeType grade) const {
    switch (grade) {
        case GradeType::C: return FontColorGrade_C;
        case GradeType::B: return FontColorGrade_B;
        case GradeType::A: return FontColorGrade_A;
        case GradeType::S: return FontColorGrade_S;
        case GradeType::SS: return FontColorGrade_SS;
        case GradeType::Apex: return FontColorGrade_Apex;
        default: return engine::Colors::White;
    }
}

// --- relays to the lobby

void GameUIManager::SetLobbyGold(int value, bool animate) {
    // The value is not stored in this class, so a call made without a lobby panel is lost. The
    // same goes for the chip and gem relays below.
    if (PnLobby != nullptr) PnLobby->SetGold(value, animate);
}

void GameUIManager::SetLobbyChip(int value, bool animate) {
    if (PnLobby != nullptr) PnLobby->SetChip(value, animate);
}

void GameUIManager::SetLobbyGem(int value, bool animate) {
    if (PnLobby != nullptr) PnLobby->SetGem(value, animate);
}

void GameUIManager::RefreshAdFreeButton() {
    if (PnLobby == nullptr || PnLobby->PnBattle == nullptr || PnLobby->PnBattle->GoAdFreeBtn == nullptr) return;
    const GameDataManager* data = GameDataManager::Instance();
    // While there is no player data the product counts as not owned, and the button is shown.
    PnLobby->PnBattle->GoAdFreeBtn->SetActive(data == nullptr || !data->AdFree);
}

void GameUIManager::RefreshBattlePackageButtons() {
    if (PnLobby != nullptr && PnLobby->PnBattle != nullptr) PnLobby->PnBattle->RefreshPackageButtons();
}

// The reward is in the player data before this shows it; without the popup the close action runs at
// once, so a grant's next steps are not left waiting for a popup that cannot open.
void GameUIManager::ShowRewardComplete(GoodsType item, int count, std::function<void()> onClose) {
    // onClose goes either to the popup or to the direct call, never to both, so the steps after a
    // grant are not started twice from here.
    if (PnLobby != nullptr && PnLobby->PopupRewardComplete != nullptr) {
        PnLobby->PopupRewardComplete->Init(item, count, std::move(onClose));
    } else if (onClose) {
        // The test before this call matters: calling an empty std::function throws.
        onClose();
    }
}

// --- relays to the chest view

// Without the chest view the draw and its reward still complete: the action runs at once.
void GameUIManager::PlayGachaOpenAnim(bool special, std::function<void()> onEnd) {
    if (CtrlGacha != nullptr) {
        CtrlGacha->PlayWeaponBoxOpenAnim(special, std::move(onEnd));
    } else if (onEnd) {
        onEnd();
    }
}

void GameUIManager::PlayGachaBoxOpenAnim(RewardType boxKind, bool special, std::function<void()> onEnd) {
    // As with the weapon box, onEnd runs before this function returns when there is no chest view,
    // so a caller has to finish its own state changes before calling.
    if (CtrlGacha != nullptr) {
        CtrlGacha->PlayBoxOpenAnim(boxKind, special, std::move(onEnd));
    } else if (onEnd) {
        onEnd();
    }
}

void GameUIManager::HideGachaCtrl() { SetObjectActive(CtrlGacha, false); }

// Asks the camera manager on every call instead of keeping the pointer, so a changed CamMng takes
// effect at once.
engine::Camera* GameUIManager::GetMainCamera() const { return CamMng != nullptr ? CamMng->GetCamera() : nullptr; }
