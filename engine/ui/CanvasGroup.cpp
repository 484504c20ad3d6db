/*
 * Combines group settings by walking from a transform up to the root, skipping disabled groups.
 * With no groups, or a null transform, the results are 1 and true.
 */
#include "engine/ui/CanvasGroup.h"

#include "engine/core/Transform.h"

namespace engine {

float CanvasGroup::EffectiveAlpha(const Transform* t) {
  float alpha = 1.0f;
  for (; t; t = t->parent()) {
    if (auto* g = t->GetComponent<CanvasGroup>(); g && g->enabled()) {
      alpha *= g->alpha();
      // Checked after multiplying, so the group's own alpha still counts; without this stop, 0.5
      // under 0.5 gives 0.25.
      if (g->ignoreParentGroups()) break;
    }
  }
  return alpha;
}

bool CanvasGroup::IsInteractable(const Transform* t) {
  for (; t; t = t->parent()) {
    if (auto* g = t->GetComponent<CanvasGroup>(); g && g->enabled()) {
      if (!g->interactable()) return false;
      if (g->ignoreParentGroups()) break;
    }
  }
  return true;
}

bool CanvasGroup::BlocksRaycasts(const Transform* t) {
  for (; t; t = t->parent()) {
    if (auto* g = t->GetComponent<CanvasGroup>(); g && g->enabled()) {
      if (!g->blocksRaycasts()) return false;
      if (g->ignoreParentGroups()) break;
    }
  }
  return true;
}

}  // namespace engine
