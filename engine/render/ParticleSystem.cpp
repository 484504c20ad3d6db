#include "engine/render/ParticleSystem.h"

#include <cmath>

#include "engine/core/Time.h"

namespace engine {

void ParticleSystem::Play() {
  playing_ = true;
  paused_ = false;
  emitting_ = true;
  time_ = 0.0f;
  delayLeft_ = startDelay_;
  particlesAge_ = delayLeft_ > 0.0f ? -1.0f : 0.0f;
}

void ParticleSystem::Stop(bool clear) {
  if (isEmitting() && delayLeft_ <= 0.0f) particlesAge_ = 0.0f;  // the last particles were emitted just now
  delayLeft_ = 0.0f;
  playing_ = false;
  paused_ = false;
  emitting_ = false;
  if (clear) particlesAge_ = -1.0f;
}

bool ParticleSystem::IsAlive() const {
  return isEmitting() || (particlesAge_ >= 0.0f && particlesAge_ < lifetime_);
}

float ParticleSystem::ParticleProgress() const {
  if (particlesAge_ < 0.0f || lifetime_ <= 0.0f || particlesAge_ >= lifetime_) return -1.0f;
  return particlesAge_ / lifetime_;
}

void ParticleSystem::Advance(float dt) {
  if (paused_ || dt <= 0.0f) return;
  dt *= speed_;
  if (particlesAge_ >= 0.0f) particlesAge_ += dt;
  if (!emitting_) return;
  if (delayLeft_ > 0.0f) {
    if (dt < delayLeft_) {
      delayLeft_ -= dt;
      return;
    }
    dt -= delayLeft_;
    delayLeft_ = 0.0f;
    particlesAge_ = dt;  // the first particles leave as the delay runs out
  }
  time_ += dt;
  if (time_ >= duration_) {
    if (loop_) {
      time_ = std::fmod(time_, duration_);
      particlesAge_ = time_;  // a new burst each loop
    } else {
      particlesAge_ = time_ - duration_;  // the last particles left at the end of the emission
      emitting_ = false;
      playing_ = false;
    }
  }
}

void ParticleSystem::OnEnable() {
  if (playOnAwake_) Play();
}

void ParticleSystem::Update() { Advance(Time::deltaTime()); }

}  // namespace engine
