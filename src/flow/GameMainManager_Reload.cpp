/*
 * Leads back to the account check, behind a fade to black when there is a screen to fade.
 */
#include "flow/GameMainManager.h"
#include "flow/GameUIManager.h"
#include "framework/GameTuningConstants.h"
#include "playerdata/MigrationManager.h"

void GameMainManager::ReloadWithFade() {
    GameUIManager* ui = GameUIManager::HasInstance() ? GameUIManager::Instance() : nullptr;
    if (ui == nullptr || ui->IsFadedBlack()) {
        ReturnToAccountCheck();
        return;
    }
    ui->FadeBlack(true, GameTuningConstants::FadeDuration, [] {
        // The fade ends later, so the manager is looked up again instead of being captured.
        if (GameMainManager::HasInstance()) GameMainManager::Instance()->ReturnToAccountCheck();
    });
}

void GameMainManager::ReturnToAccountCheck() {
    if (MigrationManager::HasInstance()) MigrationManager::Instance()->CheckAccountState();
}
