/*
 * Scales the object from StartScale to EndScale; Init only puts the start back, while Play also
 * starts the tween.
 */
#include "widgets/tween/OstraTweenScale.h"

#include "engine/tween/TweenShortcuts.h"

void OstraTweenScale::Play(std::function<void()> endCallback) {
    Stop();
    // Stop leaves the scale where the old tween had it, so the start is written before the new
    // tween, which is given only the end.
    transform()->SetLocalScale(StartScale);
    engine::Tween& tween = engine::TweenShortcuts::Scale(*transform(), EndScale, Duration);
    Tag(tween, {.Delay = Delay,
                .Loop = Loop,
                .LoopKind = LoopType,
                .EaseKind = EaseType,
                .Curve = UseAnimationCurve ? &Curve : nullptr,
                .IgnoreTimeScale = IgnoreTimeScale});
    if (endCallback) tween.OnComplete(std::move(endCallback));
}

void OstraTweenScale::Init(bool stop) {
    if (stop) Stop();
    transform()->SetLocalScale(StartScale);
}

bool OstraTweenScale::IsPlaying() const { return IsTweenAlive(); }
