// Texts after a change of language: static texts read again, the font of the language, and the
// right-to-left layout of Arabic for the texts that were left-aligned at creation.
#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "flow/GameUIManager.h"
#include "playerdata/GameDataManager.h"
#include "ui/hud/UIPanel_InGame.h"
#include "ui/hud/UIPopup_SkillSelect.h"
#include "ui/lobby/UIPanel_Lobby.h"
#include "ui/lobby/UISubPanel_Battle.h"
#include "ui/lobby/UISubPanel_Character.h"
#include "ui/lobby/UISubPanel_Equipment.h"
#include "ui/lobby/UISubPanel_Weapon.h"
#include "ui/shop/UISubPanel_Shop.h"
#include "widgets/text/OstraFixFont.h"
#include "widgets/text/OstraStaticText.h"

namespace {

bool CurrentLanguageIs(LanguageType language) {
    const GameDataManager* data = GameDataManager::Instance();
    return data != nullptr && data->Language == static_cast<int>(language);
}

void Lay(std::vector<engine::Text*>& texts, bool arabic, engine::TextAnchor right, engine::TextAnchor left) {
    for (engine::Text* text : texts) {
        text->SetAlignment(arabic ? right : left);
        text->SetLineSpacing((arabic ? -1.0f : 1.0f) * std::abs(text->lineSpacing()));
    }
}

void AddOnce(std::vector<engine::Text*>& list, engine::Text* text) {
    if (std::find(list.begin(), list.end(), text) == list.end()) list.push_back(text);
}

}  // namespace

void GameUIManager::RegisterLeftAlignedText(engine::Text* text) {
    if (text == nullptr) return;
    switch (text->alignment()) {
        case engine::TextAnchor::UpperLeft: AddOnce(UpperLeftTexts, text); break;
        case engine::TextAnchor::MiddleLeft: AddOnce(MiddleLeftTexts, text); break;
        case engine::TextAnchor::LowerLeft: AddOnce(LowerLeftTexts, text); break;
        default: break;
    }
}

void GameUIManager::CollectLeftAlignedTexts(const std::vector<engine::Text*>& texts) {
    for (engine::Text* text : texts) RegisterLeftAlignedText(text);
}

void GameUIManager::ApplyTextDirection() {
    const bool arabic = CurrentLanguageIs(LanguageType::AR);
    Lay(UpperLeftTexts, arabic, engine::TextAnchor::UpperRight, engine::TextAnchor::UpperLeft);
    Lay(MiddleLeftTexts, arabic, engine::TextAnchor::MiddleRight, engine::TextAnchor::MiddleLeft);
    Lay(LowerLeftTexts, arabic, engine::TextAnchor::LowerRight, engine::TextAnchor::LowerLeft);
}

void GameUIManager::ApplyFonts() {
    if (GameDataManager::Instance() == nullptr) return;
    const std::shared_ptr<engine::Font>& font = CurrentLanguageIs(LanguageType::TH) ? ThaiFont : DefaultFont;
    if (!font) return;
    for (engine::Text* text : GetComponentsInChildren<engine::Text>(true)) {
        if (text->GetComponent<OstraFixFont>() == nullptr) text->SetFont(font);
    }
}

void GameUIManager::RefreshTexts() {
    for (OstraStaticText* text : GetComponentsInChildren<OstraStaticText>(true)) text->Refresh();
    if (UIState == UIStateType::Lobby && PnLobby != nullptr && PnLobby->PnBattle != nullptr) {
        PnLobby->PnBattle->RefreshStageInfo();
    }
    // The open tab writes its names, descriptions and prices again in the new language; the others
    // write theirs when they are shown.
    if (UIState == UIStateType::Lobby && PnLobby != nullptr) {
        if (PnLobby->PnCharacter != nullptr && PnLobby->PnCharacter->isActiveAndEnabled()) PnLobby->PnCharacter->RefreshTab();
        if (PnLobby->PnEquipment != nullptr && PnLobby->PnEquipment->isActiveAndEnabled()) PnLobby->PnEquipment->Refresh(false);
        if (PnLobby->PnShop != nullptr && PnLobby->PnShop->isActiveAndEnabled()) PnLobby->PnShop->Init();
        if (PnLobby->PnWeapon != nullptr && PnLobby->PnWeapon->isActiveAndEnabled()) PnLobby->PnWeapon->Refresh();
    }
    if (UIState == UIStateType::InGame && PnInGame != nullptr && PnInGame->PopupLevelUp != nullptr) {
        PnInGame->PopupLevelUp->RefreshTexts();
    }
    ApplyFonts();
}
