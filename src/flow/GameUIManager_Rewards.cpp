// The UI manager's way to the reward popup's equipment form.
#include <utility>

#include "flow/GameUIManager.h"
#include "ui/lobby/UIPanel_Lobby.h"
#include "ui/shop/UIPopup_RewardComplete.h"

void GameUIManager::ShowRewardComplete(int equipmentId, GradeType grade, std::function<void()> onClose) {
    if (PnLobby == nullptr || PnLobby->PopupRewardComplete == nullptr) return;
    PnLobby->PopupRewardComplete->InitEquip(equipmentId, grade, std::move(onClose));
}
