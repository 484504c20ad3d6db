#include <gtest/gtest.h>

#include "engine/core/Scene.h"
#include "engine/core/SphereCollider.h"
#include "framework/MathShapeUtil.h"

namespace {

TEST(ShapeOverlap, Rectangles) {
    struct Case {
        ShapeRect a, b;
        bool overlap;
    };
    const Case cases[] = {
        {{0, 0, 1, 1}, {1, 0, 1, 1}, false},  // shared edge
        {{0, 0, 1, 1}, {0.999f, 0.999f, 1, 1}, true},
        {{0, 0, 1, 1}, {0, 1, 1, 1}, false},
        {{0, 0, 2, 2}, {0.5f, 0.5f, 1, 1}, true},  // contained
        {{0, 0, 1, 1}, {-2, -2, 1, 1}, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(MathShapeUtil::RectsOverlap(c.a, c.b), c.overlap);
        EXPECT_EQ(MathShapeUtil::RectsOverlap(c.b, c.a), c.overlap);
    }
}

TEST(ShapeOverlap, CirclesArStrict) {
    EXPECT_FALSE(MathShapeUtil::CircleContainsPoint({0, 0}, 1.0f, {1, 0}));
    EXPECT_TRUE(MathShapeUtil::CircleContainsPoint({0, 0}, 1.0f, {0.999f, 0}));
    EXPECT_FALSE(MathShapeUtil::CirclesOverlap({{0, 0}, 1}, {{2, 0}, 1}));
    EXPECT_TRUE(MathShapeUtil::CirclesOverlap({{0, 0}, 1}, {{1.99f, 0}, 1}));
    // The collider is placed on the plane by its x and z.
    EXPECT_TRUE(MathShapeUtil::SphereColliderContainsPoint({3, 100, 4}, 0.5f, {3, 4.9f}, 2.0f));
    EXPECT_FALSE(MathShapeUtil::SphereColliderContainsPoint({3, 100, 4}, 0.5f, {3, 5.1f}, 2.0f));
    // A scene collider: its centre offset and its transform's scale play no part.
    engine::Scene::Clear();
    engine::GameObject* magnet = engine::GameObject::Create("Magnet");
    magnet->transform()->SetPosition({3, 100, 4});
    magnet->transform()->SetLocalScale(glm::vec3(10.0f));
    auto* sphere = magnet->AddComponent<engine::SphereCollider>();
    sphere->SetRadius(0.5f);
    sphere->SetCenter({5, 0, 5});
    EXPECT_TRUE(MathShapeUtil::SphereColliderContainsPoint(sphere, {3, 4.9f}, 2.0f));
    EXPECT_FALSE(MathShapeUtil::SphereColliderContainsPoint(sphere, {3, 5.1f}, 2.0f));
    EXPECT_FALSE(MathShapeUtil::SphereColliderContainsPoint(static_cast<const engine::SphereCollider*>(nullptr),
                                                            {3, 4.9f}, 2.0f));
    engine::Scene::Clear();
}

TEST(ShapeOverlap, RectangleAndCircle) {
    const ShapeRect rect{0, 0, 2, 2};
    struct Case {
        glm::vec2 center;
        float radius;
        bool overlap;
    };
    const Case cases[] = {
        {{3, 1}, 1, false},       // only touches the side
        {{2.9f, 1}, 1, true},     // beside the rectangle, within its height
        {{2.5f, 2.5f}, 1, true},  // corner distance² 0.5
        {{2.8f, 2.8f}, 1, false}, // corner distance² 1.28
        {{1, 1}, 0.1f, true},     // inside
        {{-0.5f, -0.5f}, 1, true},
        {{1, -0.99f}, 1, true},   // below, within its width
    };
    for (const auto& c : cases)
        EXPECT_EQ(MathShapeUtil::RectCircleOverlap(rect, {c.center, c.radius}), c.overlap)
            << c.center.x << "," << c.center.y;
}

TEST(ShapeOverlap, CircleAndCapsule) {
    const ShapeCapsule capsule{{-5, 0}, {10, 0}, 1};
    struct Case {
        glm::vec2 center;
        bool overlap;
    };
    const Case cases[] = {
        {{0, 2}, false},     // distance equals the sum of radii
        {{0, 1.9f}, true},
        {{6.9f, 0}, true},   // beyond the far end, measured from the end point
        {{7.1f, 0}, false},
        {{-6.9f, 0}, true},  // before the start
        {{5.5f, 1.5f}, true},
    };
    for (const auto& c : cases) EXPECT_EQ(MathShapeUtil::CircleCapsuleOverlap({c.center, 1}, capsule), c.overlap);
    // A capsule of zero length overlaps nothing, not even a circle on its start.
    EXPECT_FALSE(MathShapeUtil::CircleCapsuleOverlap({{0, 0}, 1}, {{0, 0}, {0, 0}, 1}));
}

TEST(ShapeOverlap, CircleAndQuarterSector) {
    const ShapeSector quarter{{0, 0}, {1, 0}, {0, 1}, 0, 0, 1};
    const ShapeSector reversed{{0, 0}, {0, 1}, {1, 0}, 0, 0, 1};  // same sector, other winding
    struct Case {
        glm::vec2 center;
        float radius;
        bool overlap;
    };
    const Case cases[] = {
        {{0.5f, 0.5f}, 0.1f, true},    // inside the angle and the radius
        {{1.5f, 1.5f}, 0.1f, false},   // inside the angle, too far
        {{0.5f, -0.05f}, 0.1f, true},  // outside the angle, across the first edge
        {{-0.05f, 0.5f}, 0.1f, true},  // outside the angle, across the second edge
        {{-0.05f, 0}, 0.1f, true},     // holds the apex
        {{-0.5f, -0.5f}, 0.1f, false}, // behind the apex
        {{1.05f, 0}, 0.1f, true},      // the first edge's end reaches into the circle
        {{0.5f, -0.3f}, 0.1f, false},  // below the first edge, out of reach
    };
    for (const auto& c : cases) {
        EXPECT_EQ(MathShapeUtil::CircleSectorOverlap({c.center, c.radius}, quarter), c.overlap)
            << c.center.x << "," << c.center.y;
        EXPECT_EQ(MathShapeUtil::CircleSectorOverlap({c.center, c.radius}, reversed), c.overlap)
            << "reversed " << c.center.x << "," << c.center.y;
    }
}

TEST(ShapeOverlap, SpheresTouchOnlyWhenBarelyApart) {
    const ShapeSphere a{{0, 0, 0}, 1};
    EXPECT_TRUE(MathShapeUtil::SpheresTouch(a, {{2.0005f, 0, 0}, 1}));
    EXPECT_FALSE(MathShapeUtil::SpheresTouch(a, {{2, 0, 0}, 1}));
    EXPECT_FALSE(MathShapeUtil::SpheresTouch(a, {{1.9f, 0, 0}, 1}));
    EXPECT_FALSE(MathShapeUtil::SpheresTouch(a, {{2.01f, 0, 0}, 1}));
}

TEST(Bezier, PointsExcludeTheStartAndEndOnTheLastControlPoint) {
    const glm::vec3 p0{0, 0, 0}, p1{1, 2, 0}, p2{2, 0, 0};
    const auto points = MathShapeUtil::BezierPoints(4, p0, p1, p2);
    ASSERT_EQ(points.size(), 4u);
    const float ts[] = {0.25f, 0.5f, 0.75f, 1.0f};
    for (int i = 0; i < 4; ++i) {
        const glm::vec3 expected = MathShapeUtil::BezierPoint(ts[i], p0, p1, p2);
        EXPECT_EQ(points[static_cast<std::size_t>(i)], expected);
    }
    EXPECT_EQ(points.back(), p2);
    EXPECT_EQ(MathShapeUtil::BezierPoint(0.5f, p0, p1, p2), glm::vec3(1, 1, 0));
}

}  // namespace
