#pragma once
// The fill animations of the HUD's bars: each is a tween of the image's fill whose id is the
// image's instance id, so a bar has at most one and killing it leaves the fill where it is.
#include "engine/tween/Ease.h"

namespace engine {
class Graphic;
class Image;
class Tween;
}  // namespace engine
class SlicedFilledImage;

class HudFillTween {
public:
    static engine::Tween& To(SlicedFilledImage& image, float end, float duration, engine::Ease ease);
    static engine::Tween& To(engine::Image& image, float end, float duration, engine::Ease ease);
    // Without completing: no completion step runs.
    static void Kill(const engine::Graphic& image);
    static void Complete(const engine::Graphic& image);
    static bool IsRunning(const engine::Graphic& image);
};
