#pragma once
// An animator stand-in: it keeps the state each layer is in (by name hash), cross-fades and plays
// on request, and advances the normalised time with its speed on scaled time. Nothing is drawn.
// A state lasts as long as SetStateLength says, else as the controller's clip of its name, else 1 s.
#include <map>
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/render/AnimatorController.h"

namespace engine {

class Animator : public Component {
 public:
  struct LayerState {
    int stateHash = 0;
    std::string stateName;
    float normalizedTime = 0.0f;
    float fadeDuration = 0.0f;
    int plays = 0;  // how often a state was started on this layer
  };

  static int StringToHash(const std::string& name);

  void CrossFade(const std::string& stateName, float duration, int layer = 0);
  void CrossFade(int stateHash, float duration, int layer = 0);
  void CrossFadeInFixedTime(const std::string& stateName, float duration, int layer = 0) { CrossFade(stateName, duration, layer); }
  void Play(const std::string& stateName, int layer = 0, float normalizedTime = 0.0f);
  void Play(int stateHash, int layer = 0, float normalizedTime = 0.0f);
  float speed() const { return speed_; }
  void SetSpeed(float s) { speed_ = s; }
  // Length of every state, seconds, for the normalised time (1 s unless set).
  void SetStateLength(const std::string& stateName, float seconds);
  // Null until one is installed.
  const std::shared_ptr<AnimatorController>& runtimeAnimatorController() const { return controller_; }
  void SetRuntimeAnimatorController(std::shared_ptr<AnimatorController> c) { controller_ = std::move(c); }

  const LayerState& GetLayer(int layer) const;
  bool IsInState(const std::string& stateName, int layer = 0) const { return GetLayer(layer).stateHash == StringToHash(stateName); }
  void Update() override;

 private:
  void Enter(int hash, const std::string& name, float fade, float normalizedTime, int layer);
  float StateLength(const LayerState& state) const;
  float speed_ = 1.0f;
  std::shared_ptr<AnimatorController> controller_;
  std::map<int, LayerState> layers_;
  std::map<int, std::string> names_;
  std::map<int, float> lengths_;
};

}  // namespace engine
