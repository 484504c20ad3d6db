#pragma once
// A keyed function of normalised time (cubic Hermite between keys), used as a custom ease.
#include <vector>

namespace engine {

struct CurveKey {
  float Time = 0.0f;
  float Value = 0.0f;
  float InTangent = 0.0f;
  float OutTangent = 0.0f;
};

class AnimationCurve {
 public:
  AnimationCurve() = default;
  explicit AnimationCurve(std::vector<CurveKey> keys);
  static AnimationCurve Linear(float t0, float v0, float t1, float v1);
  static AnimationCurve EaseInOut(float t0, float v0, float t1, float v1);

  void AddKey(CurveKey key);  // kept sorted by time
  const std::vector<CurveKey>& Keys() const { return keys_; }
  bool Empty() const { return keys_.empty(); }
  // Value at time t; holds the end values outside the keyed range; 0 without keys.
  float Evaluate(float t) const;

 private:
  std::vector<CurveKey> keys_;
};

}  // namespace engine
