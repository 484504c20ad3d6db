#include "ui/lobby/UIPopup_PStat.h"

#include "engine/core/GameObject.h"
#include "flow/GameSoundManager.h"

bool UIPopup_PStat::IsOpen() const { return gameObject()->activeInHierarchy(); }

void UIPopup_PStat::OnClickClose() {
    GameSoundManager::Instance()->PlaySound(SoundType::Click, 0.0f);
    gameObject()->SetActive(false);
}
