// The UI manager's way to the lobby's reward popup and the chest animation of reward boxes.
#include <utility>

#include "flow/GameUIManager.h"
#include "tables/TableEnums.h"
#include "ui/lobby/UIPanel_Lobby.h"
#include "ui/lobby/UIPopup_RewardComplete.h"

void GameUIManager::ShowRewardComplete(int goodsType, int count, std::function<void()> onClose) {
    if (PnLobby == nullptr || PnLobby->PopupRewardComplete == nullptr) return;
    PnLobby->PopupRewardComplete->Init(static_cast<GoodsType>(goodsType), count, std::move(onClose));
}

void GameUIManager::ShowRewardCompleteEquip(int equipmentId, int grade, std::function<void()> onClose) {
    if (PnLobby == nullptr || PnLobby->PopupRewardComplete == nullptr) return;
    PnLobby->PopupRewardComplete->InitEquip(equipmentId, static_cast<GradeType>(grade), std::move(onClose));
}

// The chest control comes with the shop's chest screens; until it stands in the scene the box opens
// without its animation, so what follows the animation (the result) still comes.
void GameUIManager::PlayGachaBoxOpenAnim(int rewardType, bool special, std::function<void()> onEnd) {
    (void)rewardType;
    (void)special;
    if (onEnd) onEnd();
}
