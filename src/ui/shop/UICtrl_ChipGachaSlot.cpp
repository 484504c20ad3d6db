/*
 * Writes a chip result's count and restarts its scale tween, so a reused slot pops in again after
 * its own delay.
 */
#include "ui/shop/UICtrl_ChipGachaSlot.h"

#include <algorithm>

#include "engine/core/Format.h"
#include "engine/ui/Text.h"
#include "widgets/tween/OstraTweenScale.h"

void UICtrl_ChipGachaSlot::Init(int grade, int count, float delay) {
    (void)grade;
    if (TxtCnt != nullptr) TxtCnt->SetText(engine::Format::String("x{0}", std::max(0, count)));
    if (OtwScale == nullptr) return;
    OtwScale->Stop();
    OtwScale->Delay = delay;
    OtwScale->Play();
}
