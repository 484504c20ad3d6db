#include "ui/lobby/UIPopup_Pause.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "flow/GameSoundManager.h"
#include "flow/GameUIManager.h"
#include "ui/hud/UIPanel_InGame.h"

namespace {

bool LevelUpChoiceOpen() {
    const GameUIManager* ui = GameUIManager::HasInstance() ? GameUIManager::Instance() : nullptr;
    if (ui == nullptr || ui->PnInGame == nullptr) return false;
    const engine::GameObject* popup = ui->PnInGame->GetLevelUpPopupObject();
    return popup != nullptr && popup->activeInHierarchy();
}

}  // namespace

bool UIPopup_Pause::IsOpen() const { return gameObject()->activeInHierarchy(); }

void UIPopup_Pause::OnClickActivateLanguagePopup(bool active) {
    if (RectLangPopup != nullptr) RectLangPopup->SetActive(active);
}

void UIPopup_Pause::OnClickResume() {
    GameSoundManager::Instance()->PlaySound(SoundType::Click, 0.0f);
    gameObject()->SetActive(false);
}

void UIPopup_Pause::OnEnable() { engine::Time::SetTimeScale(0.0f); }

void UIPopup_Pause::OnDisable() { engine::Time::SetTimeScale(LevelUpChoiceOpen() ? 0.0f : 1.0f); }
