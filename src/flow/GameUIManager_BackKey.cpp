// The back key, the pause button and the pause when the application goes to the background.
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "flow/GameSoundManager.h"
#include "flow/GameUIManager.h"
#include "playerdata/GameDataManager.h"
#include "ui/hud/UIPanel_Result.h"
#include "ui/lobby/UIPanel_Lobby.h"
#include "ui/lobby/UIPanel_Title.h"
#include "ui/lobby/UIPopup_Alert.h"
#include "ui/lobby/UIPopup_BuyLeakChip.h"
#include "ui/lobby/UIPopup_EGradeUpSucc.h"
#include "ui/lobby/UIPopup_EInfo.h"
#include "ui/lobby/UIPopup_Migrate.h"
#include "ui/lobby/UIPopup_Notice.h"
#include "ui/lobby/UIPopup_PStat.h"
#include "ui/lobby/UIPopup_Password.h"
#include "ui/lobby/UIPopup_Pause.h"
#include "ui/lobby/UIPopup_SkillBook.h"
#include "ui/lobby/UIPopup_SkillInfo.h"
#include "ui/lobby/UIPopup_WGradeUp.h"
#include "ui/lobby/UIPopup_WGradeUpSucc.h"
#include "ui/lobby/UIPopup_WInfo.h"
#include "ui/lobby/UISubPanel_Equipment.h"
#include "ui/shop/UICtrl_3DGacha.h"
#include "ui/shop/UIPopup_AdFreeProduct.h"
#include "ui/shop/UIPopup_Attendance.h"
#include "ui/shop/UIPopup_Mail.h"
#include "ui/shop/UIPopup_Mission.h"
#include "ui/shop/UIPopup_PackageProduct.h"
#include "ui/shop/UIPopup_RewardComplete.h"
#include "ui/shop/UIPopup_ShopGachaInfo.h"
#include "ui/shop/UIPopup_ShopGachaRes.h"

namespace {

// One step of the lobby's search: a popup that is open closes if it may, and either way the search
// ends there.
template <class Popup, class Close>
bool CloseIfOpen(Popup* popup, Close close) {
    // A missing popup counts as closed, so the caller's search moves on to the next layer.
    if (popup == nullptr || !popup->IsOpen()) return false;
    close(*popup);
    // True means the popup was open, not that it closed. The close function may have declined, and
    // the key is still used up.
    return true;
}

// For popups that can refuse to close. While CanClose() is false the popup stays and the result is
// still true, so the key can't fall through to something underneath it.
template <class Popup>
bool CloseIfAllowed(Popup* popup) {
    return CloseIfOpen(popup, [](Popup& p) {
        if (p.CanClose()) p.OnClickClose();
    });
}

// While the popup's input is active the key leaves it open, yet the result is true. On the title
// this keeps the quit question from appearing over someone who is typing.
bool CloseMigrate(UIPopup_Migrate* popup) {
    return CloseIfOpen(popup, [](UIPopup_Migrate& p) {
        if (!p.IsInputActive()) p.OnClick_Close();
    });
}

}  // namespace

// Walks the layers in a fixed order and stops at the first one that is showing, so one press acts
// on one layer at most. UIState is looked at only when none of the layers above it took the key. A
// new popup must be placed before whatever it can cover, or the key would act on the thing behind
// it.
void GameUIManager::OnBackKey() {
    // The save's alert and the global alert stand above the curtain and the loading panels.
    for (UIPopup_Alert* alert : {SaveAlert, GlobalAlert}) {
        if (alert != nullptr && alert->IsOpen()) {
            alert->OnClickEscape();
            return;
        }
    }
    // A visible curtain or loading panel swallows the key, so nothing can be closed or opened in
    // the middle of a transition.
    if ((ImgFade != nullptr && ImgFade->gameObject()->activeInHierarchy()) ||
        (GoLoadingPanel != nullptr && GoLoadingPanel->activeInHierarchy()) ||
        (GoNetLoadingPanel != nullptr && GoNetLoadingPanel->activeInHierarchy())) {
        return;
    }
    // Tested after the curtain, unlike the two alerts above: while the curtain is active this one
    // can't be answered with the key.
    if (PopupAlert != nullptr && PopupAlert->IsOpen()) {
        PopupAlert->OnClickEscape();
        return;
    }
    // The birth check can't be dismissed with the key; the press is dropped.
    if (PnTitle != nullptr && PnTitle->GetBirthCheckPopupObject() != nullptr &&
        PnTitle->GetBirthCheckPopupObject()->activeInHierarchy()) {
        return;
    }
    // Comes before the pause popup's own test, so the first press closes the language list and the
    // next one resumes.
    if (PopupPause != nullptr && PopupPause->RectLangPopup != nullptr &&
        PopupPause->RectLangPopup->gameObject()->activeSelf()) {
        PopupPause->OnClickActivateLanguagePopup(false);
        return;
    }
    if (PopupPause != nullptr && PopupPause->IsOpen()) {
        // These two belong to the lobby panel but are tested here as well, ahead of the resume, so
        // a press goes to them before it closes the pause popup under them.
        UIPopup_Migrate* migrate = PnLobby != nullptr ? PnLobby->PopupMigrate : nullptr;
        UIPopup_Password* password = PnLobby != nullptr ? PnLobby->PopupPassword : nullptr;
        if (CloseMigrate(migrate)) return;
        if (CloseIfOpen(password, [](UIPopup_Password& p) {
                if (!p.IsInputActive()) p.CloseWithSound();
            })) {
            return;
        }
        PopupPause->OnClickResume();
        return;
    }
    if (PopupSkillInfo != nullptr && PopupSkillInfo->IsOpen()) {
        PopupSkillInfo->OnClick_Close();
        return;
    }
    // An open chest view takes the key whatever happens: the result popup closes if it may,
    // otherwise nothing changes.
    if (CtrlGacha != nullptr && CtrlGacha->IsOpen()) {
        CloseIfAllowed(PopupGachaResult);
        return;
    }
    switch (UIState) {
        case UIStateType::Title:
            if (!CloseMigrate(PnLobby != nullptr ? PnLobby->PopupMigrate : nullptr)) AskQuit();
            break;
        case UIStateType::Lobby:
            // False from the search means no popup, craft mode or other tab was left to go back
            // from.
            if (!BackKeyLobby()) AskQuit();
            break;
        case UIStateType::InGame:
            if (PopupPause == nullptr || !PopupPause->IsOpen()) OnClickPause();
            break;
        case UIStateType::Result:
            // Until the panel allows leaving, the key does nothing on the result screen.
            if (PnResult != nullptr && PnResult->CanGoLobby()) PnResult->OnClickLobby();
            break;
        case UIStateType::None:
            break;
    }
}

// True when the key was used (a popup closed or stopped the search, or a tab changed); false when
// the quit question is due.
bool GameUIManager::BackKeyLobby() {
    // Without a lobby panel there is nothing to close, so the caller goes straight to the quit
    // question.
    if (PnLobby == nullptr) return false;
    UIPanel_Lobby& l = *PnLobby;
    auto close = [](auto& p) { p.OnClickClose(); };
    // The order of these tests decides which popup closes when several are open. With the reward
    // popup over the mission popup, the first press goes to the reward popup and the second to the
    // missions.
    if (CloseIfOpen(l.PopupNotice, close)) return true;
    if (CloseIfAllowed(l.PopupRewardComplete)) return true;
    if (CloseIfOpen(l.PopupPackageProduct, close)) return true;
    if (CloseIfOpen(l.PopupAdFreeProduct, close)) return true;
    if (CloseIfOpen(l.PopupGachaInfo, close)) return true;
    if (CloseIfOpen(l.PopupWeaponInfo, close)) return true;
    if (CloseIfOpen(l.PopupBuyLeakChip, close)) return true;
    if (CloseIfOpen(l.PopupWGradeUp, close)) return true;
    if (CloseIfAllowed(l.PopupWGradeUpSucc)) return true;
    if (CloseIfOpen(l.PopupEquipmentInfo, close)) return true;
    if (CloseIfAllowed(l.PopupEGradeUpSucc)) return true;
    if (CloseIfOpen(l.PopupPlayerStat, close)) return true;
    // Craft mode is left before the tab is. From crafting, with no popup open, the first press
    // switches the equipment mode, the second goes to the battle tab and the third asks to quit.
    if (l.LobbyState == LobbyStateType::Equipment && l.PnEquipment != nullptr &&
        l.PnEquipment->CurrMode == UISubPanel_Equipment::EquipMode::Craft) {
        l.PnEquipment->OnClickEquipMode();
        return true;
    }
    if (CloseIfOpen(l.PopupAttendance, close)) return true;
    if (CloseIfOpen(l.PopupMission, close)) return true;
    if (CloseIfOpen(l.PopupSkillBook, [](UIPopup_SkillBook& p) { p.OnClick_Close(); })) return true;
    if (CloseIfOpen(l.PopupMail, close)) return true;
    // The battle tab is the lobby's root, so quitting is offered only from there.
    if (l.LobbyState != LobbyStateType::Battle) {
        l.OnClickLobbyMode(l.GetBattleTabObject());
        return true;
    }
    return false;
}

void GameUIManager::AskQuit() {
    const GameDataManager* data = GameDataManager::Instance();
    // A missing data manager gives an empty message, but the question is still shown. Only the yes
    // answer has an action.
    ShowAlert(data != nullptr ? data->GetText(QuitQuestionTextIndex) : std::string(), YesTextIndex, NoTextIndex,
              [] { engine::Application::Quit(); }, nullptr);
}

void GameUIManager::OnClickPause() {
    if (PopupPause == nullptr) return;
    GameSoundManager::Instance()->PlaySound(SoundType::Click, 0.0f);
    PopupPause->gameObject()->SetActive(true);
}

// Only going to the background matters; coming back leaves the popup open, so the player resumes
// by hand. It opens without the click sound of OnClickPause, since no button was pressed.
void GameUIManager::HandleApplicationPause(bool paused) {
    if (!paused || UIState != UIStateType::InGame || PopupPause == nullptr || PopupPause->IsOpen()) return;
    PopupPause->gameObject()->SetActive(true);
}
