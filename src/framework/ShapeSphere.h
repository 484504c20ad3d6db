/*
 * Plain 3D sphere value; a default one has zero radius at the origin.
 */
#pragma once
#include <glm/vec3.hpp>

struct ShapeSphere {
    glm::vec3 center{0.0f};
    float radius = 0.0f;
};
