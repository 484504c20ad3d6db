#pragma once
// A sphere around a local centre; its world radius is the radius times the largest axis of the
// transform's world scale.
#include <glm/vec3.hpp>

#include "engine/core/Collider.h"

namespace engine {

class SphereCollider : public Collider {
public:
    glm::vec3 center() const { return center_; }
    void SetCenter(const glm::vec3& c) { center_ = c; }
    float radius() const { return radius_; }
    void SetRadius(float r) { radius_ = r; }

    glm::vec3 WorldCenter() const;
    float WorldRadius() const;
    Bounds bounds() const override;
    glm::vec3 ClosestPoint(const glm::vec3& point) const override;

private:
    glm::vec3 center_{0.0f};
    float radius_ = 0.5f;
};

}  // namespace engine
