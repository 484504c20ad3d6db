#include "ui/shop/UIPopup_AdFreeProduct.h"

#include "engine/core/GameObject.h"
#include "flow/GameSoundManager.h"

bool UIPopup_AdFreeProduct::IsOpen() const { return gameObject()->activeInHierarchy(); }

void UIPopup_AdFreeProduct::OnClickClose() {
    GameSoundManager::Instance()->PlaySound(SoundType::Click, 0.0f);
    gameObject()->SetActive(false);
}
