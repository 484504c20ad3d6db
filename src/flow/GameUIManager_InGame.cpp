#include "flow/GameUIManager.h"

#include "ui/hud/UIPanel_InGame.h"

void GameUIManager::AddEliteHp(engine::Entity enemy) {
    if (PnInGame != nullptr) PnInGame->AddEliteHp(enemy);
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
