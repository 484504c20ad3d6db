/*
 * Runs one tween through its life: wait for the delay, capture the start value, write eased values
 * loop by loop, then finish. Advance drives this from the manager's update, and Complete jumps to
 * the end. Both can call Start, and completion goes through Finish. Ending a tween only sets
 * dead_, and the object stays until the manager removes it, so callbacks may kill the tween that
 * is calling them. That is why dead_ is tested again after callbacks.
 */
#include "engine/tween/Tween.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

#include "engine/tween/TweenManager.h"

namespace engine {

Tween::Tween(TweenManager& owner, std::uint64_t serial, float duration, Capture capture, Apply apply)
    : owner_(owner), serial_(serial), duration_(duration > 0.0f ? duration : 0.0f),
      capture_(std::move(capture)), apply_(std::move(apply)) {}

Tween& Tween::SetId(std::string id) { id_ = std::move(id); return *this; }
Tween& Tween::SetTarget(const void* target) { target_ = target; return *this; }
Tween& Tween::SetDelay(float seconds) { delay_ = seconds > 0.0f ? seconds : 0.0f; return *this; }
Tween& Tween::SetLoops(int loops, LoopType type) {
  // Any negative count is stored as -1, so endless loops are recognised by loops_ > 0 being false.
  loops_ = loops == 0 ? 1 : (loops < 0 ? -1 : loops);
  loopType_ = type;
  return *this;
}
// A curve takes precedence over ease_ in ApplyAt, so it must be dropped for the named ease to take
// effect.
Tween& Tween::SetEase(Ease ease) { ease_ = ease; curve_.reset(); return *this; }
Tween& Tween::SetEase(const AnimationCurve& curve) { curve_ = curve; return *this; }
Tween& Tween::SetUpdate(bool ignoreTimeScale) { ignoreTimeScale_ = ignoreTimeScale; return *this; }
Tween& Tween::SetLink(std::function<bool()> alive) { alive_ = std::move(alive); return *this; }
Tween& Tween::OnStart(Callback callback) { onStart_ = std::move(callback); return *this; }
Tween& Tween::OnUpdate(Callback callback) { onUpdate_ = std::move(callback); return *this; }
Tween& Tween::OnStepComplete(Callback callback) { onStepComplete_ = std::move(callback); return *this; }
Tween& Tween::OnComplete(Callback callback) { onComplete_ = std::move(callback); return *this; }

void Tween::Kill(bool complete) {
  if (dead_) return;
  if (complete) {
    Complete();
    return;
  }
  dead_ = true;
}

void Tween::Start() {
  // Set before the callbacks, so a Complete called from onStart_ does not start the tween a second
  // time.
  started_ = true;
  if (capture_) capture_();
  if (onStart_) {
    auto callback = onStart_;  // the callback may replace or kill this tween
    callback();
  }
}

void Tween::ApplyAt(float fraction, int loop) {
  // Odd loops run backwards, and the flip comes before easing: in loop 1 a fraction of 0.25 is
  // eased as 0.75.
  if (loopType_ == LoopType::Yoyo && loop % 2 == 1) fraction = 1.0f - fraction;
  const float eased = curve_ ? curve_->Evaluate(fraction) : EaseValue(ease_, fraction);
  if (apply_) apply_(eased, loopType_ == LoopType::Incremental ? loop : 0);
}

void Tween::Finish() {
  // Marked dead before the callback runs, so a Kill or Complete from inside it returns at once and
  // completion is reported only once.
  dead_ = true;
  if (onComplete_) {
    auto callback = std::move(onComplete_);
    onComplete_ = nullptr;
    callback();
  }
}

void Tween::Complete() {
  if (dead_) return;
  if (alive_ && !alive_()) {  // the linked owner is gone: killed without writing or completing
    dead_ = true;
    return;
  }
  if (!started_) {
    Start();
    if (dead_) return;
  }
  // Loops count from 0. A Yoyo tween of 2 loops ends in loop 1, which ApplyAt flips, so it
  // finishes at its start value.
  const int last = loops_ > 0 ? loops_ - 1 : 0;
  completedLoops_ = loops_ > 0 ? loops_ : completedLoops_;
  ApplyAt(1.0f, last);
  Finish();
}

void Tween::Advance(float scaledDt, float unscaledDt) {
  if (dead_ || paused_) return;
  if (alive_ && !alive_()) {
    dead_ = true;
    return;
  }
  const float dt = ignoreTimeScale_ ? unscaledDt : scaledDt;
  elapsed_ += dt > 0.0f ? dt : 0.0f;
  if (!started_) {
    if (elapsed_ < delay_) return;
    // Time beyond the delay is carried into the first loop, so a long frame does not push the
    // tween late.
    elapsed_ -= delay_;
    Start();
    if (dead_) return;
  }
  if (duration_ <= 0.0f) {
    Complete();
    return;
  }
  if (elapsed_ >= duration_) {
    // Counted in float first: a long frame over a very short tween holds more loops than an int.
    const float loopsPassed = std::floor(elapsed_ / duration_);
    if (loops_ > 0 && loopsPassed >= static_cast<float>(loops_ - completedLoops_)) {
      Complete();
      return;
    }
    // The limits keep the cast in range and stop completedLoops_ from overflowing in endless
    // tweens.
    const int steps = static_cast<int>(std::min<std::int64_t>(static_cast<std::int64_t>(std::min(loopsPassed, 1e9f)),
                                                              std::numeric_limits<int>::max() - completedLoops_));
    completedLoops_ += steps;
    elapsed_ -= static_cast<float>(steps) * duration_;
    if (elapsed_ >= duration_) elapsed_ = 0.0f;  // rounding at a loop boundary
    // Runs once per update even if several loops passed; the final loop goes through Complete and
    // does not get here.
    if (onStepComplete_) {
      auto callback = onStepComplete_;
      callback();
      if (dead_) return;
    }
  }
  ApplyAt(elapsed_ / duration_, completedLoops_);
  if (onUpdate_) {
    auto callback = onUpdate_;
    callback();
  }
}

TweenHandle::TweenHandle(Tween& tween) : manager_(&tween.owner_), serial_(tween.Serial()) {}

// Looks the tween up by serial on each call instead of keeping a pointer to it. The manager itself
// is held by plain pointer and must outlive the handle.
Tween* TweenHandle::Get() const { return manager_ ? manager_->FindBySerial(serial_) : nullptr; }
bool TweenHandle::IsActive() const { return Get() != nullptr; }
void TweenHandle::Kill(bool complete) const {
  if (Tween* tween = Get()) tween->Kill(complete);
}
void TweenHandle::Complete() const {
  if (Tween* tween = Get()) tween->Complete();
}

}  // namespace engine
