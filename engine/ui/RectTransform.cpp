/*
 * Computes a UI rectangle from its parent's size and pivot plus its own anchors, pivot and size
 * delta, and converts between the anchored position and the Transform's local position.
 * AnchorReference links the two: reading subtracts it and writing adds it. Nothing is cached, so
 * sizes are worked out up the parent chain on each call. Setters that alter the rectangle go
 * through KeepChildren, which rewrites local positions so that anchored positions survive the
 * change.
 */
#include "engine/ui/RectTransform.h"

#include <vector>

namespace engine {

glm::vec2 RectTransform::ParentSize() const {
  if (auto* p = dynamic_cast<const RectTransform*>(parent())) return p->rect().size();
  return {0.0f, 0.0f};
}

glm::vec2 RectTransform::ParentPivot() const {
  if (auto* p = dynamic_cast<const RectTransform*>(parent())) return p->pivot();
  return {0.5f, 0.5f};
}

// With a 200 x 100 parent pivoted at its centre, parentMin is (-100, -50); both anchors at (1, 1)
// then give (100, 50), the parent's top right corner. When the anchors differ, the pivot picks the
// point between them.
glm::vec2 RectTransform::AnchorReference() const {
  const glm::vec2 size = ParentSize();
  const glm::vec2 parentMin = -ParentPivot() * size;
  const glm::vec2 anchor = anchorMin_ + (anchorMax_ - anchorMin_) * pivot_;
  return parentMin + anchor * size;
}

glm::vec2 RectTransform::anchoredPosition() const {
  const glm::vec3 p = localPosition();
  return glm::vec2(p.x, p.y) - AnchorReference();
}

glm::vec3 RectTransform::anchoredPosition3D() const {
  const glm::vec2 a = anchoredPosition();
  return {a.x, a.y, localPosition().z};
}

void RectTransform::SetAnchoredPosition(glm::vec2 p) {
  const glm::vec2 local = AnchorReference() + p;
  SetLocalPosition({local.x, local.y, localPosition().z});
}

void RectTransform::SetAnchoredPosition3D(glm::vec3 p) {
  const glm::vec2 local = AnchorReference() + glm::vec2(p.x, p.y);
  SetLocalPosition({local.x, local.y, p.z});
}

namespace {
// Recurses through plain Transforms too, so rectangles beneath them are also recorded.
void CollectRects(const Transform* t, std::vector<std::pair<RectTransform*, glm::vec2>>& out) {
  for (Transform* child : t->children()) {
    if (auto* rt = dynamic_cast<RectTransform*>(child)) out.emplace_back(rt, rt->anchoredPosition());
    CollectRects(child, out);
  }
}
}  // namespace

void RectTransform::KeepChildren(const std::function<void()>& change) {
  // The object and everything below stay at their anchored positions when this rectangle changes.
  std::vector<std::pair<RectTransform*, glm::vec2>> kept;
  // Positions must be read before change() runs, because anchoredPosition() depends on the current
  // anchors, pivots and sizes.
  CollectRects(this, kept);
  const glm::vec2 own = anchoredPosition();
  change();
  SetAnchoredPosition(own);
  for (auto& [rt, pos] : kept) rt->SetAnchoredPosition(pos);  // parents before their children
}

void RectTransform::SetAnchorMin(glm::vec2 v) {
  if (v != anchorMin_) KeepChildren([&] { anchorMin_ = v; });
}
void RectTransform::SetAnchorMax(glm::vec2 v) {
  if (v != anchorMax_) KeepChildren([&] { anchorMax_ = v; });
}
// Setting both anchors inside one change walks the subtree once instead of twice.
void RectTransform::SetAnchors(glm::vec2 min, glm::vec2 max) {
  if (min == anchorMin_ && max == anchorMax_) return;
  KeepChildren([&] {
    anchorMin_ = min;
    anchorMax_ = max;
  });
}
void RectTransform::SetPivot(glm::vec2 v) {
  if (v != pivot_) KeepChildren([&] { pivot_ = v; });
}
void RectTransform::SetSizeDelta(glm::vec2 v) {
  if (v != sizeDelta_) KeepChildren([&] { sizeDelta_ = v; });
}

// Solves the size formula of rect() for the delta: in a parent 400 wide with anchors at 0.25 and
// 0.75, a size of 300 needs a delta of 300 - 200 = 100.
void RectTransform::SetSizeWithCurrentAnchors(int axis, float size) {
  const glm::vec2 parent = ParentSize();
  glm::vec2 delta = sizeDelta_;
  const int a = axis == 0 ? 0 : 1;
  delta[a] = size - parent[a] * (anchorMax_[a] - anchorMin_[a]);
  SetSizeDelta(delta);
}

// A parent that is not a RectTransform counts as size zero, leaving the size delta alone as the
// size.
Rect RectTransform::rect() const {
  const glm::vec2 parent = ParentSize();
  const glm::vec2 size = parent * (anchorMax_ - anchorMin_) + sizeDelta_;
  return {-pivot_.x * size.x, -pivot_.y * size.y, size.x, size.y};
}

void RectTransform::GetWorldCorners(glm::vec3 out[4]) const {
  const Rect r = rect();
  out[0] = TransformPoint({r.x, r.y, 0.0f});
  out[1] = TransformPoint({r.x, r.yMax(), 0.0f});
  out[2] = TransformPoint({r.xMax(), r.yMax(), 0.0f});
  out[3] = TransformPoint({r.xMax(), r.y, 0.0f});
}

}  // namespace engine
