/*
 * Lets a control act only when its own flag, its component state and its canvas groups all agree.
 */
#include "engine/ui/Selectable.h"

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"

namespace engine {

bool Selectable::IsInteractable() const {
  return interactable_ && isActiveAndEnabled() && CanvasGroup::IsInteractable(transform());
}

void Selectable::OnCloned(const CloneMap& map) { targetGraphic_ = map.Map(targetGraphic_); }

}  // namespace engine
