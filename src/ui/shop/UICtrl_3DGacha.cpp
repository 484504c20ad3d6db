/*
 * Shows the chest view, records which chest it stands for, and runs one timed routine whose end
 * calls the caller's completion action.
 */
#include "ui/shop/UICtrl_3DGacha.h"

#include <utility>

#include "engine/core/GameObject.h"

void UICtrl_3DGacha::PlayBoxOpenAnim(RewardType kind, bool special, std::function<void()> onEnd) {
    ShownKind = kind;
    ShownSpecial = special;
    gameObject()->SetActive(true);
    StartRoutine(OpenRoutine(std::move(onEnd)));
}

void UICtrl_3DGacha::PlayWeaponBoxOpenAnim(bool special, std::function<void()> onEnd) {
    ShownKind = RewardType::None;  // the weapon chest
    ShownSpecial = special;
    gameObject()->SetActive(true);
    StartRoutine(OpenRoutine(std::move(onEnd)));
}

bool UICtrl_3DGacha::IsOpen() const { return gameObject()->activeInHierarchy(); }

engine::Routine UICtrl_3DGacha::OpenRoutine(std::function<void()> onEnd) {
    // Realtime, so the wait of one second goes on even when game time is scaled or paused.
    co_await engine::WaitForSecondsRealtime(OpenAnimSeconds);
    if (onEnd) onEnd();
}
