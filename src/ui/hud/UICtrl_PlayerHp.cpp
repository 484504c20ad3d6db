#include "ui/hud/UICtrl_PlayerHp.h"

#include "engine/tween/TweenManager.h"
#include "engine/tween/TweenShortcuts.h"
#include "engine/ui/Image.h"

void UICtrl_PlayerHp::SetHp(float ratio, bool animate) {
    if (ImgHp == nullptr) return;
    engine::TweenManager::Main().KillTarget(ImgHp);
    if (animate) {
        engine::TweenShortcuts::FillAmount(*ImgHp, ratio, FillDuration);
    } else {
        ImgHp->SetFillAmount(ratio);
    }
}
