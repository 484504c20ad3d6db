/*
 * Searches the clips in order; the pointer returned lives no longer than the controller.
 */
#include "engine/render/AnimatorController.h"

namespace engine {

const AnimatorController::Clip* AnimatorController::FindClip(std::string_view clipName) const {
  for (const Clip& clip : clips_)
    if (clip.name == clipName) return &clip;
  return nullptr;
}

}  // namespace engine
