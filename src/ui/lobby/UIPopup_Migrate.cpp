/*
 * Reports whether the popup is active in the scene and hides it after a click sound.
 */
#include "ui/lobby/UIPopup_Migrate.h"

#include "engine/core/GameObject.h"
#include "flow/GameSoundManager.h"

bool UIPopup_Migrate::IsOpen() const { return gameObject()->activeInHierarchy(); }

void UIPopup_Migrate::OnClick_Close() {
    GameSoundManager::Instance()->PlaySound(SoundType::Click, 0.0f);
    gameObject()->SetActive(false);
}
