#pragma once
// A sprite in the rectangle: stretched (Simple), nine-sliced (Sliced: corners keep their size), or
// partly shown (Filled: horizontal, vertical or radial by the fill amount). Without a sprite it is
// a plain quad of its colour.
#include <memory>

#include "engine/ui/Graphic.h"
#include "engine/ui/Sprite.h"

namespace engine {

class Image : public Graphic {
 public:
  enum class Type { Simple, Sliced, Tiled, Filled };
  enum class FillMethod { Horizontal, Vertical, Radial90, Radial180, Radial360 };
  // Horizontal: 0 left, 1 right. Vertical: 0 bottom, 1 top. Radial360: 0 bottom, 1 right, 2 top, 3 left.
  using FillOrigin = int;

  Image() = default;
  Image(const Image&) = default;

  const std::shared_ptr<Sprite>& sprite() const { return sprite_; }
  void SetSprite(std::shared_ptr<Sprite> sprite);
  std::shared_ptr<Sprite> overrideSprite() const { return overrideSprite_ ? overrideSprite_ : sprite_; }
  void SetOverrideSprite(std::shared_ptr<Sprite> sprite);
  Type type() const { return type_; }
  void SetType(Type t) { type_ = t; SetVerticesDirty(); }
  FillMethod fillMethod() const { return fillMethod_; }
  void SetFillMethod(FillMethod m) { fillMethod_ = m; SetVerticesDirty(); }
  int fillOrigin() const { return fillOrigin_; }
  void SetFillOrigin(int o) { fillOrigin_ = o; SetVerticesDirty(); }
  float fillAmount() const { return fillAmount_; }
  void SetFillAmount(float amount);  // clamped to 0..1
  bool fillClockwise() const { return fillClockwise_; }
  void SetFillClockwise(bool v) { fillClockwise_ = v; SetVerticesDirty(); }
  bool fillCenter() const { return fillCenter_; }
  void SetFillCenter(bool v) { fillCenter_ = v; SetVerticesDirty(); }
  bool preserveAspect() const { return preserveAspect_; }
  void SetPreserveAspect(bool v) { preserveAspect_ = v; SetVerticesDirty(); }
  float pixelsPerUnitMultiplier() const { return ppuMultiplier_; }
  void SetPixelsPerUnitMultiplier(float v) { ppuMultiplier_ = v < 0.01f ? 0.01f : v; SetVerticesDirty(); }
  // Sprite pixels per canvas unit.
  float pixelsPerUnit() const;

  std::shared_ptr<Texture2D> mainTexture() const override;
  // The sprite's own size in canvas units.
  void SetNativeSize();

 protected:
  void OnPopulateMesh(VertexHelper& vh) override;

 private:
  void SimpleMesh(VertexHelper& vh, const Rect& r, const Sprite* s);
  void SlicedMesh(VertexHelper& vh, const Rect& r, const Sprite& s);
  void FilledMesh(VertexHelper& vh, const Rect& r, const Sprite* s);

  std::shared_ptr<Sprite> sprite_;
  std::shared_ptr<Sprite> overrideSprite_;
  Type type_ = Type::Simple;
  FillMethod fillMethod_ = FillMethod::Radial360;
  int fillOrigin_ = 0;
  float fillAmount_ = 1.0f;
  bool fillClockwise_ = true;
  bool fillCenter_ = true;
  bool preserveAspect_ = false;
  float ppuMultiplier_ = 1.0f;
};

}  // namespace engine
