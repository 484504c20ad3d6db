/*
 * Turns a screen point into a ray, intersects it with the rectangle's plane, and expresses the hit
 * in the rectangle's local space. The containment test builds on the local conversion, which
 * builds on the world one, so a miss in the first step fails all three.
 */
#include "engine/ui/RectTransformUtility.h"

#include <cmath>

#include "engine/ui/Camera.h"
#include "engine/ui/RectTransform.h"

namespace engine {

bool RectTransformUtility::ScreenPointToWorldPointInRectangle(const RectTransform& rect, glm::vec2 screenPoint,
                                                              const Camera* camera, glm::vec3& worldPoint) {
  // Without a camera the ray starts at the screen point and runs along +z; for an unrotated
  // rectangle at z = 0, t is 1000 and the hit is (x, y, 0).
  glm::vec3 origin(screenPoint.x, screenPoint.y, -1000.0f);
  glm::vec3 direction(0.0f, 0.0f, 1.0f);
  if (camera) camera->ScreenPointToRay(screenPoint, origin, direction);
  const glm::vec3 normal = rect.rotation() * glm::vec3(0.0f, 0.0f, 1.0f);
  const float denom = glm::dot(normal, direction);
  // A ray almost parallel to the plane would divide by nearly zero; worldPoint is left unwritten
  // then.
  if (std::abs(denom) < 1e-6f) return false;
  const float t = glm::dot(rect.position() - origin, normal) / denom;
  worldPoint = origin + direction * t;
  return true;
}

bool RectTransformUtility::ScreenPointToLocalPointInRectangle(const RectTransform& rect, glm::vec2 screenPoint,
                                                              const Camera* camera, glm::vec2& localPoint) {
  glm::vec3 world;
  if (!ScreenPointToWorldPointInRectangle(rect, screenPoint, camera, world)) return false;
  const glm::vec3 local = rect.InverseTransformPoint(world);
  localPoint = {local.x, local.y};
  return true;
}

bool RectTransformUtility::RectangleContainsScreenPoint(const RectTransform& rect, glm::vec2 screenPoint,
                                                        const Camera* camera) {
  glm::vec2 local;
  // The && matters: local has a value only when the conversion succeeded. Points on the edges
  // count as inside.
  return ScreenPointToLocalPointInRectangle(rect, screenPoint, camera, local) && rect.rect().Contains(local);
}

glm::vec2 RectTransformUtility::WorldToScreenPoint(const Camera* camera, const glm::vec3& world) {
  if (!camera) return {world.x, world.y};
  const glm::vec3 s = camera->WorldToScreenPoint(world);
  return {s.x, s.y};
}

}  // namespace engine
