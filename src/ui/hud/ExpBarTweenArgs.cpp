/*
 * Reads and writes the experience bar's fill for one animation and applies its end state, passing
 * over a missing panel or widget.
 */
#include "ui/hud/ExpBarTweenArgs.h"

#include <string>

#include "engine/ui/Text.h"
#include "ui/hud/UIPanel_InGame.h"
#include "widgets/graphics/SlicedFilledImage.h"

float ExpBarTweenArgs::GetFill() const {
    return Panel != nullptr && Panel->ImgCurrExp != nullptr ? Panel->ImgCurrExp->fillAmount() : 0.0f;
}

void ExpBarTweenArgs::SetFill(float fill) const {
    if (Panel != nullptr && Panel->ImgCurrExp != nullptr) Panel->ImgCurrExp->SetFillAmount(fill);
}

void ExpBarTweenArgs::OnComplete() const {
    if (Panel == nullptr) return;
    if (Panel->TxtCurrLevel != nullptr) Panel->TxtCurrLevel->SetText(std::to_string(Level));
    // Without a level-up, ExpRatio is not used and the fill stays where it is.
    if (!WithLevelUp) return;
    SetFill(ExpRatio);
    Panel->SetLevelUpVisible(true);
}
