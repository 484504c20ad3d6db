/*
 * Checks helpers that switch objects on and off, find and re-parent them, and turn directions,
 * followed by value helpers for angles, vector conversions, flags and copies. The scene tests
 * build tiny parent and child pairs in the shared scene, then compare an object's own state with
 * what its parent makes of it. The value tests need no scene. Null arguments are passed on purpose
 * in several places and must be ignored or give a neutral result.
 */
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <set>

#include <glm/gtc/quaternion.hpp>

#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/SphereCollider.h"
#include "framework/CommonExtensionUtil.h"

namespace {

using C = CommonExtensionUtil;

// Empties the global scene before and after a test, since the search by name would also find
// objects left over from another one.
class SceneObjectActivation : public ::testing::Test {
protected:
    void SetUp() override { engine::Scene::Clear(); }
    void TearDown() override { engine::Scene::Clear(); }
};

TEST_F(SceneObjectActivation, OwnAndParentObjectsSwitchAndAbsentOnesAreIgnored) {
    engine::GameObject* parent = engine::GameObject::Create("Parent");
    engine::GameObject* child = engine::Scene::CreateGameObject("Child", parent->transform());
    // The helpers are handed a component and work on the object that carries it, or on that
    // object's parent.
    auto* collider = child->AddComponent<engine::SphereCollider>();
    auto* rootCollider = parent->AddComponent<engine::SphereCollider>();

    C::SetOwnObjectActive(collider, false);
    EXPECT_FALSE(child->activeSelf());
    C::SetOwnObjectActive(collider, true);
    EXPECT_TRUE(child->activeSelf());

    C::SetParentActive(collider, false);
    EXPECT_FALSE(parent->activeSelf());
    // Switching the parent off leaves the child's own flag alone. Only the check through the
    // hierarchy notices the difference.
    EXPECT_TRUE(child->activeSelf());
    EXPECT_FALSE(C::IsActiveAndEnabledInHierarchy(collider));  // its parent is off
    C::SetActiveSafe(parent, true);
    EXPECT_TRUE(C::IsActiveAndEnabledInHierarchy(collider));
    // The object is active again, but the component's own switch also has to be on for the check
    // to pass.
    collider->SetEnabled(false);
    EXPECT_FALSE(C::IsActiveAndEnabledInHierarchy(collider));

    C::SetParentActive(rootCollider, false);  // a root has no parent: nothing happens
    EXPECT_TRUE(parent->activeSelf());
    C::SetActiveSafe(nullptr, false);
    C::SetOwnObjectActive(nullptr, false);
    C::SetParentActive(nullptr, false);
    EXPECT_FALSE(C::IsActiveAndEnabledInHierarchy(nullptr));
}

TEST_F(SceneObjectActivation, FindByNameSeesOnlyActiveObjects) {
    engine::GameObject* target = engine::GameObject::Create("Needle");
    EXPECT_EQ(C::FindObjectByName("Needle"), target);
    EXPECT_EQ(C::FindObjectByName("Haystack"), nullptr);
    target->SetActive(false);
    EXPECT_EQ(C::FindObjectByName("Needle"), nullptr);
}

TEST_F(SceneObjectActivation, ParentingKeepsOrSetsTheLocalValues) {
    engine::GameObject* parent = engine::GameObject::Create("Parent");
    parent->transform()->SetLocalPosition({10, 0, 0});
    parent->transform()->SetLocalScale(glm::vec3(2.0f));
    const glm::quat turned = glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 1, 0));

    engine::GameObject* kept = engine::GameObject::Create("Kept");
    kept->transform()->SetLocalPosition({1, 2, 3});
    kept->transform()->SetLocalRotation(turned);
    kept->transform()->SetLocalScale(glm::vec3(0.5f));
    // The parent is moved and scaled so that the two ways of re-parenting differ. Keeping the
    // world place would turn (1, 2, 3) into ((1 - 10) / 2, 2 / 2, 3 / 2) = (-4.5, 1, 1.5); here
    // the local numbers must stay.
    C::SetParentKeepLocal(kept, parent);
    EXPECT_EQ(kept->transform()->parent(), parent->transform());
    EXPECT_EQ(kept->transform()->localPosition(), glm::vec3(1, 2, 3));
    EXPECT_EQ(kept->transform()->localScale(), glm::vec3(0.5f));
    // For unit quaternions a dot product of 1 means the same rotation, which tolerates small
    // rounding differences.
    EXPECT_NEAR(glm::dot(kept->transform()->localRotation(), turned), 1.0f, 1e-6f);

    engine::GameObject* placed = engine::GameObject::Create("Placed");
    placed->transform()->SetLocalScale(glm::vec3(3.0f));
    // Rotation and scale are optional. Leaving them out keeps the object's present values instead
    // of resetting them.
    C::SetParentWithLocal(placed->transform(), parent->transform(), {0, 1, 0});
    EXPECT_EQ(placed->transform()->parent(), parent->transform());
    EXPECT_EQ(placed->transform()->localPosition(), glm::vec3(0, 1, 0));
    EXPECT_EQ(placed->transform()->localScale(), glm::vec3(3.0f));  // not given: kept
    C::SetParentWithLocal(placed->transform(), parent->transform(), {0, 0, 0}, turned, glm::vec3(1.0f));
    EXPECT_EQ(placed->transform()->localScale(), glm::vec3(1.0f));
    EXPECT_NEAR(glm::dot(placed->transform()->localRotation(), turned), 1.0f, 1e-6f);

    engine::GameObject* alone = engine::GameObject::Create("Alone");
    C::SetParentKeepLocal(alone->transform(), nullptr);
    C::SetParentWithLocal(nullptr, parent->transform(), {1, 1, 1});
    EXPECT_EQ(alone->transform()->parent(), nullptr);
}

TEST_F(SceneObjectActivation, LocalToWorldDirectionTurnsWithoutMoving) {
    engine::GameObject* object = engine::GameObject::Create("Turned");
    object->transform()->SetLocalPosition({100, 100, 100});
    // A quarter turn about y takes +z to +x and +x to -z, so (1, 2, 0) becomes (0, 2, -1). The
    // large position would show at once if it were added.
    object->transform()->SetLocalRotation(glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 1, 0)));
    const glm::vec3 forward = C::LocalToWorldDirection(object, {0, 0, 1});
    EXPECT_NEAR(forward.x, 1.0f, 1e-5f);
    EXPECT_NEAR(forward.y, 0.0f, 1e-5f);
    EXPECT_NEAR(forward.z, 0.0f, 1e-5f);
    const glm::vec3 mixed = C::LocalToWorldDirection(object->transform(), {1, 2, 0});
    EXPECT_NEAR(mixed.x, 0.0f, 1e-5f);
    EXPECT_NEAR(mixed.y, 2.0f, 1e-5f);
    EXPECT_NEAR(mixed.z, -1.0f, 1e-5f);
    EXPECT_EQ(C::LocalToWorldDirection(static_cast<const engine::GameObject*>(nullptr), {1, 1, 1}), glm::vec3(0.0f));
}

TEST(SceneValueHelpers, EighthAnglesCoverAllEightHeadings) {
    // The seed makes the draws repeatable, and 400 of them leave ample room for all eight angles
    // to turn up.
    engine::Random::InitState(7);
    std::set<float> seen;
    for (int i = 0; i < 400; ++i) {
        const float angle = C::RandomEighthAngle();
        // Multiples of 45 up to 315 are exact in a float, so the remainder can be compared with 0.
        // 360 must not occur, being heading 0 again.
        EXPECT_EQ(std::fmod(angle, 45.0f), 0.0f) << angle;
        EXPECT_GE(angle, 0.0f);
        EXPECT_LE(angle, 315.0f);
        seen.insert(angle);
    }
    EXPECT_EQ(seen.size(), 8u);
}

TEST(SceneValueHelpers, TwoAndFourComponentConversionsNeverNormalise) {
    // -0.0 equals 0.0 under ==, so only the bit comparison notices a lost sign. 1e-40 lies below
    // the smallest normal float and would vanish if it were flushed to zero.
    const glm::vec4 v{3.0f, -0.0f, 1e-40f, 9.0f};
    const glm::vec4 back = C::ToVector4(C::ToFloat4(v));
    for (int i = 0; i < 4; ++i) EXPECT_EQ(std::bit_cast<std::uint32_t>(back[i]), std::bit_cast<std::uint32_t>(v[i]));
    EXPECT_EQ(C::ToVector2(C::ToFloat2({5.0f, -6.0f})), glm::vec2(5.0f, -6.0f));
    const glm::quat q = C::ToQuaternion(C::ToMathQuaternion(glm::quat(4.0f, 1.0f, 0.0f, 2.0f)));
    EXPECT_EQ(q.w, 4.0f);
    EXPECT_EQ(q.x, 1.0f);
    EXPECT_EQ(q.z, 2.0f);
}

// Each named flag is a single bit, so combining them cannot overlap. The fixed underlying type
// makes the unnamed value 7 valid too.
enum class Bits : int { None = 0, A = 1, B = 2, C = 4 };

struct Plain {
    int Value = 0;
    std::vector<int> List;
};

TEST(SceneValueHelpers, FlagAndCopyHelpers) {
    EXPECT_EQ(C::CombineBits(0b0101, 0b0011), 0b0111);
    EXPECT_EQ(C::WithFlags(Bits::A, Bits::B, Bits::C), static_cast<Bits>(7));
    EXPECT_EQ(C::WithFlags(1, 4), 5);
    Plain source{3, {1, 2}};
    Plain copy = C::DeepCopy(source);
    // The source is changed after copying; a list shared between the two would now show the 9 in
    // the copy.
    source.List.push_back(9);
    EXPECT_EQ(copy.Value, 3);
    EXPECT_EQ(copy.List, (std::vector<int>{1, 2}));  // no shared storage
}

}  // namespace
