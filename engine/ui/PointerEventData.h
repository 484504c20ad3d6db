#pragma once
// What a pointer handler is told: which pointer, where (screen pixels), how far it moved since the
// last event, and the objects the event system tracks for it.
#include <glm/vec2.hpp>

namespace engine {

class GameObject;
class Camera;

struct PointerEventData {
  int pointerId = 0;
  glm::vec2 position{0.0f};
  glm::vec2 delta{0.0f};  // screen pixels since the previous event of this pointer
  glm::vec2 pressPosition{0.0f};
  GameObject* pointerEnter = nullptr;  // the object under the pointer (hit)
  GameObject* pointerPress = nullptr;  // the object that took the press
  GameObject* pointerDrag = nullptr;   // the object that takes drags
  GameObject* pointerCurrentRaycast = nullptr;
  const Camera* pressEventCamera = nullptr;
  bool dragging = false;
  bool eligibleForClick = false;
  int clickCount = 0;
  bool used = false;
  void Use() { used = true; }
};

}  // namespace engine
