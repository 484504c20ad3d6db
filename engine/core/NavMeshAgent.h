#pragma once
// A scene object that walks on the walkable area (NavMesh): Warp places it on the nearest walkable
// point, Move shifts it by a vector and keeps it on the area, so a move across the edge ends on the
// edge (it slides along it) and a move with no walkable point near it is not made.
#include <glm/vec3.hpp>

#include "engine/core/Component.h"

namespace engine {

class NavMeshAgent : public Component {
public:
    float height() const { return height_; }
    void SetHeight(float h) { height_ = h; }
    float radius() const { return radius_; }
    void SetRadius(float r) { radius_ = r; }

    // False (and the object stays) when no walkable point is found.
    bool Warp(const glm::vec3& position);
    bool Move(const glm::vec3& offset);

private:
    float height_ = 2.0f;
    float radius_ = 0.5f;
};

}  // namespace engine
