#include "ui/shop/UIPopup_Mission.h"

#include "engine/core/GameObject.h"
#include "flow/GameSoundManager.h"

bool UIPopup_Mission::IsOpen() const { return gameObject()->activeInHierarchy(); }

void UIPopup_Mission::Close() {
    GameSoundManager::Instance()->PlaySound(SoundType::Click, 0.0f);
    gameObject()->SetActive(false);
}
