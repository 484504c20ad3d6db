/*
 * Shows a gain counter while its amount is above 0 and hides it otherwise, in which case the
 * number text is left as it was.
 */
#include "ui/hud/UIGainItems.h"

#include "engine/core/GameObject.h"
#include "widgets/tween/OstraTweenNumberText.h"

void UIGainItems::SetCount(int count) {
    if (GoGain != nullptr) GoGain->SetActive(count > 0);
    if (count > 0 && OtwGainCnt != nullptr) OtwGainCnt->SetValue(count);
}

void UIGainItems::TweenCount(int from, int to) {
    if (GoGain != nullptr) GoGain->SetActive(to > 0);
    if (to > 0 && OtwGainCnt != nullptr) OtwGainCnt->CountTo(from, to, CountDuration, 0.0f, nullptr, nullptr);
}
