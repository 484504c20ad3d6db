#include "ui/lobby/UIPopup_Password.h"

#include "engine/core/GameObject.h"
#include "flow/GameSoundManager.h"

bool UIPopup_Password::IsOpen() const { return gameObject()->activeInHierarchy(); }

void UIPopup_Password::CloseWithSound() {
    GameSoundManager::Instance()->PlaySound(SoundType::Click, 0.0f);
    gameObject()->SetActive(false);
}
