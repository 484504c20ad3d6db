/*
 * Answers open only while the popup and all its parents are active; closing deactivates its own
 * object.
 */
#include "ui/lobby/UIPopup_SkillInfo.h"

#include "engine/core/GameObject.h"
#include "flow/GameSoundManager.h"

bool UIPopup_SkillInfo::IsOpen() const { return gameObject()->activeInHierarchy(); }

void UIPopup_SkillInfo::OnClick_Close() {
    GameSoundManager::Instance()->PlaySound(SoundType::Click, 0.0f);
    gameObject()->SetActive(false);
}
