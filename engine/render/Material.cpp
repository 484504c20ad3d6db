/*
 * Looks properties up by name: a material answers 0 or white for an unset one, while a property
 * block answers nullopt, so a caller can tell unset from set and fall back to the material.
 */
#include "engine/render/Material.h"

namespace engine {

float Material::GetFloat(const std::string& p) const {
  auto it = floats_.find(p);
  return it == floats_.end() ? 0.0f : it->second;
}

Color Material::GetColor(const std::string& p) const {
  auto it = colors_.find(p);
  return it == colors_.end() ? Colors::White : it->second;
}

std::optional<float> MaterialPropertyBlock::GetFloat(const std::string& p) const {
  auto it = floats_.find(p);
  if (it == floats_.end()) return std::nullopt;
  return it->second;
}

std::optional<Color> MaterialPropertyBlock::GetColor(const std::string& p) const {
  auto it = colors_.find(p);
  if (it == colors_.end()) return std::nullopt;
  return it->second;
}

}  // namespace engine
