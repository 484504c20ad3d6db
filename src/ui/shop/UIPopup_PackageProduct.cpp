#include "ui/shop/UIPopup_PackageProduct.h"

#include "engine/core/GameObject.h"
#include "flow/GameSoundManager.h"

bool UIPopup_PackageProduct::IsOpen() const { return gameObject()->activeInHierarchy(); }

void UIPopup_PackageProduct::OnClickClose() {
    GameSoundManager::Instance()->PlaySound(SoundType::Click, 0.0f);
    gameObject()->SetActive(false);
}
