#pragma once
// A box of a local size around a local centre, turned and scaled with its transform.
#include <glm/vec3.hpp>

#include "engine/core/Collider.h"

namespace engine {

class BoxCollider : public Collider {
public:
    glm::vec3 center() const { return center_; }
    void SetCenter(const glm::vec3& c) { center_ = c; }
    glm::vec3 size() const { return size_; }
    void SetSize(const glm::vec3& s) { size_ = s; }

    Bounds bounds() const override;
    glm::vec3 ClosestPoint(const glm::vec3& point) const override;

private:
    glm::vec3 center_{0.0f};
    glm::vec3 size_{1.0f};
};

}  // namespace engine
