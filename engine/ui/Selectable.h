#pragma once
// Base of controls that can be switched off: a control acts only while it is interactable, active
// and enabled, and no canvas group above it says otherwise.
#include "engine/core/Component.h"

namespace engine {

class Graphic;

class Selectable : public Component {
 public:
  bool interactable() const { return interactable_; }
  void SetInteractable(bool v) { interactable_ = v; }
  Graphic* targetGraphic() const { return targetGraphic_; }
  void SetTargetGraphic(Graphic* g) { targetGraphic_ = g; }
  bool IsInteractable() const;
  void OnCloned(const CloneMap& map) override;

 private:
  bool interactable_ = true;
  Graphic* targetGraphic_ = nullptr;
};

}  // namespace engine
