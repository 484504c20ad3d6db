#include "ui/lobby/UIPopup_EInfo.h"

#include "engine/core/GameObject.h"
#include "flow/GameSoundManager.h"

bool UIPopup_EInfo::IsOpen() const { return gameObject()->activeInHierarchy(); }

void UIPopup_EInfo::OnClickClose() {
    GameSoundManager::Instance()->PlaySound(SoundType::Click, 0.0f);
    gameObject()->SetActive(false);
}
