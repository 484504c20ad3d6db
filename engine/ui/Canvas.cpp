/*
 * Fits root canvases to the reference screen and lists them for drawing. FitToScreen does the
 * layout and is run on scale changes, creation and listing; it leaves nested and WorldSpace
 * canvases alone. Which canvas is a root is worked out from the parent chain at each call, so
 * reparenting needs no bookkeeping.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>

#include "engine/core/Scene.h"
#include "engine/ui/Camera.h"
#include "engine/ui/UIConfig.h"

namespace engine {

void Canvas::OnCloned(const CloneMap& map) { worldCamera_ = map.Map(worldCamera_); }

void Canvas::SetScaleFactor(float scale) {
  // Zero, negative and NaN scales become 1, which keeps the divisions in FitToScreen valid.
  scaleFactor_ = scale > 0.0f ? scale : 1.0f;
  FitToScreen();
}

bool Canvas::isRootCanvas() const {
  const Transform* t = transform();
  for (t = t ? t->parent() : nullptr; t; t = t->parent())
    if (t->GetComponent<Canvas>()) return false;
  return true;
}

Canvas* Canvas::rootCanvas() const {
  // The walk starts at this canvas and goes on to the top, so the last canvas found, the
  // outermost, wins.
  Canvas* root = const_cast<Canvas*>(this);
  for (const Transform* t = transform(); t; t = t->parent())
    if (auto* c = t->GetComponent<Canvas>()) root = c;
  return root;
}

void Canvas::FitToScreen() {
  if (!isRootCanvas() || renderMode_ == RenderMode::WorldSpace) return;
  auto* rt = dynamic_cast<RectTransform*>(transform());
  if (!rt) return;
  const float w = static_cast<float>(UIConfig::ReferenceWidth);
  const float h = static_cast<float>(UIConfig::ReferenceHeight);
  // Size and scale cancel out: a factor of 2 halves the rectangle and doubles its scale, so it
  // still covers the screen.
  const glm::vec2 size(w / scaleFactor_, h / scaleFactor_);
  const glm::vec3 scale(scaleFactor_);
  const glm::vec3 centre(w * 0.5f, h * 0.5f, 0.0f);
  // Already in place: nothing to touch (this runs for every raycast and every frame).
  if (rt->anchorMin() == glm::vec2(0.5f) && rt->anchorMax() == glm::vec2(0.5f) && rt->pivot() == glm::vec2(0.5f) &&
      rt->sizeDelta() == size && rt->localScale() == scale && rt->position() == centre && rt->rotation() == glm::quat(1, 0, 0, 0))
    return;
  rt->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
  rt->SetPivot({0.5f, 0.5f});
  rt->SetSizeDelta(size);
  rt->SetLocalScale(scale);
  rt->SetRotation(glm::quat(1, 0, 0, 0));
  rt->SetPosition(centre);
}

Canvas* Canvas::Create(const std::string& name, int sortingOrder) {
  GameObject* object = Scene::CreateGameObject(name);
  // The rectangle must be there before fitting, as FitToScreen returns without effect when the
  // transform is not a RectTransform.
  object->AddComponent<RectTransform>();
  Canvas* canvas = object->AddComponent<Canvas>();
  canvas->SetSortingOrder(sortingOrder);
  canvas->FitToScreen();
  return canvas;
}

std::vector<Canvas*> Canvas::RootCanvasesInDrawOrder() {
  std::vector<Canvas*> roots;
  for (Canvas* c : Scene::FindObjectsOfType<Canvas>(false))
    if (c->isActiveAndEnabled() && c->isRootCanvas()) {
      // SetRenderMode does not refit, so a canvas switched back to screen space is laid out here.
      c->FitToScreen();
      roots.push_back(c);
    }
  // Stable, so canvases with equal sorting order keep the order in which the scene returned them.
  std::stable_sort(roots.begin(), roots.end(), [](const Canvas* a, const Canvas* b) { return a->sortingOrder() < b->sortingOrder(); });
  return roots;
}

}  // namespace engine
