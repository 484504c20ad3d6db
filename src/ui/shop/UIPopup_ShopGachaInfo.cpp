/*
 * Hides the chances popup after a click sound, and counts it open only while its parents are
 * active.
 */
#include "ui/shop/UIPopup_ShopGachaInfo.h"

#include "engine/core/GameObject.h"
#include "flow/GameSoundManager.h"

bool UIPopup_ShopGachaInfo::IsOpen() const { return gameObject()->activeInHierarchy(); }

void UIPopup_ShopGachaInfo::OnClickClose() {
    GameSoundManager::Instance()->PlaySound(SoundType::Click, 0.0f);
    gameObject()->SetActive(false);
}
