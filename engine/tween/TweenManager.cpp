/*
 * Owns the tweens, advances them once per update and finds them by id, target or serial. Add
 * creates each one and enters it in both the owning list and the serial index, and RemoveDead
 * takes it out of both. Killing and completing only mark tweens dead, so the list shrinks solely
 * in Update, before and after the pass. Queries skip tweens that are dead but not yet removed.
 */
#include "engine/tween/TweenManager.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/core/Engine.h"
#include "engine/core/Time.h"

namespace engine {

TweenManager& TweenManager::Main() {
  static TweenManager instance;
  return instance;
}

void TweenManager::Install() {
  // The flag keeps repeated calls from adding a second hook, which would advance every tween twice
  // per frame.
  static bool installed = false;
  if (installed) return;
  installed = true;
  Engine::Instance().AddAfterUpdateHook([] { Main().Update(Time::deltaTime(), Time::unscaledDeltaTime()); });
}

// Each tween is allocated separately, so its address holds when the list grows; the serial index
// and the returned reference depend on that.
Tween& TweenManager::Add(float duration, Tween::Capture capture, Tween::Apply apply) {
  const std::uint64_t serial = nextSerial_++;
  tweens_.push_back(std::make_unique<Tween>(*this, serial, duration, std::move(capture), std::move(apply)));
  Tween& tween = *tweens_.back();
  bySerial_[serial] = &tween;
  return tween;
}

// With neither capture nor apply there is nothing to write; the tween only passes time and runs
// its callbacks.
Tween& TweenManager::Delay(float duration) { return Add(duration, nullptr, nullptr).SetEase(Ease::Linear); }

// A sine of several half waves under a falling line, 0 at both ends. With vibrato 10 and duration
// 0.5 there are 5 half waves: t = 0.1 gives 0.9, and at t = 0.3 an elasticity of 0.5 gives -0.35.
// Elasticity 0 removes the backward swings.
float TweenManager::PunchWave(float t, float duration, int vibrato, float elasticity) {
  const float swings = std::max(1.0f, static_cast<float>(std::max(vibrato, 1)) * std::max(duration, 0.0f));
  float wave = std::sin(t * swings * std::numbers::pi_v<float>);
  if (wave < 0.0f) wave *= std::clamp(elasticity, 0.0f, 1.0f);
  return wave * (1.0f - t);
}

// A xorshift step; a state of zero would stay zero for ever. The shift and division map a 32-bit
// state to 0 up to, but not including, 1.
float TweenManager::NextRandom() {
  rng_ ^= rng_ << 13;
  rng_ ^= rng_ >> 17;
  rng_ ^= rng_ << 5;
  return static_cast<float>(rng_ >> 8) / static_cast<float>(1u << 24);
}

// Lays out a path of random offsets in the XY plane when called, then moves along it during the
// tween. The path begins and ends at zero offset, so the value returns to where it started.
Tween& TweenManager::Shake(std::function<glm::vec3()> getter, std::function<void(glm::vec3)> setter, float strength,
                           float duration, int vibrato, float randomness, bool fadeOut) {
  // Vibrato is a rate per second: 10 over 0.5 seconds gives 5 offsets, or 7 points with the two
  // zero ends.
  const int segments = std::max(1, static_cast<int>(std::lround(std::max(vibrato, 1) * std::max(duration, 0.0f))));
  auto points = std::make_shared<std::vector<glm::vec3>>();
  points->reserve(static_cast<std::size_t>(segments) + 2);
  points->push_back(glm::vec3(0.0f));
  float angle = NextRandom() * 360.0f;
  for (int i = 0; i < segments; ++i) {
    // With 5 segments the strength falls from 1.0 at the first offset to 0.2 at the last.
    const float fade = fadeOut ? 1.0f - static_cast<float>(i) / static_cast<float>(segments) : 1.0f;
    const float radians = angle * std::numbers::pi_v<float> / 180.0f;
    points->push_back(glm::vec3(std::cos(radians), std::sin(radians), 0.0f) * (strength * fade));
    // Each offset points roughly opposite to the one before, turned by up to randomness degrees
    // either way.
    angle += 180.0f + (NextRandom() * 2.0f - 1.0f) * randomness;
  }
  points->push_back(glm::vec3(0.0f));
  // Shared by the two callbacks: the first fills it when the tween starts playing, the second
  // reads it on each write.
  auto start = std::make_shared<glm::vec3>();
  return Add(duration, [start, getter] { *start = getter(); },
             [start, points, setter](float eased, int) {
               // The clamp matters if the caller later sets an ease that overshoots, which would
               // index outside the path. With 7 points, 0.25 gives 1.5, halfway between points 1
               // and 2.
               const float at = std::clamp(eased, 0.0f, 1.0f) * static_cast<float>(points->size() - 1);
               // At progress 1 this picks the last pair with f = 1, so i + 1 stays inside the
               // list.
               const std::size_t i = std::min(static_cast<std::size_t>(at), points->size() - 2);
               const float f = at - static_cast<float>(i);
               setter(*start + (*points)[i] + ((*points)[i + 1] - (*points)[i]) * f);
             })
      .SetEase(Ease::Linear);
}

int TweenManager::Kill(const std::string& id, bool complete) {
  int count = 0;
  // Indexed, with the size read each time, because a completion callback may add tweens and move
  // the list's storage, which would break iterators. A tween added that way is visited too.
  for (std::size_t i = 0; i < tweens_.size(); ++i) {
    Tween& tween = *tweens_[i];
    if (tween.IsActive() && tween.Id() == id) {
      ++count;
      tween.Kill(complete);
    }
  }
  return count;
}

int TweenManager::KillTarget(const void* target, bool complete) {
  int count = 0;
  for (std::size_t i = 0; i < tweens_.size(); ++i) {
    Tween& tween = *tweens_[i];
    // A null target matches the tweens that were never given one.
    if (tween.IsActive() && tween.Target() == target) {
      ++count;
      tween.Kill(complete);
    }
  }
  return count;
}

void TweenManager::KillAll(bool complete) {
  for (std::size_t i = 0; i < tweens_.size(); ++i) tweens_[i]->Kill(complete);
}

int TweenManager::Complete(const std::string& id) {
  int count = 0;
  for (std::size_t i = 0; i < tweens_.size(); ++i) {
    Tween& tween = *tweens_[i];
    if (tween.IsActive() && tween.Id() == id) {
      ++count;
      tween.Complete();
    }
  }
  return count;
}

bool TweenManager::IsTweening(const std::string& id) const {
  return std::any_of(tweens_.begin(), tweens_.end(), [&](const auto& t) { return t->IsActive() && t->Id() == id; });
}

bool TweenManager::IsTweeningTarget(const void* target) const {
  return std::any_of(tweens_.begin(), tweens_.end(),
                     [&](const auto& t) { return t->IsActive() && t->Target() == target; });
}

// The pointers stay valid only until an Update removes the tweens they refer to.
std::vector<Tween*> TweenManager::Find(const std::string& id) const {
  std::vector<Tween*> found;
  for (const auto& tween : tweens_)
    if (tween->IsActive() && tween->Id() == id) found.push_back(tween.get());
  return found;
}

Tween* TweenManager::FindBySerial(std::uint64_t serial) const {
  auto it = bySerial_.find(serial);
  // A killed tween remains in the index until removal, so its state is checked as well.
  return it != bySerial_.end() && it->second->IsActive() ? it->second : nullptr;
}

std::size_t TweenManager::ActiveCount() const {
  return static_cast<std::size_t>(
      std::count_if(tweens_.begin(), tweens_.end(), [](const auto& t) { return t->IsActive(); }));
}

void TweenManager::Update(float deltaTime, float unscaledDeltaTime) {
  if (updating_) return;  // an Update from inside a tween callback would re-enter the pass
  updating_ = true;
  // Clears tweens killed since the last update before the pass begins.
  RemoveDead();
  // Tweens made by callbacks during this pass wait for the next update.
  const std::size_t count = tweens_.size();
  for (std::size_t i = 0; i < count; ++i) tweens_[i]->Advance(deltaTime, unscaledDeltaTime);
  RemoveDead();
  updating_ = false;
}

void TweenManager::RemoveDead() {
  // The stable partition keeps the survivors in creation order, which is the order they are
  // advanced in. It also leaves the dead ones intact at the end, so their serials can still be
  // read before they are destroyed.
  auto firstDead = std::stable_partition(tweens_.begin(), tweens_.end(), [](const auto& t) { return t->IsActive(); });
  for (auto it = firstDead; it != tweens_.end(); ++it) bySerial_.erase((*it)->Serial());
  tweens_.erase(firstDead, tweens_.end());
}

}  // namespace engine
