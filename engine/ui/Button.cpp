/*
 * Marks a click used, then runs the callbacks only if the button is interactable.
 */
#include "engine/ui/Button.h"

namespace engine {

void Button::OnPointerClick(PointerEventData& e) {
  e.Use();
  Press();
}

void Button::Press() {
  if (IsInteractable()) onClick_.Invoke();
}

}  // namespace engine
