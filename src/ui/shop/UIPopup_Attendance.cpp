#include "ui/shop/UIPopup_Attendance.h"

#include "engine/core/GameObject.h"
#include "flow/GameSoundManager.h"

bool UIPopup_Attendance::IsOpen() const { return gameObject()->activeInHierarchy(); }

void UIPopup_Attendance::Close() {
    GameSoundManager::Instance()->PlaySound(SoundType::Click, 0.0f);
    gameObject()->SetActive(false);
}
