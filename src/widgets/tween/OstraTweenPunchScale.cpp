/*
 * Punches the local scale out from StartScale, which Play restores through Stop before each new
 * punch.
 */
#include "widgets/tween/OstraTweenPunchScale.h"

#include "engine/tween/TweenShortcuts.h"

void OstraTweenPunchScale::Play(std::function<void()> endCallback) {
    Stop();  // also writes the start scale
    engine::Tween& tween = engine::TweenShortcuts::PunchScale(*transform(), Punch, Duration, Vibrato, Elasticity);
    Tag(tween, {.Delay = Delay, .Loop = Loop, .LoopKind = LoopType, .EaseKind = EaseType, .Curve = UseAnimationCurve ? &Curve : nullptr});
    if (endCallback) tween.OnComplete(std::move(endCallback));
}

void OstraTweenPunchScale::Stop() {
    // Killed first, so the old tween cannot write over the reset.
    KillTween();
    transform()->SetLocalScale(StartScale);
}

void OstraTweenPunchScale::Init(bool stop) {
    if (stop) Stop();
    // Matters when `stop` is false; after Stop it repeats the same write.
    transform()->SetLocalScale(StartScale);
}
