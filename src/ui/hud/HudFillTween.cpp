/*
 * Starts, stops and queries fill tweens on the main TweenManager. Both To overloads go through
 * FillTo, and the other calls find the tween again by the same IdOf text, so the image itself is
 * the only handle a caller needs.
 */
#include "ui/hud/HudFillTween.h"

#include <string>

#include "engine/core/Scene.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Image.h"
#include "widgets/graphics/SlicedFilledImage.h"

namespace {

std::string IdOf(const engine::Graphic& image) { return std::to_string(image.instanceId()); }

template <class I>
engine::Tween& FillTo(I& image, float end, float duration, engine::Ease ease) {
    I* target = &image;
    // The link check captures the instance id rather than the pointer, so asking whether the image
    // is alive does not touch the image. The getter and setter do use the pointer.
    const int self = image.instanceId();
    return engine::TweenManager::Main()
        .To<float>([target] { return target->fillAmount(); }, [target](float v) { target->SetFillAmount(v); }, end,
                   duration)
        .SetId(IdOf(image))
        .SetEase(ease)
        .SetLink([self] { return engine::Scene::IsAlive(self); });
}

}  // namespace

engine::Tween& HudFillTween::To(SlicedFilledImage& image, float end, float duration, engine::Ease ease) {
    return FillTo(image, end, duration, ease);
}

engine::Tween& HudFillTween::To(engine::Image& image, float end, float duration, engine::Ease ease) {
    return FillTo(image, end, duration, ease);
}

void HudFillTween::Kill(const engine::Graphic& image) { engine::TweenManager::Main().Kill(IdOf(image)); }

void HudFillTween::Complete(const engine::Graphic& image) { engine::TweenManager::Main().Complete(IdOf(image)); }

bool HudFillTween::IsRunning(const engine::Graphic& image) { return engine::TweenManager::Main().IsTweening(IdOf(image)); }
