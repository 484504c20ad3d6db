/*
 * Converts between world points and reference pixels, and picks the main camera. Both directions
 * go through camera space and a -1..1 range across the view, so a change to the projection in
 * WorldToScreenPoint needs its inverse in ScreenToWorldPoint. Rays are built on the latter.
 */
#include "engine/ui/Camera.h"

#include <cmath>
#include <numbers>

#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/ui/UIConfig.h"

namespace engine {

int Camera::pixelWidth() const { return UIConfig::ReferenceWidth; }
int Camera::pixelHeight() const { return UIConfig::ReferenceHeight; }
float Camera::aspect() const { return static_cast<float>(pixelWidth()) / static_cast<float>(pixelHeight()); }

glm::vec3 Camera::WorldToScreenPoint(const glm::vec3& world) const {
  const Transform* t = transform();
  const glm::vec3 v = glm::inverse(t->rotation()) * (world - t->position());
  float nx = 0.0f;
  float ny = 0.0f;
  if (orthographic_) {
    nx = v.x / (orthographicSize_ * aspect());
    ny = v.y / orthographicSize_;
  } else {
    // Dividing by 360 rather than 180 halves the angle while converting to radians: 60 degrees
    // gives tan 30, about 0.577.
    const float tanHalf = std::tan(fieldOfView_ * std::numbers::pi_v<float> / 360.0f);
    // Avoids dividing by zero in the camera's plane; the returned z is still the true depth,
    // negative behind the camera.
    const float z = std::abs(v.z) > 1e-6f ? v.z : 1e-6f;
    nx = v.x / (z * tanHalf * aspect());
    ny = v.y / (z * tanHalf);
  }
  return {(nx + 1.0f) * 0.5f * static_cast<float>(pixelWidth()), (ny + 1.0f) * 0.5f * static_cast<float>(pixelHeight()), v.z};
}

glm::vec3 Camera::ScreenToWorldPoint(const glm::vec3& screen) const {
  const Transform* t = transform();
  const float nx = screen.x / static_cast<float>(pixelWidth()) * 2.0f - 1.0f;
  const float ny = screen.y / static_cast<float>(pixelHeight()) * 2.0f - 1.0f;
  glm::vec3 v;
  if (orthographic_) {
    v = {nx * orthographicSize_ * aspect(), ny * orthographicSize_, screen.z};
  } else {
    const float tanHalf = std::tan(fieldOfView_ * std::numbers::pi_v<float> / 360.0f);
    v = {nx * screen.z * tanHalf * aspect(), ny * screen.z * tanHalf, screen.z};
  }
  return t->position() + t->rotation() * v;
}

void Camera::ScreenPointToRay(glm::vec2 screen, glm::vec3& origin, glm::vec3& direction) const {
  if (orthographic_) {
    // Orthographic rays are parallel, so the origin varies with the screen point and the direction
    // does not.
    origin = ScreenToWorldPoint({screen.x, screen.y, near_});
    direction = transform()->forward();
    return;
  }
  origin = transform()->position();
  // Depth 1 gives a point distinct from the origin; at depth 0 every perspective point is the
  // camera position and there is no direction to normalize.
  direction = glm::normalize(ScreenToWorldPoint({screen.x, screen.y, 1.0f}) - origin);
}

void Camera::SetupAsUICamera(float distance) {
  orthographic_ = true;
  // Half the reference height as size makes one world unit one pixel, and centring the camera puts
  // screen (0, 0) at world (0, 0).
  orthographicSize_ = static_cast<float>(UIConfig::ReferenceHeight) * 0.5f;
  transform()->SetPosition({static_cast<float>(UIConfig::ReferenceWidth) * 0.5f, orthographicSize_, -distance});
  transform()->SetRotation(glm::quat(1, 0, 0, 0));
}

Camera* Camera::main() {
  Camera* best = nullptr;
  for (Camera* c : Scene::FindObjectsOfType<Camera>(false)) {
    if (!c->isActiveAndEnabled() || c->gameObject()->tag() != "MainCamera") continue;
    // The strict comparison keeps the first camera found when depths are equal.
    if (!best || c->depth() < best->depth()) best = c;
  }
  return best;
}

}  // namespace engine
