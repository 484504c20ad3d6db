/*
 * Reports the popup as closed when a parent is hidden too, and closes it with a click.
 */
#include "ui/lobby/UIPopup_WGradeUp.h"

#include "engine/core/GameObject.h"
#include "flow/GameSoundManager.h"

bool UIPopup_WGradeUp::IsOpen() const { return gameObject()->activeInHierarchy(); }

void UIPopup_WGradeUp::OnClickClose() {
    GameSoundManager::Instance()->PlaySound(SoundType::Click, 0.0f);
    gameObject()->SetActive(false);
}
