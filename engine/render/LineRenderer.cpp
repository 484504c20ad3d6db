/*
 * Point access is bounds-checked: a write outside the list is dropped, and such a read gives the
 * origin.
 */
#include "engine/render/LineRenderer.h"

namespace engine {

void LineRenderer::SetPosition(int i, const glm::vec3& p) {
  if (i >= 0 && i < positionCount()) positions_[static_cast<std::size_t>(i)] = p;
}

glm::vec3 LineRenderer::GetPosition(int i) const {
  return i >= 0 && i < positionCount() ? positions_[static_cast<std::size_t>(i)] : glm::vec3(0.0f);
}

}  // namespace engine
