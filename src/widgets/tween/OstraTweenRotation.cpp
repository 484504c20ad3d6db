/*
 * Turns the object from StartAngle to EndAngle. IsLocal selects both how the start is written and
 * which tween is made, so the two share one space.
 */
#include "widgets/tween/OstraTweenRotation.h"

void OstraTweenRotation::WriteStart() {
    if (IsLocal) transform()->SetLocalEulerAngles(StartAngle);
    else transform()->SetEulerAngles(StartAngle);
}

void OstraTweenRotation::Play(std::function<void()> endCallback) {
    Stop();
    WriteStart();
    engine::Tween& tween = IsLocal ? engine::TweenShortcuts::LocalRotate(*transform(), EndAngle, Duration, RotMode)
                                   : engine::TweenShortcuts::Rotate(*transform(), EndAngle, Duration, RotMode);
    Tag(tween, {.Delay = Delay, .Loop = Loop, .LoopKind = LoopType, .EaseKind = EaseType, .IgnoreTimeScale = IgnoreTimeScale});
    if (endCallback) tween.OnComplete(std::move(endCallback));
}

void OstraTweenRotation::Init(bool stop) {
    if (stop) Stop();
    // With `stop` false a live tween keeps running and can overwrite this angle on its next step.
    WriteStart();
}

bool OstraTweenRotation::IsTweening() const { return IsTweenAlive(); }
