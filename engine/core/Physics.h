#pragma once
// Settings of the scene's physics: the downward acceleration that falling objects and walking
// agents add to their moves.
#include <glm/vec3.hpp>

namespace engine {

class Physics {
public:
    static glm::vec3 gravity();
    static void SetGravity(const glm::vec3& g);
    static void Reset();
};

}  // namespace engine
