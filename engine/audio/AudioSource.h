#pragma once
// Plays one clip at a time. Play restarts from the beginning (after a delay with PlayDelayed);
// isPlaying holds from Play until Stop or the end of a clip that does not loop, also while waiting
// out the delay or held at pitch 0. Pitch works as pause (0) and resume (any other value); the clip
// always plays at its own speed. Positional sources (spatial blend 1) fade linearly from full volume
// at the minimum distance to silence at the maximum distance from the listener.
//
// Timing runs on unscaled frame time from the component's Update, so tests drive it exactly; the
// mixer, when a device is open, only follows this state.
#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"

namespace engine {

enum class AudioRolloffMode { Logarithmic, Linear };

class AudioSource : public Component {
 public:
  AudioSource() = default;
  AudioSource(const AudioSource& other);
  ~AudioSource() override;

  const std::shared_ptr<AudioClip>& clip() const { return clip_; }
  void SetClip(std::shared_ptr<AudioClip> clip);

  void Play();
  void PlayDelayed(float seconds);
  void Stop();
  bool isPlaying() const { return state_ != State::Idle; }
  bool isWaiting() const { return state_ == State::Delayed; }
  float time() const { return time_; }

  bool mute() const { return mute_; }
  void SetMute(bool mute);
  float pitch() const { return pitch_; }
  void SetPitch(float pitch);
  bool loop() const { return loop_; }
  void SetLoop(bool loop) { loop_ = loop; }
  float volume() const { return volume_; }
  void SetVolume(float v);
  float spatialBlend() const { return spatialBlend_; }
  void SetSpatialBlend(float b) { spatialBlend_ = b < 0 ? 0 : (b > 1 ? 1 : b); }
  float minDistance() const { return minDistance_; }
  void SetMinDistance(float d) { minDistance_ = d; }
  float maxDistance() const { return maxDistance_; }
  void SetMaxDistance(float d) { maxDistance_ = d; }
  AudioRolloffMode rolloffMode() const { return rolloff_; }
  void SetRolloffMode(AudioRolloffMode m) { rolloff_ = m; }
  float dopplerLevel() const { return doppler_; }
  void SetDopplerLevel(float d) { doppler_ = d; }
  float spread() const { return spread_; }
  void SetSpread(float s) { spread_ = s; }
  bool playOnAwake() const { return playOnAwake_; }
  void SetPlayOnAwake(bool v) { playOnAwake_ = v; }

  // The loudness the mixer gets: volume, mute and the distance to the listener.
  float EffectiveVolume() const;
  // Moves the source's clock (Update calls it with the unscaled frame time).
  void Advance(float unscaledDt);

  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  enum class State { Idle, Delayed, Playing };
  void StartChannel();
  void HaltChannel();
  void ApplyVolume();

  std::shared_ptr<AudioClip> clip_;
  State state_ = State::Idle;
  float delay_ = 0.0f;
  float time_ = 0.0f;
  int channel_ = -1;
  bool mute_ = false;
  float pitch_ = 1.0f;
  bool loop_ = false;
  float volume_ = 1.0f;
  float spatialBlend_ = 0.0f;
  float minDistance_ = 1.0f;
  float maxDistance_ = 500.0f;
  AudioRolloffMode rolloff_ = AudioRolloffMode::Logarithmic;
  float doppler_ = 1.0f;
  float spread_ = 0.0f;
  bool playOnAwake_ = false;
};

}  // namespace engine
