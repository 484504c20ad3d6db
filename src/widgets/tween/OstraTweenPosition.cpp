/*
 * Moves the object between two positions in one of three spaces, picked by IsLocal and by whether
 * its transform is a rectangle. WriteStart and Play make the same choice and must stay in step, or
 * the tween would set out from a place other than StartPosition.
 */
#include "widgets/tween/OstraTweenPosition.h"

#include <glm/vec2.hpp>

#include "engine/tween/TweenShortcuts.h"
#include "engine/ui/RectTransform.h"

// The cast gives null for a plain transform, which selects the local-position branches when
// IsLocal is set.
void OstraTweenPosition::FindTargetRect() { TargetRect = dynamic_cast<engine::RectTransform*>(transform()); }

void OstraTweenPosition::WriteStart() {
    if (IsLocal && TargetRect) TargetRect->SetAnchoredPosition({StartPosition.x, StartPosition.y});
    else if (IsLocal) transform()->SetLocalPosition(StartPosition);
    else transform()->SetPosition(StartPosition);
}

void OstraTweenPosition::Play(std::function<void()> endCallback, std::function<void()> startCallback) {
    Stop();
    if (!TargetRect) FindTargetRect();  // played before its object was ever active
    // Comes after the stop and before the tween is made, since the shortcuts below receive only
    // the end value.
    WriteStart();
    engine::Tween* tween = nullptr;
    if (IsLocal && TargetRect) tween = &engine::TweenShortcuts::AnchorPos(*TargetRect, {EndPosition.x, EndPosition.y}, Duration);
    else if (IsLocal) tween = &engine::TweenShortcuts::LocalMove(*transform(), EndPosition, Duration);
    else tween = &engine::TweenShortcuts::Move(*transform(), EndPosition, Duration);
    Tag(*tween, {.Delay = Delay,
                 .Loop = Loop,
                 .LoopKind = LoopType,
                 .EaseKind = EaseType,
                 .Curve = UseAnimationCurve ? &Curve : nullptr,
                 .IgnoreTimeScale = IgnoreTimeScale});
    if (startCallback) tween->OnStart(std::move(startCallback));
    if (endCallback) tween->OnComplete(std::move(endCallback));
}

// Looks the rectangle up itself, so it also works before Awake.
void OstraTweenPosition::Init(bool stop) {
    FindTargetRect();
    if (stop) Stop();
    WriteStart();
}

bool OstraTweenPosition::IsPlaying() const { return gameObject()->activeSelf() && IsTweenAlive(); }

void OstraTweenPosition::Awake() { FindTargetRect(); }

void OstraTweenPosition::OnCloned(const engine::CloneMap& map) { TargetRect = map.Map(TargetRect); }
