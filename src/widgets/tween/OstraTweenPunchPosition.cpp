/*
 * Punches the position out from StartPosition, in local or world space as IsLocal says.
 */
#include "widgets/tween/OstraTweenPunchPosition.h"

#include "engine/tween/TweenShortcuts.h"

void OstraTweenPunchPosition::WriteStart() {
    if (IsLocal) transform()->SetLocalPosition(StartPosition);
    else transform()->SetPosition(StartPosition);
}

void OstraTweenPunchPosition::Play(std::function<void()> endCallback) {
    Stop();
    // A punch cut short can leave the object off its start, so the position is written again
    // before the new one.
    WriteStart();
    engine::Tween& tween = engine::TweenShortcuts::PunchPosition(*transform(), Punch, Duration, Vibrato, Elasticity, IsLocal);
    // IgnoreTimeScale stays false, so the punch follows the game clock.
    Tag(tween, {.Delay = Delay, .Loop = Loop, .LoopKind = LoopType, .EaseKind = EaseType, .Curve = UseAnimationCurve ? &Curve : nullptr});
    if (endCallback) tween.OnComplete(std::move(endCallback));
}

void OstraTweenPunchPosition::Init(bool stop) {
    if (stop) Stop();
    WriteStart();
}
