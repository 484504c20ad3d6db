// The lobby's side of the UI manager: its alert, toasts by text, the ad-free button, the fonts and
// the text direction of the language.
#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "flow/GameUIManager.h"
#include "playerdata/GameDataManager.h"
#include "ui/lobby/UIPanel_Lobby.h"
#include "ui/lobby/UIPopup_Alert.h"
#include "playerdata/MissionProgressBook.h"
#include "ui/lobby/UISubPanel_Battle.h"
#include "ui/lobby/UISubPanel_Character.h"
#include "ui/lobby/UISubPanel_Equipment.h"
#include "ui/lobby/UISubPanel_Weapon.h"
#include "ui/shop/UIPopup_Mission.h"
#include "ui/shop/UISubPanel_Shop.h"
#include "widgets/text/OstraFixFont.h"

// Holds the lobby's helpers, which mostly read the data manager and push the result into panels
// and texts. Alerts and toasts are passed on when their target exists. The language drives two
// separate steps: ApplyFonts picks the font, and ApplyTextDirection mirrors the texts that were
// registered earlier as left-aligned. EnterLobbyPanel puts the lobby's tabs back to their starting
// view and ends on the battle tab.
void GameUIManager::ShowAlert(const std::string& message, int yesTextIndex, int noTextIndex, std::function<void()> onYes,
                              std::function<void()> onNo) {
    if (PopupAlert != nullptr) PopupAlert->Init(message, yesTextIndex, noTextIndex, std::move(onYes), std::move(onNo));
}

void GameUIManager::ShowToastById(int textIndex, float duration) {
    const GameDataManager* data = GameDataManager::Instance();
    if (data != nullptr) ShowToast(data->GetText(textIndex), duration);
}

void GameUIManager::RefreshAdFreeButton() {
    const GameDataManager* data = GameDataManager::Instance();
    if (PnLobby == nullptr || PnLobby->PnBattle == nullptr || PnLobby->PnBattle->GoAdFreeBtn == nullptr || data == nullptr) return;
    // The button is offered only while the player is not yet ad-free.
    PnLobby->PnBattle->GoAdFreeBtn->SetActive(!data->AdFree);
}

void GameUIManager::ApplyFonts() {
    const GameDataManager* data = GameDataManager::Instance();
    if (data == nullptr) return;
    // Thai has a font of its own; every other language shares the default one.
    const std::shared_ptr<engine::Font>& font = data->Language == static_cast<int>(LanguageType::TH) ? ThaiFont : DefaultFont;
    if (!font) return;
    for (engine::Text* text : GetComponentsInChildren<engine::Text>(true)) {
        // A text carrying OstraFixFont keeps its own font in every language.
        if (text->GetComponent<OstraFixFont>() == nullptr) text->SetFont(font);
    }
}

namespace {

void Lay(std::vector<engine::Text*>& texts, bool arabic, engine::TextAnchor right, engine::TextAnchor left) {
    for (engine::Text* text : texts) {
        text->SetAlignment(arabic ? right : left);
        // The absolute value makes this repeatable: 1.2 becomes -1.2 for Arabic, stays -1.2 when
        // applied again, and returns to 1.2 for another language.
        text->SetLineSpacing((arabic ? -1.0f : 1.0f) * std::abs(text->lineSpacing()));
    }
}

// Keeps a text from being listed twice when it is registered again.
void AddOnce(std::vector<engine::Text*>& list, engine::Text* text) {
    if (std::find(list.begin(), list.end(), text) == list.end()) list.push_back(text);
}

}  // namespace

// Sorts by the alignment the text has now, so a text must be registered before ApplyTextDirection
// mirrors it for Arabic. Afterwards it would be right-aligned and match no case. Registering alone
// changes nothing on screen until the next ApplyTextDirection.
void GameUIManager::RegisterLeftAlignedText(engine::Text* text) {
    if (text == nullptr) return;
    switch (text->alignment()) {
        case engine::TextAnchor::UpperLeft: AddOnce(UpperLeftTexts, text); break;
        case engine::TextAnchor::MiddleLeft: AddOnce(MiddleLeftTexts, text); break;
        case engine::TextAnchor::LowerLeft: AddOnce(LowerLeftTexts, text); break;
        // Centred and right-aligned texts are not listed, so their alignment is the same in every
        // language.
        default: break;
    }
}

void GameUIManager::CollectLeftAlignedTexts(const std::vector<engine::Text*>& texts) {
    for (engine::Text* text : texts) RegisterLeftAlignedText(text);
}

// Sets both directions explicitly, so switching from Arabic back to another language restores the
// left alignment. Without a data manager the texts are laid out left to right.
void GameUIManager::ApplyTextDirection() {
    const GameDataManager* data = GameDataManager::Instance();
    const bool arabic = data != nullptr && data->Language == static_cast<int>(LanguageType::AR);
    Lay(UpperLeftTexts, arabic, engine::TextAnchor::UpperRight, engine::TextAnchor::UpperLeft);
    Lay(MiddleLeftTexts, arabic, engine::TextAnchor::MiddleRight, engine::TextAnchor::MiddleLeft);
    Lay(LowerLeftTexts, arabic, engine::TextAnchor::LowerRight, engine::TextAnchor::LowerLeft);
}

void GameUIManager::EnterLobbyPanel() {
    RefreshAdFreeButton();
    RefreshBattlePackageButtons();
    // The refresh above copes with a missing lobby panel by itself; everything from here on needs
    // one.
    if (PnLobby == nullptr) return;
    if (PnLobby->PnShop != nullptr) PnLobby->PnShop->ResetScroll();
    if (PnLobby->PnWeapon != nullptr) PnLobby->PnWeapon->ResetScroll();
    if (PnLobby->PnCharacter != nullptr) {
        PnLobby->PnCharacter->ResetScroll();
        PnLobby->PnCharacter->IsCharTab = true;
    }
    if (PnLobby->PnEquipment != nullptr) PnLobby->PnEquipment->ResetView();
    if (PnLobby->PnBattle != nullptr) PnLobby->PnBattle->CursorStage = -1;
    if (PnLobby->PopupMission != nullptr) PnLobby->PopupMission->ResetScroll();
    PnLobby->StartNoticeFetch();
    if (GameDataManager* data = GameDataManager::Instance(); data != nullptr && data->MissionBook) {
        data->MissionBook->GetMissions(MissionPeriodType::Daily, true);
        data->MissionBook->GetMissions(MissionPeriodType::Weekly, true);
    }
    // Comes last, so the battle tab opens after the scrolls, the equipment view and the stage
    // cursor have been reset.
    PnLobby->ChangeLobbyState(LobbyStateType::Battle);
}
