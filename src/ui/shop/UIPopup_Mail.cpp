/*
 * Refreshes the mail list whenever the popup is enabled and clears the battle tab's mail dot when
 * it is disabled. Close only deactivates the object; the dot is handled in OnDisable, so other
 * ways of hiding the popup clear it too.
 */
#include "ui/shop/UIPopup_Mail.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "flow/GameSoundManager.h"
#include "flow/GameUIManager.h"
#include "ui/lobby/LoopScrollMailItem.h"
#include "ui/lobby/UIPanel_Lobby.h"
#include "ui/lobby/UISubPanel_Battle.h"

void UIPopup_Mail::OnEnable() {
    if (ScrollMail != nullptr) ScrollMail->RefreshList();
}

void UIPopup_Mail::OnDisable() {
    GameUIManager* ui = GameUIManager::HasInstance() ? GameUIManager::Instance() : nullptr;
    UISubPanel_Battle* battle = ui != nullptr && ui->PnLobby != nullptr ? ui->PnLobby->PnBattle : nullptr;
    // With no lobby or battle tab to reach, the miss is logged and nothing else changes.
    if (battle == nullptr || battle->GoMailRedDot == nullptr) {
        engine::Log::Error("UIPopup_Mail", "Can't find mail reddot!!");
        return;
    }
    battle->GoMailRedDot->SetActive(false);
}

void UIPopup_Mail::OnClickClose() {
    GameSoundManager::Instance()->PlaySound(SoundType::Click, 0.0f);
    Close();
}

void UIPopup_Mail::Close() { gameObject()->SetActive(false); }

bool UIPopup_Mail::IsOpen() const { return gameObject()->activeInHierarchy(); }
