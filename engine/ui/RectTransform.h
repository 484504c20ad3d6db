#pragma once
// The rectangle of a UI object inside its parent's rectangle: anchors (fractions of the parent),
// pivot (fraction of its own size), anchored position (pivot offset from the anchor point) and size
// delta (size beyond the anchors' span). The Transform's local position is the single truth for where
// the object is: the anchored position is read from and written to it, so tweens of either agree.
#include <functional>

#include <glm/vec2.hpp>

#include "engine/core/Transform.h"

namespace engine {

struct Rect {
  float x = 0.0f;  // left
  float y = 0.0f;  // bottom
  float width = 0.0f;
  float height = 0.0f;
  float xMax() const { return x + width; }
  float yMax() const { return y + height; }
  glm::vec2 center() const { return {x + width * 0.5f, y + height * 0.5f}; }
  glm::vec2 size() const { return {width, height}; }
  bool Contains(glm::vec2 p) const { return p.x >= x && p.x <= x + width && p.y >= y && p.y <= y + height; }
  bool operator==(const Rect&) const = default;
};

class RectTransform : public Transform {
 public:
  RectTransform() = default;
  RectTransform(const RectTransform& other) = default;

  glm::vec2 anchorMin() const { return anchorMin_; }
  glm::vec2 anchorMax() const { return anchorMax_; }
  glm::vec2 pivot() const { return pivot_; }
  glm::vec2 sizeDelta() const { return sizeDelta_; }
  glm::vec2 anchoredPosition() const;
  glm::vec3 anchoredPosition3D() const;

  void SetAnchorMin(glm::vec2 v);
  void SetAnchorMax(glm::vec2 v);
  void SetAnchors(glm::vec2 min, glm::vec2 max);
  void SetPivot(glm::vec2 v);
  void SetSizeDelta(glm::vec2 v);
  void SetAnchoredPosition(glm::vec2 p);
  void SetAnchoredPosition3D(glm::vec3 p);
  // Sets the size along one axis (0 = x, 1 = y) given the current anchors.
  void SetSizeWithCurrentAnchors(int axis, float size);

  // The rectangle in local space, relative to the pivot.
  Rect rect() const;
  // Corners in world space: bottom-left, top-left, top-right, bottom-right.
  void GetWorldCorners(glm::vec3 out[4]) const;

 private:
  glm::vec2 ParentSize() const;
  glm::vec2 ParentPivot() const;
  glm::vec2 AnchorReference() const;  // local point of the anchors' pivot-weighted reference
  void KeepChildren(const std::function<void()>& change);

  glm::vec2 anchorMin_{0.5f, 0.5f};
  glm::vec2 anchorMax_{0.5f, 0.5f};
  glm::vec2 pivot_{0.5f, 0.5f};
  glm::vec2 sizeDelta_{100.0f, 100.0f};
};

}  // namespace engine
