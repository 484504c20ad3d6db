#include "ui/lobby/UIPopup_WInfo.h"

#include "engine/core/GameObject.h"
#include "flow/GameSoundManager.h"

bool UIPopup_WInfo::IsOpen() const { return gameObject()->activeInHierarchy(); }

void UIPopup_WInfo::OnClickClose() {
    GameSoundManager::Instance()->PlaySound(SoundType::Click, 0.0f);
    gameObject()->SetActive(false);
}
