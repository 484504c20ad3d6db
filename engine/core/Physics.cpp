/*
 * Keeps one shared gravity vector, made on first use from DefaultGravity, which Reset puts back
 * after SetGravity has changed it.
 */
#include "engine/core/Physics.h"

namespace engine {

namespace {

constexpr glm::vec3 DefaultGravity(0.0f, -9.81f, 0.0f);

glm::vec3& Gravity() {
    static glm::vec3 g = DefaultGravity;
    return g;
}

}  // namespace

glm::vec3 Physics::gravity() { return Gravity(); }
void Physics::SetGravity(const glm::vec3& g) { Gravity() = g; }
void Physics::Reset() { Gravity() = DefaultGravity; }

}  // namespace engine
