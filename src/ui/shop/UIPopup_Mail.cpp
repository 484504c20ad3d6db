#include "ui/shop/UIPopup_Mail.h"

#include "engine/core/GameObject.h"
#include "flow/GameSoundManager.h"

bool UIPopup_Mail::IsOpen() const { return gameObject()->activeInHierarchy(); }

void UIPopup_Mail::Close() {
    GameSoundManager::Instance()->PlaySound(SoundType::Click, 0.0f);
    gameObject()->SetActive(false);
}
