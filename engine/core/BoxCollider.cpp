/*
 * Keeps the box in local space and answers in world space: one method carries the corners out
 * through the transform, the other brings a point in, clamps it and takes it back.
 */
#include "engine/core/BoxCollider.h"

#include <glm/common.hpp>
#include <glm/mat4x4.hpp>

#include "engine/core/Transform.h"

namespace engine {

Bounds BoxCollider::bounds() const {
    const glm::mat4 toWorld = transform()->localToWorldMatrix();
    const glm::vec3 half = glm::abs(size_) * 0.5f;
    glm::vec3 lo(0.0f);
    glm::vec3 hi(0.0f);
    for (int corner = 0; corner < 8; ++corner) {
        // Each bit of the corner number picks the side on one axis: corner 5 is binary 101, so +x,
        // -y, +z.
        const glm::vec3 local = center_ + glm::vec3((corner & 1) ? half.x : -half.x, (corner & 2) ? half.y : -half.y,
                                                    (corner & 4) ? half.z : -half.z);
        const glm::vec3 world = glm::vec3(toWorld * glm::vec4(local, 1.0f));
        // The first corner seeds both ends; folding into the zero vectors instead would stretch
        // every box to the world origin.
        lo = corner == 0 ? world : glm::min(lo, world);
        hi = corner == 0 ? world : glm::max(hi, world);
    }
    return {(lo + hi) * 0.5f, (hi - lo) * 0.5f};
}

glm::vec3 BoxCollider::ClosestPoint(const glm::vec3& point) const {
    const glm::vec3 half = glm::abs(size_) * 0.5f;
    const glm::vec3 local = transform()->InverseTransformPoint(point) - center_;
    const glm::vec3 clamped = glm::clamp(local, -half, half);
    // Inside (or on the surface): the point itself, without a round trip through the matrices.
    if (clamped == local) return point;
    return transform()->TransformPoint(clamped + center_);
}

}  // namespace engine
