/*
 * Passes the player-data system's calls on to the scene managers. Each method asks HasInstance()
 * before it uses a manager, so a call made while one is absent does nothing or returns a neutral
 * value: false, null, stage 0 or the invalid point.
 */
#include "flow/PlayerDataHooksRelay.h"

#include "flow/GameMainManager.h"
#include "flow/GameStageManager.h"
#include "flow/GameUIManager.h"
#include "framework/GameTuningConstants.h"
#include "ui/hud/UICtrl_PlayerHp.h"
#include "ui/hud/UIPanel_InGame.h"
#include "units/PlayerParticleBundle.h"
#include "units/PlayerUnit.h"

namespace {

// Null covers both a missing stage manager and a stage without a player, so callers need one test.
PlayerUnit* StagePlayer() {
    return GameStageManager::HasInstance() ? GameStageManager::Instance()->GetCurrPlayer() : nullptr;
}

}  // namespace

void PlayerDataHooksRelay::SetPlayerHp(float ratio, bool animate) {
    if (!GameUIManager::HasInstance()) return;
    UIPanel_InGame* panel = GameUIManager::Instance()->PnInGame;
    // Without the panel or its bar the update is dropped, not kept for later.
    if (panel == nullptr || panel->CtrlPlayerHp == nullptr) return;
    panel->CtrlPlayerHp->SetHp(ratio, animate);
}

void PlayerDataHooksRelay::SetPlayerExp(int level, float ratio, bool withLevelUp, bool immediate) {
    if (GameUIManager::HasInstance()) GameUIManager::Instance()->SetPlayerExp(level, ratio, withLevelUp, immediate);
}

bool PlayerDataHooksRelay::HasPlayerUnit() { return StagePlayer() != nullptr; }

void PlayerDataHooksRelay::SetAtkRangeFx(float range) {
    if (PlayerUnit* player = StagePlayer()) player->SetAtkRangeFx(range);
}

void PlayerDataHooksRelay::PlayHealFx() {
    if (!GameMainManager::HasInstance()) return;
    // Uses the main manager's player, whereas the range effect and HasPlayerUnit() ask the stage
    // manager.
    PlayerUnit* player = GameMainManager::Instance()->CurrPlayer;
    if (player != nullptr) player->FxBundle.PlayHealFx();
}

void PlayerDataHooksRelay::OnStageEnd(bool success, const PlayerCompData& player) {
    if (GameMainManager::HasInstance()) GameMainManager::Instance()->OnStageEnd(success, player);
}

int PlayerDataHooksRelay::CurrStage() {
    return GameMainManager::HasInstance() ? GameMainManager::Instance()->CurrStage : 0;
}

const Ostra79::TableStage* PlayerDataHooksRelay::CurrStageData() {
    return GameStageManager::HasInstance() ? GameStageManager::Instance()->CurrStageData : nullptr;
}

engine::float3 PlayerDataHooksRelay::GetRandomNavPointInRing(const engine::float3& centre, float minimum, float maximum) {
    // The invalid value is no position: callers have to test for it before placing anything there.
    if (!GameStageManager::HasInstance()) return GameTuningConstants::GetInvalidFloat3();
    return GameStageManager::Instance()->GetRandomNavPointInRing(centre, minimum, maximum);
}
