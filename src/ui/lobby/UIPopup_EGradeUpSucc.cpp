#include "ui/lobby/UIPopup_EGradeUpSucc.h"

#include "engine/core/GameObject.h"
#include "flow/GameSoundManager.h"

bool UIPopup_EGradeUpSucc::IsOpen() const { return gameObject()->activeInHierarchy(); }

void UIPopup_EGradeUpSucc::OnClickClose() {
    GameSoundManager::Instance()->PlaySound(SoundType::Click, 0.0f);
    gameObject()->SetActive(false);
}
