/*
 * Creates UI objects with a reset local position and scale, and stretches existing ones over their
 * parent.
 */
#include "engine/ui/UIBuilder.h"

#include "engine/core/Scene.h"

namespace engine {

RectTransform* UIBuilder::Rect(const std::string& name, Transform* parent, glm::vec2 anchoredPosition, glm::vec2 size) {
  GameObject* object = Scene::CreateGameObject(name, parent);
  auto* rt = object->AddComponent<RectTransform>();
  if (rt->parent() != parent) rt->SetParent(parent, false);
  rt->SetLocalPosition({0, 0, 0});
  rt->SetLocalScale({1, 1, 1});
  rt->SetSizeDelta(size);
  rt->SetAnchoredPosition(anchoredPosition);
  return rt;
}

void UIBuilder::Stretch(RectTransform& rect) {
  rect.SetAnchors({0, 0}, {1, 1});
  // With the anchors at opposite corners this is a margin, so the 100 x 100 default from Rect must
  // be cleared.
  rect.SetSizeDelta({0, 0});
  rect.SetAnchoredPosition({0, 0});
}

}  // namespace engine
