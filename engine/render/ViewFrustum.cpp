/*
 * Builds a camera's six bounding planes in world space and tests boxes against them. Of writes
 * each plane in camera space, and ToWorld normalises it and moves it to the camera's pose, so
 * Intersects needs only dot products.
 */
#include "engine/render/ViewFrustum.h"

#include <cmath>
#include <numbers>

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/Transform.h"
#include "engine/ui/Camera.h"

namespace engine {

namespace {

// A plane given in the camera's own space (x right, y up, z forward), moved into the world.
ViewFrustum::Plane ToWorld(glm::vec3 normal, float distance, const glm::quat& rotation, const glm::vec3& position) {
  // Side normals such as (1, 0, tan) are not unit length; dividing the distance too keeps the
  // plane where it was.
  const float length = glm::length(normal);
  normal /= length;
  distance /= length;
  const glm::vec3 worldNormal = rotation * normal;
  return {worldNormal, distance - glm::dot(worldNormal, position)};
}

}  // namespace

ViewFrustum ViewFrustum::Of(const Camera& camera) {
  const Transform* t = camera.transform();
  const glm::quat r = t->rotation();
  const glm::vec3 p = t->position();
  ViewFrustum f;
  if (camera.orthographic()) {
    const float halfHeight = camera.orthographicSize();
    const float halfWidth = halfHeight * camera.aspect();
    f.planes_[0] = ToWorld({1, 0, 0}, halfWidth, r, p);
    f.planes_[1] = ToWorld({-1, 0, 0}, halfWidth, r, p);
    f.planes_[2] = ToWorld({0, 1, 0}, halfHeight, r, p);
    f.planes_[3] = ToWorld({0, -1, 0}, halfHeight, r, p);
  } else {
    // Dividing by 360 halves the angle and converts it to radians: 60 degrees gives tan(30
    // degrees), about 0.577.
    const float tanHalf = std::tan(camera.fieldOfView() * std::numbers::pi_v<float> / 360.0f);
    const float tanHalfWide = tanHalf * camera.aspect();
    // The side planes pass through the camera, hence distance 0; inside means x >= -z *
    // tanHalfWide.
    f.planes_[0] = ToWorld({1, 0, tanHalfWide}, 0.0f, r, p);
    f.planes_[1] = ToWorld({-1, 0, tanHalfWide}, 0.0f, r, p);
    f.planes_[2] = ToWorld({0, 1, tanHalf}, 0.0f, r, p);
    f.planes_[3] = ToWorld({0, -1, tanHalf}, 0.0f, r, p);
  }
  f.planes_[4] = ToWorld({0, 0, 1}, -camera.nearClipPlane(), r, p);
  f.planes_[5] = ToWorld({0, 0, -1}, camera.farClipPlane(), r, p);
  return f;
}

bool ViewFrustum::Intersects(const Bounds& bounds) const {
  for (const Plane& plane : planes_) {
    // The corner of the box farthest along the plane's normal.
    const glm::vec3 reach(plane.normal.x >= 0.0f ? bounds.extents.x : -bounds.extents.x,
                          plane.normal.y >= 0.0f ? bounds.extents.y : -bounds.extents.y,
                          plane.normal.z >= 0.0f ? bounds.extents.z : -bounds.extents.z);
    // If even this corner is behind, the whole box is. With normal (1, 0, 0) and distance 5,
    // centre x -7 and extent 1 give -6 + 5 = -1, outside.
    if (glm::dot(plane.normal, bounds.center + reach) + plane.distance < 0.0f) return false;
  }
  return true;
}

}  // namespace engine
