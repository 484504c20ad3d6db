#include "ui/lobby/UIPopup_BuyLeakChip.h"

#include "engine/core/GameObject.h"
#include "flow/GameSoundManager.h"

bool UIPopup_BuyLeakChip::IsOpen() const { return gameObject()->activeInHierarchy(); }

void UIPopup_BuyLeakChip::OnClickClose() {
    GameSoundManager::Instance()->PlaySound(SoundType::Click, 0.0f);
    gameObject()->SetActive(false);
}
