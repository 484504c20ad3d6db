#pragma once
// The tween library's runner. The engine updates the main instance once a frame after the scene's
// Update (TweenManager::Main().Update(deltaTime, unscaledDeltaTime)); callbacks run from there, on
// the main thread. Tweens advance in creation order; a tween made during an update first moves in
// the next one, so a zero-length tween completes on the update after it was made.
#include <cmath>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include <glm/glm.hpp>

#include "engine/tween/Tween.h"

namespace engine {

namespace tween_detail {
template <class T>
T Lerp(const T& a, const T& b, float t) {
  return a + (b - a) * t;
}
inline int Lerp(const int& a, const int& b, float t) {
  return static_cast<int>(std::lround(static_cast<double>(a) + (static_cast<double>(b) - a) * t));
}
template <class T>
T Scale(const T& a, float s) {
  return a * s;
}
}  // namespace tween_detail

class TweenManager {
 public:
  TweenManager() = default;
  TweenManager(const TweenManager&) = delete;
  TweenManager& operator=(const TweenManager&) = delete;

  // The instance the engine updates every frame.
  static TweenManager& Main();
  // Adds the engine hook that updates Main() after the scene's Update with the frame's scaled and
  // unscaled times (once; later calls do nothing).
  static void Install();

  // A tween of any value through a getter and a setter (int, float, glm vectors and colours).
  template <class T>
  Tween& To(std::function<T()> getter, std::function<void(T)> setter, T end, float duration) {
    struct Values { T start{}; T end{}; };
    auto values = std::make_shared<Values>();
    values->end = end;
    return Add(duration, [values, getter] { values->start = getter(); },
               [values, setter](float eased, int loop) {
                 const T span = values->end - values->start;
                 const T base = loop == 0 ? values->start : values->start + tween_detail::Scale(span, static_cast<float>(loop));
                 setter(tween_detail::Lerp(base, base + span, eased));
               });
  }

  // A punch: the value swings from its start towards start + punch and back, `vibrato` times per
  // second, fading out, and ends where it started. Elasticity 0..1 scales the swing past the start.
  template <class T>
  Tween& Punch(std::function<T()> getter, std::function<void(T)> setter, T punch, float duration,
               int vibrato = 10, float elasticity = 1.0f) {
    auto start = std::make_shared<T>();
    return Add(duration, [start, getter] { *start = getter(); },
               [start, setter, punch, duration, vibrato, elasticity](float eased, int) {
                 setter(*start + tween_detail::Scale(punch, PunchWave(eased, duration, vibrato, elasticity)));
               })
        .SetEase(Ease::Linear);
  }

  // A shake of a position: random offsets of length up to `strength` in the x-y plane, `vibrato`
  // changes per second, each direction within `randomness` degrees of the reverse of the last one,
  // shrinking to nothing when `fadeOut`; it ends where it started. Draws come from the manager's
  // seeded generator, so runs repeat exactly.
  Tween& Shake(std::function<glm::vec3()> getter, std::function<void(glm::vec3)> setter, float strength,
               float duration, int vibrato = 10, float randomness = 90.0f, bool fadeOut = true);

  // A tween that changes nothing; stands for a wait (with OnStart/OnComplete).
  Tween& Delay(float duration);

  // The general form the others are built on.
  Tween& Add(float duration, Tween::Capture capture, Tween::Apply apply);

  // Kills every tween with this id or target; the completion callbacks run only when `complete`.
  // Returns how many were alive.
  int Kill(const std::string& id, bool complete = false);
  int KillTarget(const void* target, bool complete = false);
  void KillAll(bool complete = false);
  // Completes every tween with this id (see Tween::Complete). Returns how many.
  int Complete(const std::string& id);
  // A tween with this id is alive: delayed, playing or paused.
  bool IsTweening(const std::string& id) const;
  bool IsTweeningTarget(const void* target) const;
  // Every alive tween with this id, in creation order.
  std::vector<Tween*> Find(const std::string& id) const;
  Tween* FindBySerial(std::uint64_t serial) const;
  std::size_t ActiveCount() const;

  void Update(float deltaTime, float unscaledDeltaTime);
  void SetSeed(std::uint32_t seed) { rng_ = seed ? seed : 1u; }

  static float PunchWave(float t, float duration, int vibrato, float elasticity);

 private:
  float NextRandom();  // [0, 1)
  void RemoveDead();  // removed tweens are freed only between updates, never under a running callback

  std::vector<std::unique_ptr<Tween>> tweens_;
  std::unordered_map<std::uint64_t, Tween*> bySerial_;
  std::uint64_t nextSerial_ = 1;
  std::uint32_t rng_ = 0x9E3779B9u;
  bool updating_ = false;
};

}  // namespace engine
