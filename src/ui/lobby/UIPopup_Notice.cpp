#include "ui/lobby/UIPopup_Notice.h"

#include "engine/core/GameObject.h"
#include "flow/GameSoundManager.h"

bool UIPopup_Notice::IsOpen() const { return gameObject()->activeInHierarchy(); }

void UIPopup_Notice::OnClickClose() {
    GameSoundManager::Instance()->PlaySound(SoundType::Click, 0.0f);
    gameObject()->SetActive(false);
}
