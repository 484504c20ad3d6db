// The UI manager's way to the lobby's reward popup and the chest animation of reward boxes.
#include <utility>

#include "flow/GameUIManager.h"
#include "tables/TableEnums.h"
#include "ui/lobby/UIPanel_Lobby.h"
#include "ui/shop/UIPopup_RewardComplete.h"

void GameUIManager::ShowRewardComplete(GoodsType item, int count, std::function<void()> onClose) {
    if (PnLobby == nullptr || PnLobby->PopupRewardComplete == nullptr) return;
    PnLobby->PopupRewardComplete->Init(item, count, std::move(onClose));
}

void GameUIManager::ShowRewardComplete(int equipmentId, GradeType grade, std::function<void()> onClose) {
    if (PnLobby == nullptr || PnLobby->PopupRewardComplete == nullptr) return;
    PnLobby->PopupRewardComplete->InitEquip(equipmentId, grade, std::move(onClose));
}

// The chest control comes with the shop's chest screens; until it stands in the scene the box opens
// without its animation, so what follows the animation (the result) still comes.
void GameUIManager::PlayGachaBoxOpenAnim(RewardType boxKind, bool special, std::function<void()> onEnd) {
    (void)boxKind;
    (void)special;
    if (onEnd) onEnd();
}
