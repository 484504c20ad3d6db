/*
 * Resolves what a material slot shows from two lists with the same indices, materials and override
 * blocks, and swaps in a private copy of the first material when a caller wants to change it.
 * Indices out of range are tolerated: reads give defaults and a negative write is ignored.
 */
#include "engine/render/Renderer.h"

namespace engine {

Renderer::Renderer(const Renderer& other)
    : Component(other), materials_(other.materials_), blocks_(other.blocks_), sortingOrder_(other.sortingOrder_) {}

Material* Renderer::material() {
  if (materials_.empty() || !materials_.front()) return nullptr;
  if (!ownsFirstMaterial_) {
    materials_.front() = std::make_shared<Material>(*materials_.front());
    ownsFirstMaterial_ = true;
  }
  return materials_.front().get();
}

int Renderer::RenderQueue() const {
  const std::shared_ptr<Material> m = sharedMaterial();
  return m ? m->renderQueue() : Material::GeometryQueue;
}

void Renderer::SetPropertyBlock(const MaterialPropertyBlock& block, int i) {
  if (i < 0) return;
  // The list grows to reach the slot: index 2 on an empty list makes three blocks, the first two
  // empty.
  if (static_cast<std::size_t>(i) >= blocks_.size()) blocks_.resize(static_cast<std::size_t>(i) + 1);
  blocks_[static_cast<std::size_t>(i)] = block;
}

void Renderer::GetPropertyBlock(MaterialPropertyBlock& block, int i) const {
  block = (i >= 0 && static_cast<std::size_t>(i) < blocks_.size()) ? blocks_[static_cast<std::size_t>(i)] : MaterialPropertyBlock{};
}

bool Renderer::HasPropertyBlock(int i) const {
  return i >= 0 && static_cast<std::size_t>(i) < blocks_.size() && !blocks_[static_cast<std::size_t>(i)].isEmpty();
}

Color Renderer::EffectiveColor(int i) const {
  // A block that sets only other properties falls through to the material's colour.
  if (HasPropertyBlock(i))
    if (auto c = blocks_[static_cast<std::size_t>(i)].GetColor("_BaseColor")) return *c;
  if (i >= 0 && static_cast<std::size_t>(i) < materials_.size() && materials_[static_cast<std::size_t>(i)])
    return materials_[static_cast<std::size_t>(i)]->GetColor("_BaseColor");
  return Colors::White;
}

}  // namespace engine
