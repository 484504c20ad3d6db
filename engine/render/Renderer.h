#pragma once
// Base of the world's drawn stand-ins: shared materials (one per slot) and per-slot property blocks
// that override them for this renderer only (status tints, blinking). Disabling the component hides
// it.
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/render/Material.h"

namespace engine {

class Renderer : public Component {
 public:
  const std::vector<std::shared_ptr<Material>>& sharedMaterials() const { return materials_; }
  void SetSharedMaterials(std::vector<std::shared_ptr<Material>> m) { materials_ = std::move(m); blocks_.resize(materials_.size()); }
  std::shared_ptr<Material> sharedMaterial() const { return materials_.empty() ? nullptr : materials_.front(); }
  void SetSharedMaterial(std::shared_ptr<Material> m) { SetSharedMaterials({std::move(m)}); }
  void SetPropertyBlock(const MaterialPropertyBlock& block, int materialIndex = 0);
  void GetPropertyBlock(MaterialPropertyBlock& block, int materialIndex = 0) const;
  bool HasPropertyBlock(int materialIndex = 0) const;
  // The colour slot `index` shows: the block's "_BaseColor" over the material's, white without either.
  Color EffectiveColor(int materialIndex = 0) const;

 private:
  std::vector<std::shared_ptr<Material>> materials_;
  std::vector<MaterialPropertyBlock> blocks_;
};

}  // namespace engine
