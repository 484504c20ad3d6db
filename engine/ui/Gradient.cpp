/*
 * Sorts gradient keys by time and blends colour and alpha separately, taking the final alpha from
 * the alpha keys alone.
 */
#include "engine/ui/Gradient.h"

#include <algorithm>

namespace engine {

// Empty lists become one white or opaque key, since Evaluate reads front and back unchecked. The
// stable sort keeps keys of equal time in the given order, which makes a hard step.
void Gradient::SetKeys(std::vector<GradientColorKey> colors, std::vector<GradientAlphaKey> alphas) {
  std::stable_sort(colors.begin(), colors.end(), [](const auto& a, const auto& b) { return a.time < b.time; });
  std::stable_sort(alphas.begin(), alphas.end(), [](const auto& a, const auto& b) { return a.time < b.time; });
  colors_ = colors.empty() ? std::vector<GradientColorKey>{{Colors::White, 0.0f}} : std::move(colors);
  alphas_ = alphas.empty() ? std::vector<GradientAlphaKey>{{1.0f, 0.0f}} : std::move(alphas);
}

Color Gradient::Evaluate(float t) const {
  auto blend = [t](const auto& keys, auto value) {
    if (t <= keys.front().time) return value(keys.front());
    if (t >= keys.back().time) return value(keys.back());
    for (std::size_t i = 1; i < keys.size(); ++i) {
      if (t > keys[i].time) continue;
      const float span = keys[i].time - keys[i - 1].time;
      // With keys at 0.2 and 0.6, t = 0.3 gives span 0.4 and f = 0.25.
      const float f = span > 0.0f ? (t - keys[i - 1].time) / span : 1.0f;
      return value(keys[i - 1]) + (value(keys[i]) - value(keys[i - 1])) * f;
    }
    return value(keys.back());
  };
  const Color rgb = blend(colors_, [](const GradientColorKey& k) { return k.color; });
  const float a = blend(alphas_, [](const GradientAlphaKey& k) { return k.alpha; });
  return {rgb.r, rgb.g, rgb.b, a};
}

}  // namespace engine
