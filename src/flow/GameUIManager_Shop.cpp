// The UI manager's relays to the shop's chest view, chest result popup and reward popup.
#include "engine/core/GameObject.h"
#include "flow/GameUIManager.h"
#include "tables/TableEnums.h"
#include "ui/shop/UICtrl_3DGacha.h"

void GameUIManager::PlayGachaBoxOpenAnim(RewardType boxKind, bool special, std::function<void()> onEnd) {
    if (CtrlGacha == nullptr) {
        if (onEnd) onEnd();
        return;
    }
    CtrlGacha->PlayBoxOpenAnim(boxKind, special, std::move(onEnd));
}

// The weapon chest of packages and runs. Without a chest view the completion runs at once.
void GameUIManager::PlayGachaOpenAnim(bool special, std::function<void()> onEnd) {
    if (CtrlGacha == nullptr) {
        if (onEnd) onEnd();
        return;
    }
    CtrlGacha->PlayWeaponBoxOpenAnim(special, std::move(onEnd));
}

void GameUIManager::HideGachaCtrl() {
    if (CtrlGacha != nullptr) CtrlGacha->gameObject()->SetActive(false);
}


void GameUIManager::ShowRewardComplete(GoodsType goods, int count, std::function<void()> onClose) {
    rewardsShown_.push_back({goods, count});
    if (RewardCompleteOpener) {
        RewardCompleteOpener(goods, count, std::move(onClose));
        return;
    }
    if (onClose) onClose();
}
