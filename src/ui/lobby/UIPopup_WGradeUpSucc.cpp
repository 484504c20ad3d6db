/*
 * Open means active together with every parent; the close handler clicks first, then deactivates
 * the popup.
 */
#include "ui/lobby/UIPopup_WGradeUpSucc.h"

#include "engine/core/GameObject.h"
#include "flow/GameSoundManager.h"

bool UIPopup_WGradeUpSucc::IsOpen() const { return gameObject()->activeInHierarchy(); }

void UIPopup_WGradeUpSucc::OnClickClose() {
    GameSoundManager::Instance()->PlaySound(SoundType::Click, 0.0f);
    gameObject()->SetActive(false);
}
