#pragma once
// Base of the world's drawn stand-ins: shared materials (one per slot) and per-slot property blocks
// that override them for this renderer only (status tints, blinking). Disabling the component hides
// it. The sorting order comes first in the drawing order, then the material's render queue.
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/render/Material.h"

namespace engine {

class Renderer : public Component {
 public:
  Renderer() = default;
  // A copy shares the materials; it makes its own first-slot copy again on its first `material()`.
  Renderer(const Renderer& other);

  const std::vector<std::shared_ptr<Material>>& sharedMaterials() const { return materials_; }
  void SetSharedMaterials(std::vector<std::shared_ptr<Material>> m) {
    materials_ = std::move(m);
    blocks_.resize(materials_.size());
    ownsFirstMaterial_ = false;
  }
  std::shared_ptr<Material> sharedMaterial() const { return materials_.empty() ? nullptr : materials_.front(); }
  void SetSharedMaterial(std::shared_ptr<Material> m) { SetSharedMaterials({std::move(m)}); }
  // The first slot's material as this renderer's own: on first use a copy of the shared one takes its
  // place, so changing it leaves the other renderers of the shared material as they were. Null
  // without a material.
  Material* material();
  int sortingOrder() const { return sortingOrder_; }
  void SetSortingOrder(int o) { sortingOrder_ = o; }
  // The first slot's render queue, or the geometry queue without a material.
  int RenderQueue() const;
  void SetPropertyBlock(const MaterialPropertyBlock& block, int materialIndex = 0);
  void GetPropertyBlock(MaterialPropertyBlock& block, int materialIndex = 0) const;
  bool HasPropertyBlock(int materialIndex = 0) const;
  // The colour slot `index` shows: the block's "_BaseColor" over the material's, white without either.
  Color EffectiveColor(int materialIndex = 0) const;

 private:
  std::vector<std::shared_ptr<Material>> materials_;
  std::vector<MaterialPropertyBlock> blocks_;
  int sortingOrder_ = 0;
  bool ownsFirstMaterial_ = false;
};

}  // namespace engine
