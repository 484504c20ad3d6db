/*
 * Plain 2D circle value; a default one has zero radius at the origin.
 */
#pragma once
#include <glm/vec2.hpp>

struct ShapeCircle {
    glm::vec2 center{0.0f};
    float radius = 0.0f;

    ShapeCircle() = default;
    ShapeCircle(const glm::vec2& c, float r) : center(c), radius(r) {}
};
