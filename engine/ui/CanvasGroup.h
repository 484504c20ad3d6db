#pragma once
// Alpha, interactivity and raycast blocking for a whole subtree. Effects combine down the
// hierarchy: alphas multiply, and one group that is not interactable (or does not block raycasts)
// makes everything below it so.
#include "engine/core/Component.h"

namespace engine {

class CanvasGroup : public Component {
 public:
  float alpha() const { return alpha_; }
  void SetAlpha(float a) { alpha_ = a < 0.0f ? 0.0f : (a > 1.0f ? 1.0f : a); }
  bool interactable() const { return interactable_; }
  void SetInteractable(bool v) { interactable_ = v; }
  bool blocksRaycasts() const { return blocksRaycasts_; }
  void SetBlocksRaycasts(bool v) { blocksRaycasts_ = v; }
  // A group below this one stops looking further up the hierarchy.
  bool ignoreParentGroups() const { return ignoreParentGroups_; }
  void SetIgnoreParentGroups(bool v) { ignoreParentGroups_ = v; }

  // Combined over an object's ancestors (and itself); enabled groups only.
  static float EffectiveAlpha(const Transform* t);
  static bool IsInteractable(const Transform* t);
  static bool BlocksRaycasts(const Transform* t);

 private:
  float alpha_ = 1.0f;
  bool interactable_ = true;
  bool blocksRaycasts_ = true;
  bool ignoreParentGroups_ = false;
};

}  // namespace engine
