/*
 * Derives the sphere's world shape from the transform on each call, so moves and scaling show at
 * once.
 */
#include "engine/core/SphereCollider.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>

#include "engine/core/Transform.h"

namespace engine {

glm::vec3 SphereCollider::WorldCenter() const { return transform()->TransformPoint(center_); }

float SphereCollider::WorldRadius() const {
    const glm::vec3 s = glm::abs(transform()->lossyScale());
    return std::abs(radius_) * std::max({s.x, s.y, s.z});
}

Bounds SphereCollider::bounds() const { return {WorldCenter(), glm::vec3(WorldRadius())}; }

glm::vec3 SphereCollider::ClosestPoint(const glm::vec3& point) const {
    const glm::vec3 c = WorldCenter();
    const float r = WorldRadius();
    const glm::vec3 d = point - c;
    const float distance = glm::length(d);
    // Inside points, the centre included, return unchanged, so the division never meets zero; from
    // distance 4 with radius 1, d shrinks to a quarter.
    if (distance <= r) return point;
    return c + d * (r / distance);
}

}  // namespace engine
