#pragma once
// Plane-geometry overlap tests (x and y of the vectors), a sphere contact test and quadratic Bezier
// sampling. Single-precision functions of their arguments.
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "framework/ShapeCapsule.h"
#include "framework/ShapeCircle.h"
#include "framework/ShapeSector.h"
#include "framework/ShapeSphere.h"

namespace engine {
class SphereCollider;
}

// (xMin, yMin, width, height).
struct ShapeRect {
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;
    float xMax() const { return x + width; }
    float yMax() const { return y + height; }
};

class MathShapeUtil {
public:
    static glm::vec3 BezierPoint(float t, const glm::vec3& p0, const glm::vec3& p1, const glm::vec3& p2);
    // n points at t = 1/n, 2/n, ... 1 (p0 itself is not included).
    static std::vector<glm::vec3> BezierPoints(int n, const glm::vec3& p0, const glm::vec3& p1, const glm::vec3& p2);
    static float SqrDistance(const glm::vec2& a, const glm::vec2& b);
    // Strict: rectangles that only touch do not overlap.
    static bool RectsOverlap(const ShapeRect& a, const ShapeRect& b);
    static bool CircleContainsPoint(const glm::vec2& center, float radius, const glm::vec2& point);
    static bool CircleContainsPoint(const ShapeCircle& circle, const glm::vec2& point);
    // The collider's world position mapped to (x, z); radius × scale.
    static bool SphereColliderContainsPoint(const glm::vec3& colliderWorldPosition, float colliderRadius,
                                            const glm::vec2& point, float scale);
    // The same for a scene collider: its transform's position and its radius, neither its centre
    // offset nor the transform's scale applied. False without a collider.
    static bool SphereColliderContainsPoint(const engine::SphereCollider* collider, const glm::vec2& point, float scale);
    static bool CirclesOverlap(const ShapeCircle& a, const ShapeCircle& b);
    static bool RectCircleOverlap(const ShapeRect& rect, const ShapeCircle& circle);
    // A capsule of zero length overlaps nothing.
    static bool CircleCapsuleOverlap(const ShapeCircle& circle, const ShapeCapsule& capsule);
    static bool CircleSectorOverlap(const ShapeCircle& circle, const ShapeSector& sector);
    // The surfaces are apart by more than 0 and less than 0.001.
    static bool SpheresTouch(const ShapeSphere& a, const ShapeSphere& b);
};
