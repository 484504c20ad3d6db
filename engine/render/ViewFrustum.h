#pragma once
// The six planes that bound what a camera sees (left, right, bottom, top, near, far), normals
// pointing inwards, in world space; and the box test against them.
#include <array>

#include <glm/vec3.hpp>

#include "engine/core/Bounds.h"

namespace engine {

class Camera;

class ViewFrustum {
 public:
  struct Plane {
    glm::vec3 normal{0.0f, 0.0f, 1.0f};  // unit length, towards the inside
    float distance = 0.0f;               // inside: dot(normal, p) + distance >= 0
  };

  static ViewFrustum Of(const Camera& camera);
  const std::array<Plane, 6>& planes() const { return planes_; }
  // False only when the box lies wholly behind one of the planes; a box near a corner of the frustum
  // may pass without touching it.
  bool Intersects(const Bounds& bounds) const;

 private:
  std::array<Plane, 6> planes_{};
};

}  // namespace engine
