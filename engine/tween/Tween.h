#pragma once
// One running animation of the tween library. Tweens are made by TweenManager (To, Punch, Shake,
// Delay) and configured through the chained setters right after creation:
//
//   tweens.To<float>(getter, setter, 1.0f, 0.4f).SetId("42_Fade").SetEase(Ease::InOutSine).OnComplete(done);
//
// The returned reference stays valid only until the manager's next Update; keep a TweenHandle (or
// an id) to reach a tween later.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "engine/tween/AnimationCurve.h"
#include "engine/tween/Ease.h"

namespace engine {

enum class LoopType { Restart = 0, Yoyo = 1, Incremental = 2 };

class TweenManager;

class Tween {
 public:
  using Callback = std::function<void()>;
  // Writes the value for progress `eased` (the eased time of the current loop) in loop `loop`
  // (counted from 0; for Restart and Yoyo loops always 0, for Incremental the loops already done).
  using Apply = std::function<void(float eased, int loop)>;
  // Reads the start value; runs once, when the tween starts playing (after its delay).
  using Capture = std::function<void()>;

  Tween(TweenManager& owner, std::uint64_t serial, float duration, Capture capture, Apply apply);

  Tween& SetId(std::string id);
  Tween& SetTarget(const void* target);
  Tween& SetDelay(float seconds);
  // loops < 0 repeats for ever; 0 counts as 1.
  Tween& SetLoops(int loops, LoopType type = LoopType::Restart);
  Tween& SetEase(Ease ease);
  Tween& SetEase(const AnimationCurve& curve);
  // true: runs on unscaled time, so it keeps running while the time scale is 0.
  Tween& SetUpdate(bool ignoreTimeScale);
  // The tween is killed (without completing) at the first update at which `alive` answers false,
  // so a tween never writes into an object that is gone.
  Tween& SetLink(std::function<bool()> alive);
  Tween& OnStart(Callback callback);
  Tween& OnUpdate(Callback callback);
  Tween& OnStepComplete(Callback callback);
  Tween& OnComplete(Callback callback);

  const std::string& Id() const { return id_; }
  const void* Target() const { return target_; }
  std::uint64_t Serial() const { return serial_; }
  float Duration() const { return duration_; }
  float Delay() const { return delay_; }
  int Loops() const { return loops_; }
  LoopType GetLoopType() const { return loopType_; }
  bool IgnoresTimeScale() const { return ignoreTimeScale_; }
  int CompletedLoops() const { return completedLoops_; }
  bool IsActive() const { return !dead_; }
  bool HasStarted() const { return started_; }
  bool IsPaused() const { return paused_; }

  void Pause() { paused_ = true; }
  void Play() { paused_ = false; }
  // Removes the tween; the completion callback does not run unless `complete` is set.
  void Kill(bool complete = false);
  // Jumps to the end of the last loop (the end value of loop 0 for endless tweens), runs the start
  // callback when it had not started, then the completion callback once, and removes the tween.
  void Complete();

 private:
  friend class TweenManager;
  friend class TweenHandle;
  void Advance(float scaledDt, float unscaledDt);
  void Start();
  void ApplyAt(float fraction, int loop);
  void Finish();

  TweenManager& owner_;
  std::uint64_t serial_;
  float duration_;
  Capture capture_;
  Apply apply_;
  std::string id_;
  const void* target_ = nullptr;
  float delay_ = 0.0f;
  int loops_ = 1;
  LoopType loopType_ = LoopType::Restart;
  Ease ease_ = kDefaultEase;
  std::optional<AnimationCurve> curve_;
  bool ignoreTimeScale_ = false;
  std::function<bool()> alive_;
  Callback onStart_, onUpdate_, onStepComplete_, onComplete_;

  float elapsed_ = 0.0f;  // time since creation until started, then time into the current loop
  int completedLoops_ = 0;
  bool started_ = false;
  bool paused_ = false;
  bool dead_ = false;
};

// A way back to a tween that survives its removal: every call on a removed tween is a no-op.
class TweenHandle {
 public:
  TweenHandle() = default;
  TweenHandle(TweenManager* manager, std::uint64_t serial) : manager_(manager), serial_(serial) {}
  explicit TweenHandle(Tween& tween);
  bool IsActive() const;
  void Kill(bool complete = false) const;
  void Complete() const;
  Tween* Get() const;  // null once removed

 private:
  TweenManager* manager_ = nullptr;
  std::uint64_t serial_ = 0;
};

}  // namespace engine
