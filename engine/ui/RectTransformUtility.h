#pragma once
// Conversions between screen points and UI rectangles. A null camera means a screen-space overlay
// canvas, whose world space is screen space.
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

namespace engine {

class Camera;
class RectTransform;

class RectTransformUtility {
 public:
  // The point in the rectangle's local space (relative to its pivot); false when the screen ray
  // misses the rectangle's plane.
  static bool ScreenPointToLocalPointInRectangle(const RectTransform& rect, glm::vec2 screenPoint, const Camera* camera,
                                                 glm::vec2& localPoint);
  static bool ScreenPointToWorldPointInRectangle(const RectTransform& rect, glm::vec2 screenPoint, const Camera* camera,
                                                 glm::vec3& worldPoint);
  static bool RectangleContainsScreenPoint(const RectTransform& rect, glm::vec2 screenPoint, const Camera* camera);
  static glm::vec2 WorldToScreenPoint(const Camera* camera, const glm::vec3& world);
};

}  // namespace engine
