/*
 * Keeps a source's play state and clock, and drives a mixer channel from them. Play, or Advance
 * once a delay runs out, starts the channel; Advance then moves the clock and ends or wraps the
 * clip. The clock never reads the mixer, so a source without a channel (channel_ is -1) runs
 * through the same states in silence.
 */
#include "engine/audio/AudioSource.h"

#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace engine {

// Copies the settings only. State, clock and channel keep their defaults, so the copy starts idle
// and cannot halt the original's channel.
AudioSource::AudioSource(const AudioSource& o)
    : Component(o), clip_(o.clip_), mute_(o.mute_), pitch_(o.pitch_), loop_(o.loop_), volume_(o.volume_),
      spatialBlend_(o.spatialBlend_), minDistance_(o.minDistance_), maxDistance_(o.maxDistance_), rolloff_(o.rolloff_),
      doppler_(o.doppler_), spread_(o.spread_), playOnAwake_(o.playOnAwake_) {}

AudioSource::~AudioSource() { HaltChannel(); }

void AudioSource::SetClip(std::shared_ptr<AudioClip> clip) {
  if (clip == clip_) return;
  // Must come before the clip is replaced: HaltChannel recognizes its channel by the old clip's
  // chunk.
  Stop();
  clip_ = std::move(clip);
}

void AudioSource::Play() { PlayDelayed(0.0f); }

void AudioSource::PlayDelayed(float seconds) {
  HaltChannel();
  time_ = 0.0f;
  if (!clip_) {
    state_ = State::Idle;
    return;
  }
  delay_ = seconds > 0.0f ? seconds : 0.0f;
  state_ = State::Delayed;
  if (delay_ <= 0.0f) {
    state_ = State::Playing;
    StartChannel();
  }
}

void AudioSource::Stop() {
  HaltChannel();
  state_ = State::Idle;
  time_ = 0.0f;
  delay_ = 0.0f;
}

void AudioSource::SetMute(bool mute) {
  mute_ = mute;
  ApplyVolume();
}

void AudioSource::SetVolume(float v) {
  volume_ = std::clamp(v, 0.0f, 1.0f);
  ApplyVolume();
}

void AudioSource::SetPitch(float pitch) {
  const bool wasHeld = pitch_ <= 0.0f;
  pitch_ = pitch;
  const bool held = pitch_ <= 0.0f;
  // Only crossing between held and running touches the mixer: 1 to 0 pauses, 1 to 2 does nothing.
  // Negative pitches hold as well.
  if (channel_ < 0 || wasHeld == held) return;
  if (held) Mix_Pause(channel_);
  else Mix_Resume(channel_);
}

float AudioSource::EffectiveVolume() const {
  if (mute_) return 0.0f;
  float v = volume_;
  if (spatialBlend_ > 0.0f) {
    const AudioListener* listener = AudioListener::main();
    if (listener && transform()) {
      const float d = glm::length(transform()->position() - listener->transform()->position());
      float factor = 1.0f;
      // With minimum 2, maximum 10 and distance 4, linear gives 6/8 = 0.75 and the other mode 2/4
      // = 0.5. Testing the maximum first means the linear division is reached only when maximum
      // exceeds minimum.
      if (rolloff_ == AudioRolloffMode::Linear) {
        if (d >= maxDistance_) factor = 0.0f;
        else if (d > minDistance_) factor = (maxDistance_ - d) / (maxDistance_ - minDistance_);
      } else if (d > minDistance_) {
        factor = d >= maxDistance_ ? 0.0f : minDistance_ / d;
      }
      // The blend mixes unattenuated and attenuated loudness: blend 0.5 with factor 0.75 scales
      // the volume by 0.875.
      v *= 1.0f - spatialBlend_ + spatialBlend_ * factor;
    }
  }
  return v;
}

void AudioSource::ApplyVolume() {
  if (channel_ >= 0) Mix_Volume(channel_, static_cast<int>(std::lround(EffectiveVolume() * MIX_MAX_VOLUME)));
}

void AudioSource::StartChannel() {
  Mix_Chunk* chunk = clip_ ? clip_->Chunk() : nullptr;
  // With no chunk or no free channel the source still counts as playing and its clock runs on.
  if (!chunk) return;
  channel_ = Mix_PlayChannel(-1, chunk, loop_ ? -1 : 0);
  if (channel_ < 0) return;
  ApplyVolume();
  if (pitch_ <= 0.0f) Mix_Pause(channel_);
}

void AudioSource::HaltChannel() {
  if (channel_ < 0) return;
  // The channel may have been handed to another source since our clip ended.
  if (AudioSystem::Main().IsOpen() && clip_ && Mix_GetChunk(channel_) == clip_->Chunk()) Mix_HaltChannel(channel_);
  channel_ = -1;
}

void AudioSource::Advance(float dt) {
  if (state_ == State::Idle || pitch_ <= 0.0f || dt <= 0.0f) return;
  if (state_ == State::Delayed) {
    delay_ -= dt;
    if (delay_ > 0.0f) return;
    // Time beyond the delay counts towards the clip: 0.1 left and a step of 0.25 puts the clock at
    // 0.15.
    dt = -delay_;
    delay_ = 0.0f;
    state_ = State::Playing;
    StartChannel();
  }
  time_ += dt;
  const float length = clip_ ? clip_->length() : 0.0f;
  if (time_ >= length) {
    // The length test keeps fmod from dividing by zero; an empty looping clip goes idle instead.
    if (loop_ && length > 0.0f) {
      time_ = std::fmod(time_, length);
    } else {
      channel_ = -1;  // the mixer lets the channel go by itself
      state_ = State::Idle;
      time_ = 0.0f;
    }
  }
  // Source or listener may have moved, so the distance fade is worked out again on each advance.
  if (spatialBlend_ > 0.0f) ApplyVolume();
}

void AudioSource::OnEnable() {
  if (playOnAwake_) Play();
}

void AudioSource::OnDisable() { Stop(); }

void AudioSource::Update() { Advance(Time::unscaledDeltaTime()); }

}  // namespace engine
