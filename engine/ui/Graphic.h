#pragma once
// Base of everything a canvas draws. A graphic fills a mesh in its rectangle's local space
// (OnPopulateMesh), mesh modifiers on the same object then edit it (in component order), and the
// renderer draws the result with the graphic's texture. Dirty flags say when the mesh is stale.
#include <memory>

#include "engine/core/Component.h"
#include "engine/text/Color.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Texture2D.h"
#include "engine/ui/VertexHelper.h"

namespace engine {

class Camera;
class Canvas;

// A component that edits the mesh of the graphic on its object.
class IMeshModifier {
 public:
  virtual ~IMeshModifier() = default;
  virtual void ModifyMesh(VertexHelper& vh) = 0;
};

// A component that refines whether a point inside the rectangle hits.
class ICanvasRaycastFilter {
 public:
  virtual ~ICanvasRaycastFilter() = default;
  virtual bool IsRaycastLocationValid(glm::vec2 screenPoint, const Camera* eventCamera) const = 0;
};

// Mesh effects are mesh modifiers that run only while active and enabled.
class BaseMeshEffect : public Component, public IMeshModifier {
 public:
  void OnEnable() override;
  void OnDisable() override;
};

Color32 ToColor32(const Color& c);

class Graphic : public Component {
 public:
  Graphic() = default;
  Graphic(const Graphic& other) : Component(other), color_(other.color_), raycastTarget_(other.raycastTarget_) {}

  Color color() const { return color_; }
  void SetColor(const Color& c);
  bool raycastTarget() const { return raycastTarget_; }
  void SetRaycastTarget(bool v) { raycastTarget_ = v; }
  RectTransform* rectTransform() const;
  Canvas* canvas() const;

  void SetVerticesDirty() { verticesDirty_ = true; }
  void SetLayoutDirty() { layoutDirty_ = true; }
  void SetMaterialDirty() { materialDirty_ = true; }
  void SetAllDirty();
  bool verticesDirty() const { return verticesDirty_; }
  bool layoutDirty() const { return layoutDirty_; }
  bool materialDirty() const { return materialDirty_; }

  // The rectangle rounded to whole pixels of the canvas (position and size).
  Rect GetPixelAdjustedRect() const;
  // The texture the mesh is drawn with (white by default).
  virtual std::shared_ptr<Texture2D> mainTexture() const { return Texture2D::White(); }
  // Builds the mesh when stale (graphic, then modifiers) and returns it.
  const VertexHelper& GetMesh();
  // The point lies inside the rectangle and every raycast filter on the object agrees.
  virtual bool Raycast(glm::vec2 screenPoint, const Camera* eventCamera) const;

  void OnEnable() override { SetAllDirty(); }

 protected:
  // Default: one quad over the pixel-adjusted rectangle in the graphic's colour.
  virtual void OnPopulateMesh(VertexHelper& vh);

 private:
  Color color_ = Colors::White;
  bool raycastTarget_ = true;
  bool verticesDirty_ = true;
  bool layoutDirty_ = true;
  bool materialDirty_ = true;
  VertexHelper mesh_;
  Rect builtRect_;
};

}  // namespace engine
