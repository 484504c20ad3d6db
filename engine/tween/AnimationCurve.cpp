/*
 * Holds keys sorted by time and interpolates between the two around a given time. The constructor
 * and AddKey both keep the order that the binary search in Evaluate relies on.
 */
#include "engine/tween/AnimationCurve.h"

#include <algorithm>

namespace engine {

AnimationCurve::AnimationCurve(std::vector<CurveKey> keys) : keys_(std::move(keys)) {
  // The stable sort keeps keys with equal times in the order given, and AddKey likewise inserts
  // after its equals.
  std::stable_sort(keys_.begin(), keys_.end(), [](const CurveKey& a, const CurveKey& b) { return a.Time < b.Time; });
}

AnimationCurve AnimationCurve::Linear(float t0, float v0, float t1, float v1) {
  // Two keys at the same time would divide by zero, so the slope becomes 0.
  const float slope = t1 != t0 ? (v1 - v0) / (t1 - t0) : 0.0f;
  return AnimationCurve({{t0, v0, slope, slope}, {t1, v1, slope, slope}});
}

AnimationCurve AnimationCurve::EaseInOut(float t0, float v0, float t1, float v1) {
  return AnimationCurve({{t0, v0, 0.0f, 0.0f}, {t1, v1, 0.0f, 0.0f}});
}

void AnimationCurve::AddKey(CurveKey key) {
  auto at = std::upper_bound(keys_.begin(), keys_.end(), key.Time,
                             [](float t, const CurveKey& k) { return t < k.Time; });
  keys_.insert(at, key);
}

float AnimationCurve::Evaluate(float t) const {
  if (keys_.empty()) return 0.0f;
  if (t <= keys_.front().Time) return keys_.front().Value;
  if (t >= keys_.back().Time) return keys_.back().Value;
  // t now lies strictly between the first and last key, so next is neither begin nor end and next
  // - 1 exists.
  auto next = std::upper_bound(keys_.begin(), keys_.end(), t, [](float v, const CurveKey& k) { return v < k.Time; });
  const CurveKey& b = *next;
  const CurveKey& a = *(next - 1);
  const float span = b.Time - a.Time;
  if (span <= 0.0f) return b.Value;
  const float s = (t - a.Time) / span;
  const float s2 = s * s;
  const float s3 = s2 * s;
  const float h00 = 2 * s3 - 3 * s2 + 1;
  const float h10 = s3 - 2 * s2 + s;
  const float h01 = -2 * s3 + 3 * s2;
  const float h11 = s3 - s2;
  // Tangents are slopes per unit of time, so they are scaled by span. Linear(0, 0, 2, 4) at t = 1
  // gives 0.5 + 2 - 0.5 = 2.
  return h00 * a.Value + h10 * span * a.OutTangent + h01 * b.Value + h11 * span * b.InTangent;
}

}  // namespace engine
