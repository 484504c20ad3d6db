#include "ui/lobby/UIPopup_SkillBook.h"

#include "engine/core/GameObject.h"
#include "flow/GameSoundManager.h"

bool UIPopup_SkillBook::IsOpen() const { return gameObject()->activeInHierarchy(); }

void UIPopup_SkillBook::OnClick_Close() {
    GameSoundManager::Instance()->PlaySound(SoundType::Click, 0.0f);
    gameObject()->SetActive(false);
}
