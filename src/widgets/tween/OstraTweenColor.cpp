/*
 * Fades the graphic found on the same object. A play ends the previous tween, looks the graphic up
 * again, writes the start colour and only then starts and tags the new tween.
 */
#include "widgets/tween/OstraTweenColor.h"

#include "engine/tween/TweenManager.h"
#include "engine/tween/TweenShortcuts.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

void OstraTweenColor::FindTargets() {
    TargetImage = GetComponent<engine::Image>();
    TargetText = GetComponent<engine::Text>();
}

// The image wins when the object has both; null when it has neither, which the callers check.
engine::Graphic* OstraTweenColor::Target() const {
    if (TargetImage) return TargetImage;
    return TargetText;
}

void OstraTweenColor::Play(std::function<void()> endCallback) {
    Stop();
    FindTargets();
    engine::Graphic* target = Target();
    if (!target) return;
    // The tween is given only its end colour, so the start has to be on the graphic beforehand.
    target->SetColor(StartColor);
    engine::Tween& tween = engine::TweenShortcuts::ColorTo(*target, EndColor, Duration);
    Tag(tween, {.Delay = Delay, .Loop = Loop, .LoopKind = LoopType, .EaseKind = EaseType, .IgnoreTimeScale = IsIgnoreTimeScale});
    if (endCallback) tween.OnComplete(std::move(endCallback));
}

void OstraTweenColor::Init(bool stop) {
    FindTargets();
    if (stop) Stop();
    if (engine::Graphic* target = Target()) target->SetColor(StartColor);
}

bool OstraTweenColor::IsTweening() const { return IsTweenAlive(); }

void OstraTweenColor::OnCloned(const engine::CloneMap& map) {
    TargetImage = map.Map(TargetImage);
    TargetText = map.Map(TargetText);
}
