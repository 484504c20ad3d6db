#pragma once
// A particle effect stand-in: a burst drawn as a shape (a disc by default) that grows and fades over
// the particles' lifetime, repeated while the effect loops. It keeps the state the game asks about: playing,
// emitting, alive (emitting, or particles emitted last still within their lifetime), and runs on
// scaled time. Emission starts `startDelay` seconds after Play; the duration counts from there.
#include "engine/core/Component.h"
#include "engine/text/Color.h"

namespace engine {

// How the renderer draws an effect's particles, seen from above: a disc, an expanding ring (blasts),
// sparks flying outward (hits), a square, a diamond or a cross; each grows from 30 % to its full size
// and fades over the particles' lifetime.
enum class ParticleShape { Disc, Ring, Sparks, Square, Diamond, Cross };

class ParticleSystem : public Component {
 public:
  void Play();
  // Stops emitting; particles already out fade on unless `clear`.
  void Stop(bool clear = false);
  void Pause() { paused_ = true; }
  void Clear() { particlesAge_ = -1.0f; }
  bool isPlaying() const { return playing_ && !paused_; }
  bool isPaused() const { return paused_; }
  bool isEmitting() const { return playing_ && !paused_ && emitting_; }
  bool IsAlive() const;

  float duration() const { return duration_; }
  void SetDuration(float d) { duration_ = d > 0.05f ? d : 0.05f; }
  bool loop() const { return loop_; }
  void SetLoop(bool v) { loop_ = v; }
  float startDelay() const { return startDelay_; }
  void SetStartDelay(float v) { startDelay_ = v > 0.0f ? v : 0.0f; }
  float startLifetime() const { return lifetime_; }
  void SetStartLifetime(float v) { lifetime_ = v > 0.0f ? v : 0.0f; }
  float startSize() const { return startSize_; }
  void SetStartSize(float v) { startSize_ = v; }
  Color startColor() const { return color_; }
  void SetStartColor(const Color& c) { color_ = c; }
  ParticleShape shape() const { return shape_; }
  void SetShape(ParticleShape s) { shape_ = s; }
  float simulationSpeed() const { return speed_; }
  void SetSimulationSpeed(float s) { speed_ = s; }
  bool playOnAwake() const { return playOnAwake_; }
  void SetPlayOnAwake(bool v) { playOnAwake_ = v; }
  float time() const { return time_; }

  // Drawing: 0..1 progress of the newest particles, or negative when none show.
  float ParticleProgress() const;

  void Advance(float dt);
  void OnEnable() override;
  void Update() override;

 private:
  float duration_ = 1.0f;
  bool loop_ = false;
  float lifetime_ = 0.5f;
  float startSize_ = 1.0f;
  Color color_ = Colors::White;
  ParticleShape shape_ = ParticleShape::Disc;
  float speed_ = 1.0f;
  bool playOnAwake_ = false;
  bool playing_ = false;
  bool paused_ = false;
  bool emitting_ = false;
  float time_ = 0.0f;
  float startDelay_ = 0.0f;
  float delayLeft_ = 0.0f;  // of the running Play, before the first particles leave
  float particlesAge_ = -1.0f;  // age of the newest burst, -1 when none
};

}  // namespace engine
