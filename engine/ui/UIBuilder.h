#pragma once
// Short ways to make UI objects in code (our screens are built in code, not loaded).
#include <string>

#include <glm/vec2.hpp>

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace engine {

class UIBuilder {
 public:
  // A new object with a RectTransform under `parent`, at an anchored position with a size.
  static RectTransform* Rect(const std::string& name, Transform* parent, glm::vec2 anchoredPosition = {0, 0},
                             glm::vec2 size = {100, 100});
  // Anchors stretched over the whole parent with no margin.
  static void Stretch(RectTransform& rect);
};

}  // namespace engine
