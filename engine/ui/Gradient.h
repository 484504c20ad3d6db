#pragma once
// A colour gradient over 0..1: colour keys and alpha keys, blended linearly between keys and held
// at the end keys outside them. A new gradient is white.
#include <vector>

#include "engine/text/Color.h"

namespace engine {

struct GradientColorKey {
  Color color = Colors::White;
  float time = 0.0f;
};

struct GradientAlphaKey {
  float alpha = 1.0f;
  float time = 0.0f;
};

class Gradient {
 public:
  Gradient() = default;
  void SetKeys(std::vector<GradientColorKey> colors, std::vector<GradientAlphaKey> alphas);
  const std::vector<GradientColorKey>& colorKeys() const { return colors_; }
  const std::vector<GradientAlphaKey>& alphaKeys() const { return alphas_; }
  Color Evaluate(float t) const;

 private:
  std::vector<GradientColorKey> colors_{{Colors::White, 0.0f}, {Colors::White, 1.0f}};
  std::vector<GradientAlphaKey> alphas_{{1.0f, 0.0f}, {1.0f, 1.0f}};
};

}  // namespace engine
