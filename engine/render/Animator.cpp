/*
 * Tracks, per layer, the state last started and how far it has run in units of its own length.
 * Both CrossFade and Play end in Enter, which rewrites the layer's record, and Update then
 * advances each layer entered so far. Names are remembered by hash, so a later start by hash can
 * still find its clip's length.
 */
#include "engine/render/Animator.h"

#include "engine/core/Time.h"

namespace engine {

int Animator::StringToHash(const std::string& name) {
  // FNV-1a, folded into a non-negative int: stable across runs and platforms.
  std::uint32_t h = 2166136261u;
  for (unsigned char c : name) {
    h ^= c;
    h *= 16777619u;
  }
  return static_cast<int>(h & 0x7FFFFFFFu);
}

void Animator::Enter(int hash, const std::string& name, float fade, float normalizedTime, int layer) {
  LayerState& s = layers_[layer];
  s.stateHash = hash;
  // A hash never seen with its name leaves the name empty; count is asked first so that the lookup
  // adds no entry.
  s.stateName = name.empty() ? (names_.count(hash) ? names_[hash] : std::string()) : name;
  s.fadeDuration = fade;
  s.normalizedTime = normalizedTime;
  ++s.plays;
}

void Animator::CrossFade(const std::string& stateName, float duration, int layer) {
  const int hash = StringToHash(stateName);
  names_[hash] = stateName;
  Enter(hash, stateName, duration, 0.0f, layer);
}

void Animator::CrossFade(int stateHash, float duration, int layer) { Enter(stateHash, "", duration, 0.0f, layer); }

void Animator::Play(const std::string& stateName, int layer, float normalizedTime) {
  const int hash = StringToHash(stateName);
  names_[hash] = stateName;
  Enter(hash, stateName, 0.0f, normalizedTime, layer);
}

void Animator::Play(int stateHash, int layer, float normalizedTime) { Enter(stateHash, "", 0.0f, normalizedTime, layer); }

void Animator::SetStateLength(const std::string& stateName, float seconds) {
  // Zero or negative lengths become 1 s, which keeps the division in Update valid.
  lengths_[StringToHash(stateName)] = seconds > 0.0f ? seconds : 1.0f;
}

const Animator::LayerState& Animator::GetLayer(int layer) const {
  // Reading a layer never entered yields this shared default instead of creating one.
  static const LayerState none;
  auto it = layers_.find(layer);
  return it == layers_.end() ? none : it->second;
}

float Animator::StateLength(const LayerState& state) const {
  auto len = lengths_.find(state.stateHash);
  if (len != lengths_.end()) return len->second;
  if (controller_)
    if (const AnimatorController::Clip* clip = controller_->FindClip(state.stateName))
      if (clip->length > 0.0f) return clip->length;
  return 1.0f;
}

void Animator::Update() {
  const float dt = Time::deltaTime() * speed_;
  // A step of 0.5 s in a 2 s state adds 0.25; the sum is not wrapped at 1.
  for (auto& [layer, s] : layers_) s.normalizedTime += dt / StateLength(s);
}

}  // namespace engine
