/*
 * Checks the world-space shape of sphere and box colliders and the lookup between layer numbers
 * and names. A collider takes its place, turn and scale from its object's transform, and the tests
 * read it back through its bounds and the closest point to a given one. Inside points must come
 * back unchanged, outside points land on the surface.
 */
#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>

#include "engine/core/BoxCollider.h"
#include "engine/core/LayerMask.h"
#include "engine/core/Scene.h"
#include "engine/core/SphereCollider.h"
#include "engine/core/Transform.h"

namespace engine {
namespace {

// Scene objects live in static state, so it is cleared on both sides of each test.
class Colliders : public ::testing::Test {
protected:
    void SetUp() override { Scene::Clear(); }
    void TearDown() override { Scene::Clear(); }
};

TEST_F(Colliders, SphereHoldsPointsWithinItsScaledRadius) {
    GameObject* object = Scene::CreateGameObject("ball");
    object->transform()->SetPosition({10, 0, 0});
    object->transform()->SetLocalScale({1, 3, 2});
    auto* sphere = object->AddComponent<SphereCollider>();
    // The offset is scaled axis by axis: y is 1 * 3.
    sphere->SetCenter({0, 1, 0});  // world (10, 3, 0) under the scale
    sphere->SetRadius(0.5f);        // world radius 1.5: the largest scale axis
    EXPECT_EQ(sphere->WorldCenter(), glm::vec3(10, 3, 0));
    EXPECT_FLOAT_EQ(sphere->WorldRadius(), 1.5f);
    // The bounds are the centre (10, 3, 0) less and plus the radius 1.5 on each axis.
    EXPECT_EQ(sphere->bounds().min(), glm::vec3(8.5f, 1.5f, -1.5f));
    EXPECT_EQ(sphere->bounds().max(), glm::vec3(11.5f, 4.5f, 1.5f));

    struct Case {
        glm::vec3 point;
        glm::vec3 closest;
    };
    const Case cases[] = {
        {{10, 3, 0}, {10, 3, 0}},         // the centre
        {{11.5f, 3, 0}, {11.5f, 3, 0}},   // on the surface
        {{10.3f, 3.1f, 0.2f}, {10.3f, 3.1f, 0.2f}},
        {{14, 3, 0}, {11.5f, 3, 0}},      // outside: onto the surface toward the point
        {{10, -3, 0}, {10, 1.5f, 0}},
    };
    // In the last case the point lies 6 below the centre, so the answer is 3 - 1.5 = 1.5 on the
    // same vertical line.
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.point.x << ' ' << c.point.y << ' ' << c.point.z);
        const glm::vec3 closest = sphere->ClosestPoint(c.point);
        EXPECT_NEAR(closest.x, c.closest.x, 1e-5f);
        EXPECT_NEAR(closest.y, c.closest.y, 1e-5f);
        EXPECT_NEAR(closest.z, c.closest.z, 1e-5f);
    }
}

TEST_F(Colliders, TurnedBoxGivesInsidePointsBackUnchanged) {
    GameObject* object = Scene::CreateGameObject("crate");
    object->transform()->SetPosition({0, 0, 5});
    object->transform()->SetRotation(glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 1, 0)));
    auto* box = object->AddComponent<BoxCollider>();
    box->SetSize({4, 2, 2});  // turned a quarter: 4 along world z, 2 along world x
    // Bounds are aligned to the world axes, and extents are half sizes: 4 along z gives 2. The
    // quarter turn is not exact in floats, hence the tolerances.
    const Bounds bounds = box->bounds();
    EXPECT_NEAR(bounds.extents.x, 1.0f, 1e-5f);
    EXPECT_NEAR(bounds.extents.z, 2.0f, 1e-5f);
    EXPECT_NEAR(bounds.center.z, 5.0f, 1e-5f);

    // A point inside comes back bit for bit, so "closest == point" is a containment test.
    const glm::vec3 inside{0.3f, 0.7f, 6.9f};
    // Compared exactly, unlike the rest: a trip into the box's own space and back could change the
    // last bits. The point is inside, with z 6.9 below the face at 5 + 2 = 7.
    EXPECT_EQ(box->ClosestPoint(inside), inside);
    const glm::vec3 outside = box->ClosestPoint({0, 0, 9});
    EXPECT_NEAR(outside.z, 7.0f, 1e-5f);
    EXPECT_NEAR(outside.x, 0.0f, 1e-5f);
    // Only the axis that lies outside is moved: x goes from 3 to the face at 1, y stays.
    const glm::vec3 beside = box->ClosestPoint({3, 0.5f, 5});
    EXPECT_NEAR(beside.x, 1.0f, 1e-5f);
    EXPECT_NEAR(beside.y, 0.5f, 1e-5f);
}

TEST(LayerNames, OnlyTheBuiltInLayersHaveNames) {
    struct Case {
        int layer;
        std::string_view name;
    };
    // Layers 3, 6 and 31 are valid numbers without a name; 32 and -1 lie outside the 32 layers and
    // must give an empty name too.
    const Case cases[] = {{0, "Default"}, {1, "TransparentFX"}, {2, "Ignore Raycast"}, {3, ""}, {4, "Water"},
                          {5, "UI"},      {6, ""},              {31, ""},             {32, ""}, {-1, ""}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.layer);
        EXPECT_EQ(LayerMask::LayerToName(c.layer), c.name);
        // Several layers share the empty name, so it cannot lead back to one number.
        if (!c.name.empty()) {
            EXPECT_EQ(LayerMask::NameToLayer(c.name), c.layer);
        }
    }
    EXPECT_EQ(LayerMask::NameToLayer(""), -1);
    // Names are matched with their case.
    EXPECT_EQ(LayerMask::NameToLayer("ui"), -1);
}

}  // namespace
}  // namespace engine
