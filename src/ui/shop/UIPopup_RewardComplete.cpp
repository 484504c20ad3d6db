#include "ui/shop/UIPopup_RewardComplete.h"

#include <utility>

#include "engine/core/GameObject.h"
#include "flow/GameSoundManager.h"

void UIPopup_RewardComplete::Init(GoodsType goods, int count, std::function<void()> onClose) {
    Goods = goods;
    Count = count;
    OnClose = std::move(onClose);
    gameObject()->SetActive(true);
}

bool UIPopup_RewardComplete::CanClose() const { return GoCloseBtn != nullptr && GoCloseBtn->activeInHierarchy(); }

void UIPopup_RewardComplete::OnClickClose() {
    if (!CanClose()) return;
    GameSoundManager::Instance()->PlaySound(SoundType::Click, 0.0f);
    gameObject()->SetActive(false);
    if (OnClose) OnClose();
}

bool UIPopup_RewardComplete::IsOpen() const { return gameObject()->activeInHierarchy(); }
