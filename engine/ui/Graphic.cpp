/*
 * Builds a graphic's mesh on demand and answers hit tests for it. Setters only raise flags;
 * GetMesh does the work when next asked, first through OnPopulateMesh and then through the enabled
 * modifiers on the object. Raycast works from the rectangle and the filters, never from the mesh.
 */
#include "engine/ui/Graphic.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransformUtility.h"

namespace engine {

Color32 ToColor32(const Color& c) {
  // Clamped first, so out-of-range colours can't wrap; 0.5 becomes 127.5 and rounds to 128.
  auto ch = [](float v) { return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); };
  return {ch(c.r), ch(c.g), ch(c.b), ch(c.a)};
}

void BaseMeshEffect::OnEnable() {
  // GetMesh skips disabled modifiers, so switching one on or off changes the mesh and needs a
  // rebuild.
  if (auto* g = GetComponent<Graphic>()) g->SetVerticesDirty();
}
void BaseMeshEffect::OnDisable() {
  if (auto* g = GetComponent<Graphic>()) g->SetVerticesDirty();
}

void Graphic::SetColor(const Color& c) {
  if (c == color_) return;
  color_ = c;
  SetVerticesDirty();
}

void Graphic::SetAllDirty() {
  verticesDirty_ = layoutDirty_ = materialDirty_ = true;
}

RectTransform* Graphic::rectTransform() const { return dynamic_cast<RectTransform*>(transform()); }

Canvas* Graphic::canvas() const { return GetComponentInParent<Canvas>(); }

// World-space canvases get the plain rectangle. Elsewhere corners at x 10.4 and 20.6 snap to 10
// and 21, so the size can change as well as the position.
Rect Graphic::GetPixelAdjustedRect() const {
  const RectTransform* rt = rectTransform();
  if (!rt) return {};
  const Rect r = rt->rect();
  const Canvas* c = canvas();
  if (!c || c->renderMode() == RenderMode::WorldSpace) return r;
  // Snap the corners to whole screen pixels and bring them back into local space.
  const glm::vec3 a = rt->TransformPoint({r.x, r.y, 0});
  const glm::vec3 b = rt->TransformPoint({r.xMax(), r.yMax(), 0});
  const glm::vec3 la = rt->InverseTransformPoint({std::round(a.x), std::round(a.y), a.z});
  const glm::vec3 lb = rt->InverseTransformPoint({std::round(b.x), std::round(b.y), b.z});
  // Minimum and absolute value keep the size positive if the corners swap sides.
  return {std::min(la.x, lb.x), std::min(la.y, lb.y), std::abs(lb.x - la.x), std::abs(lb.y - la.y)};
}

void Graphic::OnPopulateMesh(VertexHelper& vh) {
  vh.Clear();
  const Rect r = GetPixelAdjustedRect();
  const Color32 c = ToColor32(color_);
  UIVertex quad[4];
  quad[0] = {{r.x, r.y, 0}, c, {0, 0}};
  quad[1] = {{r.x, r.yMax(), 0}, c, {0, 1}};
  quad[2] = {{r.xMax(), r.yMax(), 0}, c, {1, 1}};
  quad[3] = {{r.xMax(), r.y, 0}, c, {1, 0}};
  vh.AddUIVertexQuad(quad);
}

const VertexHelper& Graphic::GetMesh() {
  const RectTransform* rt = rectTransform();
  const Rect now = rt ? rt->rect() : Rect{};
  // The rectangle is compared too, so a resize rebuilds the mesh without anyone raising the flag.
  if (verticesDirty_ || now != builtRect_) {
    mesh_.Clear();
    OnPopulateMesh(mesh_);
    // Walked in place (no list copied), so bars that refill every frame rebuild without allocating.
    VertexHelper& mesh = mesh_;
    gameObject()->ForEachComponent([&mesh](Component& c) {
      auto* modifier = dynamic_cast<IMeshModifier*>(&c);
      if (modifier && c.enabled()) modifier->ModifyMesh(mesh);
    });
    builtRect_ = now;
    verticesDirty_ = false;
  }
  return mesh_;
}

bool Graphic::Raycast(glm::vec2 screenPoint, const Camera* eventCamera) const {
  const RectTransform* rt = rectTransform();
  if (!rt) return false;
  if (!RectTransformUtility::RectangleContainsScreenPoint(*rt, screenPoint, eventCamera)) return false;
  bool valid = true;
  gameObject()->ForEachComponent([&](Component& c) {
    auto* filter = dynamic_cast<const ICanvasRaycastFilter*>(&c);
    // The walk doesn't stop early; once a filter has refused, valid keeps the remaining ones from
    // being asked.
    if (valid && filter && c.enabled() && !filter->IsRaycastLocationValid(screenPoint, eventCamera)) valid = false;
  });
  return valid;
}

}  // namespace engine
