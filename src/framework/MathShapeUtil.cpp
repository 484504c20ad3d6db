/*
 * Tests plane shapes for overlap, spheres for near contact, and samples quadratic curves, all
 * without stored state. Most tests compare squared distances with squared radii, and the shape
 * tests mostly rest on Dot and Cross.
 */
#include "framework/MathShapeUtil.h"

#include <cmath>

#include "engine/core/SphereCollider.h"
#include "engine/core/Transform.h"

namespace {

// Positive when b lies counter-clockwise from a with y pointing up, zero when they are parallel.
float Cross(const glm::vec2& a, const glm::vec2& b) {
    return a.x * b.y - b.x * a.y;
}

float Dot(const glm::vec2& a, const glm::vec2& b) {
    return a.x * b.x + a.y * b.y;
}

}  // namespace

glm::vec3 MathShapeUtil::BezierPoint(float t, const glm::vec3& p0, const glm::vec3& p1, const glm::vec3& p2) {
    const float u = 1.0f - t;
    return u * u * p0 + 2.0f * t * u * p1 + t * t * p2;
}

std::vector<glm::vec3> MathShapeUtil::BezierPoints(int n, const glm::vec3& p0, const glm::vec3& p1,
                                                   const glm::vec3& p2) {
    std::vector<glm::vec3> points;
    if (n <= 0) return points;
    points.reserve(static_cast<std::size_t>(n));
    // Starting at 1 leaves out p0 and ends exactly on p2: n = 2 samples t = 0.5 and 1.
    for (int i = 1; i <= n; ++i)
        points.push_back(BezierPoint(static_cast<float>(i) / static_cast<float>(n), p0, p1, p2));
    return points;
}

float MathShapeUtil::SqrDistance(const glm::vec2& a, const glm::vec2& b) {
    const float dx = a.x - b.x;
    const float dy = a.y - b.y;
    const float d = std::sqrt(dx * dx + dy * dy);
    return d * d;
}

bool MathShapeUtil::RectsOverlap(const ShapeRect& a, const ShapeRect& b) {
    return a.y < b.yMax() && b.x < a.xMax() && b.xMax() > a.x && b.y < a.yMax();
}

bool MathShapeUtil::CircleContainsPoint(const glm::vec2& center, float radius, const glm::vec2& point) {
    const float dx = center.x - point.x;
    const float dy = center.y - point.y;
    return std::sqrt(dx * dx + dy * dy) < radius;
}

bool MathShapeUtil::CircleContainsPoint(const ShapeCircle& circle, const glm::vec2& point) {
    return CircleContainsPoint(circle.center, circle.radius, point);
}

bool MathShapeUtil::SphereColliderContainsPoint(const glm::vec3& colliderWorldPosition, float colliderRadius,
                                                const glm::vec2& point, float scale) {
    return CircleContainsPoint(glm::vec2(colliderWorldPosition.x, colliderWorldPosition.z), colliderRadius * scale,
                               point);
}

bool MathShapeUtil::SphereColliderContainsPoint(const engine::SphereCollider* collider, const glm::vec2& point,
                                                float scale) {
    // The owning object is checked before the transform and its position are read.
    if (collider == nullptr || collider->gameObject() == nullptr) return false;
    return SphereColliderContainsPoint(collider->transform()->position(), collider->radius(), point, scale);
}

bool MathShapeUtil::CirclesOverlap(const ShapeCircle& a, const ShapeCircle& b) {
    const glm::vec2 d = a.center - b.center;
    const float sum = a.radius + b.radius;
    return Dot(d, d) < sum * sum;
}

bool MathShapeUtil::RectCircleOverlap(const ShapeRect& rect, const ShapeCircle& circle) {
    const float cx = circle.center.x;
    const float cy = circle.center.y;
    const float r = circle.radius;
    const float xMin = rect.x;
    const float yMin = rect.y;
    const float xMax = rect.xMax();
    const float yMax = rect.yMax();
    // First the rectangle grown by r on each side. This alone is too generous at the corners,
    // which the steps below settle.
    if (!(cx > xMin - r && cx < xMax + r && cy > yMin - r && cy < yMax + r)) return false;
    // With the centre between the left and right sides, the grown box is already the exact answer.
    if (xMin <= cx && cx <= xMax) return true;
    // The centre is now left or right of the rectangle. If it is also above or below, the nearest
    // corner decides: for a 2 by 2 rectangle at (0, 0) and a circle at (3, 3) with r = 1.2, the
    // corner (2, 2) gives 2 against 1.44, so no overlap.
    glm::vec2 corner{cx < xMin ? xMin : xMax, 0.0f};
    if (yMin > cy) {
        corner.y = yMin;
    } else if (cy <= yMax) {
        return true;
    } else {
        corner.y = yMax;
    }
    return SqrDistance(corner, circle.center) < r * r;
}

bool MathShapeUtil::CircleCapsuleOverlap(const ShapeCircle& circle, const ShapeCapsule& capsule) {
    const glm::vec2 toCenter = circle.center - capsule.start;
    const float lengthSq = Dot(capsule.segment, capsule.segment);
    if (!(lengthSq > 0.0f)) return false;  // no segment to measure from
    float t = Dot(toCenter, capsule.segment) / lengthSq;
    // Clamping keeps the closest point on the segment: for segment (4, 0) and toCenter (6, 1), t =
    // 24 / 16 = 1.5 becomes 1, the far end.
    t = t < 0.0f ? 0.0f : (t > 1.0f ? 1.0f : t);
    const glm::vec2 closest = capsule.start + t * capsule.segment;
    const glm::vec2 d = closest - circle.center;
    const float sum = circle.radius + capsule.radius;
    return Dot(d, d) < sum * sum;
}

bool MathShapeUtil::CircleSectorOverlap(const ShapeCircle& circle, const ShapeSector& sector) {
    const glm::vec2 d{circle.center.x - sector.apex.x, circle.center.y - sector.apex.y};
    const glm::vec2 e1{sector.edge1.x, sector.edge1.y};
    const glm::vec2 e2{sector.edge2.x, sector.edge2.y};
    const float a = Dot(d, d);
    const float r = circle.radius;
    const float bigR = sector.radius;
    // Past this return the apex is not inside the circle, so the edge tests need only the nearer
    // crossing.
    if (a < r * r) return true;

    const float b = Cross(e1, e2);

    float q = Dot(d, e1);
    float e = Dot(e1, e1);
    // The edge point t * e1 lies on the circle where e * t² - 2 * q * t + (a - r²) = 0. For e1 =
    // (10, 0), d = (5, 2) and r = 3, disc is 500 and t1 about 0.28, a hit within the edge.
    float disc = q * q - e * (a - r * r);
    bool hit1 = false;
    if (disc >= 0.0f) {
        const float t1 = (q - std::sqrt(disc)) / e;
        hit1 = 0.0f <= t1 && t1 <= 1.0f;
    }

    // The two quotients are the shares of e1 and e2 that add up to d. With neither negative the
    // centre lies between the edges, and only its distance from the apex counts.
    if (Cross(d, e2) / b >= 0.0f && Cross(e1, d) / b >= 0.0f) return a <= (r + bigR) * (r + bigR);

    q = Dot(d, e2);
    e = Dot(e2, e2);
    disc = q * q - e * (a - r * r);
    if (disc < 0.0f) return hit1;
    const float t2 = (q - std::sqrt(disc)) / e;
    if (t2 < 0.0f) return hit1;
    return hit1 || t2 <= 1.0f;
}

bool MathShapeUtil::SpheresTouch(const ShapeSphere& a, const ShapeSphere& b) {
    const glm::vec3 d = a.center - b.center;
    // Overlapping spheres give a negative gap and fail: with radii 1 and 1, centres 2.0005 apart
    // touch, centres 1.9 apart do not.
    const float gap = std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z) - (a.radius + b.radius);
    return 0.0f < gap && gap < 0.001f;
}
