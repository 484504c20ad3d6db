#pragma once
#include <glm/vec2.hpp>

// A segment from `start` along `segment`, widened by `radius`.
struct ShapeCapsule {
    glm::vec2 start{0.0f};
    glm::vec2 segment{0.0f};
    float radius = 0.0f;

    ShapeCapsule() = default;
    ShapeCapsule(const glm::vec2& s, const glm::vec2& seg, float r) : start(s), segment(seg), radius(r) {}
};
