#pragma once
// Penner's easing equations: each maps the normalised time of one loop (0..1) to the progress.
namespace engine {

enum class Ease {
  Unset = 0,  // the library's default (OutQuad)
  Linear,
  InSine, OutSine, InOutSine,
  InQuad, OutQuad, InOutQuad,
  InCubic, OutCubic, InOutCubic,
  InQuart, OutQuart, InOutQuart,
  InQuint, OutQuint, InOutQuint,
  InExpo, OutExpo, InOutExpo,
  InCirc, OutCirc, InOutCirc,
  InElastic, OutElastic, InOutElastic,
  InBack, OutBack, InOutBack,
  InBounce, OutBounce, InOutBounce,
};

inline constexpr Ease kDefaultEase = Ease::OutQuad;

// Progress at normalised time t; t is clamped to 0..1. Elastic and back eases overshoot 0..1.
float EaseValue(Ease ease, float t);

}  // namespace engine
