/*
 * Hides the results popup after a click sound, and reports it open only while active in the
 * hierarchy.
 */
#include "ui/shop/UIPopup_ShopGachaRes.h"

#include "engine/core/GameObject.h"
#include "flow/GameSoundManager.h"

bool UIPopup_ShopGachaRes::IsOpen() const { return gameObject()->activeInHierarchy(); }

void UIPopup_ShopGachaRes::OnClickClose() {
    GameSoundManager::Instance()->PlaySound(SoundType::Click, 0.0f);
    gameObject()->SetActive(false);
}
