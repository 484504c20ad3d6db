/*
 * Shakes the position around StartPosition, which both Play and Init write first. IsLocal picks
 * the space for that write and is passed on to the shake, so both use the same one.
 */
#include "widgets/tween/OstraTweenShakePosition.h"

#include "engine/tween/TweenShortcuts.h"

void OstraTweenShakePosition::WriteStart() {
    if (IsLocal) transform()->SetLocalPosition(StartPosition);
    else transform()->SetPosition(StartPosition);
}

void OstraTweenShakePosition::Play(std::function<void()> endCallback) {
    Stop();
    // Undoes any offset left by a shake that was stopped midway.
    WriteStart();
    engine::Tween& tween = engine::TweenShortcuts::ShakePosition(*transform(), Strength, Duration, Vibrato,
                                                                 static_cast<float>(Randomness), IsFadeOut, IsLocal);
    Tag(tween, {.Delay = Delay, .Loop = Loop, .LoopKind = LoopType, .EaseKind = EaseType, .Curve = UseAnimationCurve ? &Curve : nullptr});
    if (endCallback) tween.OnComplete(std::move(endCallback));
}

void OstraTweenShakePosition::Init(bool stop) {
    if (stop) Stop();
    WriteStart();
}
