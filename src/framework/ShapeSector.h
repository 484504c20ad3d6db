#pragma once
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

// The part of the disc of `radius` around `apex` that lies in the smaller angle between the two edge
// vectors (from the apex along the bounding radii). Only x and y take part in the tests.
struct ShapeSector {
    glm::vec3 apex{0.0f};
    glm::vec3 edge1{0.0f};
    glm::vec3 edge2{0.0f};
    float unusedA = 0.0f;
    float unusedB = 0.0f;
    float radius = 0.0f;

    ShapeSector() = default;
    ShapeSector(const glm::vec2& a, const glm::vec2& e1, const glm::vec2& e2, float ua, float ub, float r)
        : apex(a, 0.0f), edge1(e1, 0.0f), edge2(e2, 0.0f), unusedA(ua), unusedB(ub), radius(r) {}
};
