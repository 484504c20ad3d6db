// The relays of the UI manager to the in-game panel and the HUD at the start of a stage.
#include "flow/GameUIManager.h"

#include "engine/core/GameObject.h"
#include "playerdata/GameDataManager.h"
#include "playerdata/StageRunRecord.h"
#include "ui/hud/UICtrl_Ammo.h"
#include "ui/hud/UIPanel_InGame.h"

// Passes in-game display calls on to the in-game panel and does nothing when that panel is absent,
// so callers needn't check for it. InitInGameHud sets the HUD up for a stage, from zero when the
// record is null or from the saved run otherwise. OfferPendingSkillPick has to come after it,
// because the setup hides the level-up display that the offer shows.
void GameUIManager::AddEliteHp(int entityIndex, int entityVersion) {
    if (PnInGame != nullptr) PnInGame->AddEliteHp(entityIndex, entityVersion);
}

void GameUIManager::HideEliteHp(int entityIndex) {
    if (PnInGame != nullptr) PnInGame->HideEliteHp(entityIndex);
}

void GameUIManager::SetEliteHp(int entityIndex, float hpRatio) {
    if (PnInGame != nullptr) PnInGame->SetEliteHp(entityIndex, hpRatio);
}

void GameUIManager::SetKillCount(int count) {
    if (PnInGame != nullptr) PnInGame->SetKillCount(count);
}

void GameUIManager::ShowDamageFloating(const engine::float3& position, float damage, bool critical) {
    if (PnInGame != nullptr) PnInGame->ShowDamageFloating(position, damage, critical);
}

void GameUIManager::SetPlayerExp(int level, float ratio, bool withLevelUp, bool immediate) {
    if (PnInGame != nullptr) PnInGame->SetPlayerExp(level, ratio, withLevelUp, immediate);
}

void GameUIManager::SetLevelUpVisible(bool visible) {
    if (PnInGame != nullptr) PnInGame->SetLevelUpVisible(visible);
}

void GameUIManager::ResetInGameControls() {
    if (PnInGame == nullptr) return;
    PnInGame->ResetJoystick();
    PnInGame->InitUltimateButton();
}

void GameUIManager::InitInGameHud(const StageRunRecord* resume) {
    ResetInGameControls();
    // Safe ahead of the panel check below, since SetKillCount makes its own.
    SetKillCount(resume != nullptr ? resume->KillCount : 0);
    if (PnInGame == nullptr) return;
    if (PnInGame->CtrlAmmo != nullptr) PnInGame->CtrlAmmo->Init();
    PnInGame->SetLevelUpVisible(false);
    // A fresh run starts at level 1 with an empty bar.
    int level = 1;
    float ratio = 0.0f;
    if (resume != nullptr) {
        level = resume->PlayerLevel;
        const GameDataManager* data = GameDataManager::Instance();
        const float need = data != nullptr ? data->GetExpForLevelUp(level) : 0.0f;
        // The record holds experience as an amount, the bar wants a share: 30 points of 120 needed
        // give 0.25. A need of zero, or no data manager, gives an empty bar instead of a division
        // by zero.
        ratio = need > 0.0f ? resume->PlayerExp / need : 0.0f;
    }
    PnInGame->SetPlayerExp(level, ratio, false, true);
    PnInGame->GainGold.SetCount(resume != nullptr ? resume->GainGold : 0);
    PnInGame->GainGem.SetCount(resume != nullptr ? resume->GainGem : 0);
    PnInGame->GainChip.SetCount(resume != nullptr ? resume->GainChip : 0);
    // Hidden at the start, also for a resumed run.
    if (PnInGame->GoBossHpBar != nullptr) PnInGame->GoBossHpBar->SetActive(false);
}

// A run saved with a skill pick still open gets the level-up display back, so the pick isn't lost
// on resume.
void GameUIManager::OfferPendingSkillPick(const StageRunRecord* resume) {
    if (resume != nullptr && resume->HasPendingSkillPick()) SetLevelUpVisible(true);
}
