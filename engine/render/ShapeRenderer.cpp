/*
 * Uses slot 0's effective colour even when only a property block exists.
 */
#include "engine/render/ShapeRenderer.h"

namespace engine {

Color ShapeRenderer::DrawColor() const {
  if (HasPropertyBlock(0) || sharedMaterial()) return EffectiveColor(0);
  return color_;
}

}  // namespace engine
