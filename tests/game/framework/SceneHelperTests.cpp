/*
 * Exercises scene, animation, camera, vector, layer, folder and open-space helpers on small
 * hand-built inputs. Tests that create game objects run on a fixture that empties the shared scene
 * around them, while pure calculations use plain tests. Process-wide state such as the frame time,
 * the data path and the snapshot render function is set inside a test and put back before it ends.
 * Rendering and ray casts are replaced by lambdas, which also check what they are called with.
 */
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdlib>
#include <filesystem>

#include "engine/core/Application.h"
#include "engine/core/Scene.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/BoxCollider.h"
#include "engine/core/SphereCollider.h"
#include "engine/render/Animator.h"
#include "engine/render/AnimatorController.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/ShapeRenderer.h"
#include "engine/ui/Camera.h"
#include "framework/CDeviceManager.h"
#include "framework/CameraSnapshot.h"
#include "framework/CommonExtensionUtil.h"
#include "framework/FPS_Check.h"

namespace {

using C = CommonExtensionUtil;

// The scene is global, so it is emptied on both sides of a test. Objects left by an earlier test
// could otherwise be found by name or tag, and ours could leak into the next one.
class SceneHelpers : public ::testing::Test {
protected:
    void SetUp() override { engine::Scene::Clear(); }
    void TearDown() override { engine::Scene::Clear(); }
};

TEST_F(SceneHelpers, SetWorldScaleDividesByTheParentWorldScale) {
    engine::GameObject* parent = engine::GameObject::Create("Parent");
    parent->transform()->SetLocalScale({2.0f, 4.0f, 0.5f});
    engine::GameObject* child = engine::Scene::CreateGameObject("Child", parent->transform());
    // World scale 2 under a parent of (2, 4, 0.5) needs the local scale (2/2, 2/4, 2/0.5) = (1,
    // 0.5, 4). The values are powers of two, so exact comparison works.
    C::SetWorldScale(child->transform(), 2.0f);
    EXPECT_EQ(child->transform()->localScale(), glm::vec3(1.0f, 0.5f, 4.0f));
    engine::GameObject* root = engine::GameObject::Create("Root");
    C::SetWorldScale(root->transform(), 2.0f);
    EXPECT_EQ(root->transform()->localScale(), glm::vec3(2.0f));
    C::SetWorldScale(static_cast<engine::Transform*>(nullptr), 2.0f);  // nothing happens
}

TEST_F(SceneHelpers, HierarchySearchesAndPaths) {
    engine::GameObject* root = engine::GameObject::Create("Root");
    engine::GameObject* a = engine::Scene::CreateGameObject("A", root->transform());
    engine::GameObject* a1 = engine::Scene::CreateGameObject("Target", a->transform());
    engine::GameObject* b = engine::Scene::CreateGameObject("Target", root->transform());
    // Depth first: A's subtree before the next sibling.
    EXPECT_EQ(C::FindChildRecursive(root->transform(), "Target"), a1->transform());
    // The search begins below the given transform: a1 is itself called Target but has no children,
    // so nothing is found.
    EXPECT_EQ(C::FindChildRecursive(a1->transform(), "Target"), nullptr);
    EXPECT_EQ(C::GetHierarchyPath(a1), "/Root/A/Target");
    EXPECT_TRUE(C::IsSelfOrDescendantOf(a1->transform(), root->transform()));
    // The object itself counts as inside its own hierarchy.
    EXPECT_TRUE(C::IsSelfOrDescendantOf(a->transform(), a->transform()));
    EXPECT_FALSE(C::IsSelfOrDescendantOf(b->transform(), a->transform()));
    C::SetLayerRecursively(root, 5);
    EXPECT_EQ(a1->layer(), 5);
    EXPECT_EQ(b->layer(), 5);
    C::DestroyAllChildren(root->transform());
    EXPECT_EQ(root->transform()->childCount(), 0);
    // a1 is a grandchild, so destroying the direct child A has to take its subtree along.
    EXPECT_TRUE(a1->isDestroyed());
}

TEST_F(SceneHelpers, EffectDurationCountsStartDelaysAndClipLengths) {
    engine::GameObject* effect = engine::GameObject::Create("Effect");
    auto* burst = effect->AddComponent<engine::ParticleSystem>();
    burst->SetStartLifetime(0.5f);
    burst->SetStartDelay(0.25f);
    engine::GameObject* child = engine::Scene::CreateGameObject("Spark", effect->transform());
    child->AddComponent<engine::ParticleSystem>()->SetStartLifetime(1.25f);
    child->SetActive(false);
    engine::GameObject* chest = engine::Scene::CreateGameObject("Chest", effect->transform());
    auto* animator = chest->AddComponent<engine::Animator>();
    // Burst lasts 0.25 delay + 0.5 lifetime = 0.75. Spark is inactive and its 1.25 is left out
    // while the flag is false.
    EXPECT_FLOAT_EQ(C::GetEffectDuration(effect, false), 0.75f);  // an animator without a controller counts not
    // With inactive objects included the longest part wins; the durations are not added up.
    EXPECT_FLOAT_EQ(C::GetEffectDuration(effect, true), 1.25f);
    animator->SetRuntimeAnimatorController(std::make_shared<engine::AnimatorController>(
        "Chest", std::vector<engine::AnimatorController::Clip>{{"open", 1.5f}, {"idle", 0.5f}}));
    // The longer clip, 1.5, now beats Spark's 1.25. The 0.5 clip adds nothing.
    EXPECT_FLOAT_EQ(C::GetEffectDuration(effect, true), 1.5f);
    EXPECT_EQ(C::GetEffectDuration(nullptr, true), 0.0f);
}

TEST_F(SceneHelpers, OutOfCameraViewTestsTheColliderBoundsAgainstTheMainCamera) {
    engine::GameObject* drop = engine::GameObject::Create("Drop");
    drop->transform()->SetPosition({0, 0, 10});
    EXPECT_FALSE(C::IsOutOfCameraView(drop, {}));  // no collider, no camera: nothing says it is unseen
    drop->AddComponent<engine::SphereCollider>()->SetRadius(1.0f);
    // A collider alone is not enough: without a main camera the answer stays false.
    EXPECT_FALSE(C::IsOutOfCameraView(drop, {}));
    engine::GameObject* eye = engine::GameObject::Create("Camera");
    eye->AddComponent<engine::Camera>();  // at the origin, looking along +z
    eye->SetTag("MainCamera");
    struct Case {
        glm::vec3 offset;
        bool out;
    };
    // The drop stands at z 10 with radius 1. Offset -30 puts it at z -20, behind the camera, and
    // 40 up is far above the view. At 6 up its bounds still reach down to y 5, and it counts as
    // visible.
    const Case cases[] = {{{0, 0, 0}, false}, {{0, 0, -30}, true}, {{0, 40, 0}, true}, {{0, 6, 0}, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.offset.y << ' ' << c.offset.z);
        EXPECT_EQ(C::IsOutOfCameraView(drop, c.offset), c.out);
    }
    EXPECT_FALSE(C::IsOutOfCameraView(nullptr, {}));
}

TEST_F(SceneHelpers, PointInsideColliderMeansTheClosestPointIsThePoint) {
    engine::GameObject* area = engine::GameObject::Create("BossArea");
    area->transform()->SetPosition({5, 0, 5});
    auto* box = area->AddComponent<engine::BoxCollider>();
    box->SetSize({4, 2, 4});
    auto* ring = engine::GameObject::Create("Ring")->AddComponent<engine::SphereCollider>();
    ring->SetRadius(2.0f);
    struct Case {
        const engine::Collider* collider;
        glm::vec3 point;
        bool inside;
    };
    // The box spans 3 to 7 in x and z and -1 to 1 in y, so (7, 1, 3) is a corner, and the surface
    // counts as inside. The ring has radius 2 around the origin. A null collider contains no
    // point.
    const Case cases[] = {
        {box, {5, 0, 5}, true},   {box, {7, 1, 3}, true},  // on the corner
        {box, {7.01f, 0, 5}, false}, {ring, {0, 0, 1.9f}, true}, {ring, {0, 2.1f, 0}, false},
        {nullptr, {0, 0, 0}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.point.x << ' ' << c.point.y << ' ' << c.point.z);
        EXPECT_EQ(C::IsPointInsideCollider(c.collider, c.point), c.inside);
    }
}

TEST_F(SceneHelpers, RenderQueueKeepsOffsetsAndFoldsSortingOrders) {
    // Builds a renderer with a material of its own, so the queues start out independent of each
    // other.
    auto renderer = [](const char* name, engine::Transform* parent, int queue, int sortingOrder) {
        engine::GameObject* o = engine::Scene::CreateGameObject(name, parent);
        auto* r = o->AddComponent<engine::ShapeRenderer>();
        auto material = std::make_shared<engine::Material>(name);
        material->SetRenderQueue(queue);
        r->SetSharedMaterial(material);
        r->SetSortingOrder(sortingOrder);
        return r;
    };
    struct Case {
        bool keepOffsets;
        int root, glow, trail;  // queues afterwards
    };
    // Glow starts one above Root, 3001 against 3000, so it ends at 4001 when offsets are kept and
    // at 4000 otherwise. Trail starts 10 below Root, but that distance is not subtracted: in both
    // cases it gets 4000 plus its sorting order 2.
    const Case cases[] = {{false, 4000, 4000, 4002}, {true, 4000, 4001, 4002}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.keepOffsets);
        engine::GameObject* effect = engine::GameObject::Create("Effect");
        engine::ShapeRenderer* root = renderer("Root", nullptr, 3000, 0);
        root->transform()->SetParent(effect->transform());
        engine::ShapeRenderer* glow = renderer("Glow", effect->transform(), 3001, 0);
        engine::ShapeRenderer* trail = renderer("Trail", effect->transform(), 2990, 2);
        // Fetched before the call, because afterwards the renderer no longer uses this material
        // and the test could not see whether it was left alone.
        const std::shared_ptr<engine::Material> shared = glow->sharedMaterial();
        C::SetRenderQueue(effect, 4000, c.keepOffsets);
        EXPECT_EQ(root->RenderQueue(), c.root);
        EXPECT_EQ(glow->RenderQueue(), c.glow);  // drawn after the root as before
        EXPECT_EQ(trail->RenderQueue(), c.trail);
        // The order now lives in the queue. If it stayed on the renderer as well, it would count
        // twice.
        EXPECT_EQ(trail->sortingOrder(), 0);
        EXPECT_EQ(shared->renderQueue(), 3001);  // each renderer changed its own material
        engine::Scene::DestroyImmediate(effect);
    }
    C::SetRenderQueue(nullptr, 4000, true);
}

TEST_F(SceneHelpers, ClipsPlayByIndexAndByName) {
    auto* animator = engine::GameObject::Create("Chest")->AddComponent<engine::Animator>();
    auto chest = std::make_shared<engine::AnimatorController>(
        "Chest", std::vector<engine::AnimatorController::Clip>{{"Idle", 1.0f}, {"Open", 2.0f}});
    EXPECT_FALSE(C::PlayClipAt(animator, 0, 0.0f, 0));  // no controller yet
    // A controller is passed in, yet the call fails while the animator has none. The same function
    // succeeds further down, once one is set.
    EXPECT_FALSE(C::SetControllerAndPlay(animator, chest, 1));
    EXPECT_FALSE(C::RestartCurrentState(animator, 0.0f, 0));
    animator->SetRuntimeAnimatorController(chest);
    struct Case {
        int index;
        float time;
        bool played;
        const char* state;
    };
    // The rows share one animator and depend on their order: indices 2 and -1 are refused and must
    // leave Idle, started by the row before them, in place.
    const Case cases[] = {{1, 0.5f, true, "Open"}, {0, 0.0f, true, "Idle"}, {2, 0.0f, false, "Idle"},
                          {-1, 0.0f, false, "Idle"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.index);
        EXPECT_EQ(C::PlayClipAt(animator, c.index, c.time, 1), c.played);
        EXPECT_TRUE(animator->IsInState(c.state, 1));
    }
    EXPECT_FALSE(C::RestartCurrentState(animator, 0.0f, 3));  // a layer that never played
    // Playing by name has to switch a disabled animator on again. The odd spelling oPEN shows that
    // letter case is ignored.
    animator->SetEnabled(false);
    EXPECT_TRUE(C::PlayClipByName(animator, "oPEN", 0.25f, 0));
    EXPECT_TRUE(animator->enabled());
    EXPECT_TRUE(animator->IsInState("Open", 0));
    EXPECT_FLOAT_EQ(animator->GetLayer(0).normalizedTime, 0.25f);
    EXPECT_FALSE(C::PlayClipByName(animator, "Close", 0.0f, 0));
    // Open is already the current state, so the state name cannot tell a restart from a call that
    // did nothing. The play counter can.
    const int plays = animator->GetLayer(0).plays;
    EXPECT_TRUE(C::RestartCurrentState(animator, 0.5f, 0));
    EXPECT_EQ(animator->GetLayer(0).plays, plays + 1);
    EXPECT_TRUE(animator->IsInState("Open", 0));

    auto lid = std::make_shared<engine::AnimatorController>(
        "Lid", std::vector<engine::AnimatorController::Clip>{{"Shut", 1.0f}});
    // A null controller is refused, even though the animator already holds a working one.
    EXPECT_FALSE(C::SetControllerAndPlay(animator, nullptr, 0));
    EXPECT_TRUE(C::SetControllerAndPlay(animator, lid, 0));
    EXPECT_EQ(animator->runtimeAnimatorController(), lid);
    EXPECT_TRUE(animator->IsInState("Shut", 0));
    EXPECT_FALSE(C::PlayClipAt(nullptr, 0, 0.0f, 0));
}

TEST(VectorHelpers, ConversionsCopyComponentsBitForBit) {
    const glm::vec3 v{0.1f, -3.3e-38f, 1e30f};
    const glm::vec3 back = C::ToVector3(C::ToFloat3(v));
    // Comparing bit patterns demands the identical float, with no tolerance for a rounding step on
    // the way.
    for (int i = 0; i < 3; ++i) EXPECT_EQ(std::bit_cast<std::uint32_t>(back[i]), std::bit_cast<std::uint32_t>(v[i]));
    // glm takes w first here, so this is w 2 and y 3. Its length is not 1, so any normalising
    // would change both numbers.
    const glm::quat q = glm::quat(2.0f, 0.0f, 3.0f, 0.0f);  // not normalised
    const engine::quaternion m = C::ToMathQuaternion(q);
    EXPECT_EQ(m.w, 2.0f);
    EXPECT_EQ(m.y, 3.0f);
    EXPECT_EQ(C::WithY({1, 2, 3}, 0), glm::vec3(1, 0, 3));
    EXPECT_EQ(C::AddXYZ({1, 2, 3}, 1, 1, -3), glm::vec3(2, 3, 0));
}

TEST(VectorHelpers, AnglesAndSides) {
    EXPECT_FLOAT_EQ(C::AngleBetween({1, 0, 0}, {0, 0, 1}), 90.0f);
    // A zero vector has no direction; the result is a plain 0 and not the NaN that dividing by its
    // length would give.
    EXPECT_EQ(C::AngleBetween({0, 0, 0}, {0, 0, 1}), 0.0f);
    EXPECT_NEAR(C::AngleBetween({1, 0, 0}, {-1, 0, 0}), 180.0f, 1e-4f);
    // Exactly 90 degrees still counts as within.
    EXPECT_TRUE(C::IsWithin90Degrees({1, 0, 0}, {0, 0, 1}));
    EXPECT_FALSE(C::IsWithin90Degrees({1, 0, 0}, {-1, 0, 0.1f}));
    // The sign follows dot(cross(first, second), third): x cross z is -y, which against up gives
    // -1. Swapping the first two flips it, and parallel vectors give 0.
    EXPECT_EQ(C::SideSign({1, 0, 0}, {0, 0, 1}, {0, 1, 0}), -1);
    EXPECT_EQ(C::SideSign({0, 0, 1}, {1, 0, 0}, {0, 1, 0}), 1);
    EXPECT_EQ(C::SideSign({1, 0, 0}, {2, 0, 0}, {0, 1, 0}), 0);
    // A quarter turn about x carries y onto z. The tolerance is needed because the cosine of 90
    // degrees is not exactly 0 in floats.
    const glm::vec3 r = C::RotateAroundX({1, 1, 0}, 90.0f);
    EXPECT_NEAR(r.y, 0.0f, 1e-6f);
    EXPECT_NEAR(r.z, 1.0f, 1e-6f);
    // Only values above 180 are brought down: 190 - 360 = -170, and 540 ends at 180, which is
    // itself allowed. Values below are returned as they are, even -190.
    const std::pair<float, float> wraps[] = {{190, -170}, {180, 180}, {-190, -190}, {720, 0}, {540, 180}, {-30, -30}};
    for (const auto& [in, out] : wraps) EXPECT_FLOAT_EQ(C::WrapAngle180(in), out) << in;
    EXPECT_TRUE(C::LayerMaskHasAll(0b1010, {1, 3}));
    EXPECT_FALSE(C::LayerMaskHasAll(0b1010, {1, 2}));
    // An empty list gives false, although "all of none" would usually be true, so callers cannot
    // use it as a match for anything.
    EXPECT_FALSE(C::LayerMaskHasAll(0b1010, {}));
    int mask = 0b1111;
    // The mask is changed in place: 1111 without bits 0 and 2 leaves 1010.
    C::RemoveLayers(mask, {0, 2});
    EXPECT_EQ(mask, 0b1010);
}

TEST(LayerHelpers, MaskFromLayersKeepsTheNamedLayers) {
    // Layers are bit positions, so 0 and 5 give 1 + 32, written 100001 in binary.
    EXPECT_EQ(C::MaskFromLayers({0, 5}), 0b100001);
    EXPECT_EQ(C::MaskFromLayers({0, 3, 5}), 0b100001);  // layer 3 has no name
    EXPECT_EQ(C::MaskFromLayers({3, 6, 31}), 0);
    EXPECT_EQ(C::MaskFromLayers({}), 0);
    // -1 and 40 are no bit positions of a 32-bit mask, and shifting by them would be undefined.
    // They are skipped, and layer 4 still gets through.
    EXPECT_EQ(C::MaskFromLayers({-1, 40, 4}), 0b10000);
}

TEST(DeviceFolder, AndroidFormAndDesktopFolder) {
    struct Case {
        const char* persistent;
        bool android;
        const char* folder;
    };
    // The converted form is /data/data/ plus the text between the first "data/" and the next one
    // or the end, which is why the fourth row gives P/. A path without "data/" falls back to the
    // package name. The first row is converted even with the flag off, because it lies under
    // Android/data.
    const Case cases[] = {
        {"/storage/emulated/0/Android/data/com.ostra.game/files", false, "/data/data/com.ostra.game/files"},
        {"/storage/emulated/0/Android/data/com.ostra.game/files", true, "/data/data/com.ostra.game/files"},
        {"/sdcard/files", true, "/data/data/com.ostra79.game"},
        {"/a/data/P/data/x", true, "/data/data/P/"},
        // On the desktop the persistent folder is used as it is, "data/" in it or not.
        {"/home/u/.local/share/ostra79", false, "/home/u/.local/share/ostra79"},
        {"/tmp/gamedata/run1", false, "/tmp/gamedata/run1"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CDeviceManager::ResolveDeviceFolder(c.persistent, "com.ostra79.game", c.android), c.folder)
            << c.persistent;
}

TEST(DeviceFolder, BasePathIsCreatedBelowThePersistentFolder) {
    // mkdtemp overwrites the X characters in place, so the pattern must be a writable string. From
    // then on it holds the real folder name, which the removal at the end relies on.
    std::string pattern = (std::filesystem::temp_directory_path() / "fw_device_XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    // This folder does not exist yet, so GetBasePath has to create two levels, not just the last
    // one.
    const std::filesystem::path dir = std::filesystem::path(pattern) / "persistent";
    engine::Application::SetPersistentDataPath(dir.string());
    const std::string base = CDeviceManager::GetBasePath();
    EXPECT_EQ(base, dir.string() + "/game");
    EXPECT_TRUE(std::filesystem::is_directory(base));
    engine::Application::Reset();
    std::filesystem::remove_all(pattern);
}

TEST(FrameTimeOverlay, LayoutSmoothingAndText) {
    FPS_Check check;
    // fFont_Size is not the drawn size: 25 on a screen 1000 high gives a font of 80.
    check.fFont_Size = 25;
    const auto layout = check.Layout(600, 1000);
    EXPECT_EQ(layout.fontSize, 80);
    EXPECT_EQ(layout.height, 20);
    EXPECT_EQ(layout.width, 600);
    FPS_Check defaults;
    defaults.Start();
    EXPECT_EQ(defaults.fFont_Size, 50);
    engine::Time::Reset();
    engine::Time::BeginFrame(0.02f);
    defaults.Update();
    // After one frame of 0.02 s the smoothed value stands at 0.002, a tenth of it, so a single
    // slow frame hardly moves the display.
    EXPECT_FLOAT_EQ(defaults.SmoothedDeltaTime, 0.002f);
    defaults.SmoothedDeltaTime = 0.016f;
    // 1 / 0.016 is about 62.5 and shows as 63. Formatting an exact 62.5 with "%.0f" usually gives
    // 62, so the rounding method matters here.
    EXPECT_EQ(defaults.LabelText(), "16.0 ms (63 fps)");
    engine::Time::Reset();
}

TEST_F(SceneHelpers, CameraSnapshotKeepsItsFirstTextureAndShowsTheObjectOnlyWhileRendering) {
    engine::GameObject* cameraObject = engine::GameObject::Create("SnapshotCamera");
    auto* camera = cameraObject->AddComponent<engine::Camera>();
    engine::GameObject* shown = engine::GameObject::Create("Shown");
    shown->SetActive(false);
    int renders = 0;
    bool shownWhileRendering = false;
    // Replaces the drawing and records whether the object was active at that moment, which cannot
    // be seen after Capture has returned.
    CameraSnapshot::SetRenderFunction([&](const engine::Camera&, engine::Texture2D& target) {
        ++renders;
        shownWhileRendering = shown->activeSelf();
        target.Fill(engine::Color(1, 0, 0, 1));
    });
    const auto first = CameraSnapshot::Capture(camera, shown, 256, 256);
    // The larger size is ignored: the first 256 × 256 texture is returned again, but the picture
    // is rendered anew, hence two renders.
    const auto second = CameraSnapshot::Capture(camera, shown, 512, 512);
    // The lambda refers to local variables of this test, so it must be removed before they go out
    // of scope.
    CameraSnapshot::SetRenderFunction(nullptr);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first, second);
    EXPECT_EQ(second->width(), 256);
    EXPECT_EQ(second->height(), 256);
    EXPECT_EQ(renders, 2);
    EXPECT_TRUE(shownWhileRendering);
    EXPECT_FALSE(shown->activeSelf());
    EXPECT_EQ(second->GetPixel(3, 3), engine::Color(1, 0, 0, 1));
    EXPECT_EQ(CameraSnapshot::Capture(nullptr, shown, 8, 8), nullptr);
}

TEST(OpenPoint, ArcsEndAtTheNextHitOrAt360) {
    // The callback answers whether a degree is blocked. With nothing blocked there is one arc from
    // 1 to 360.
    const auto all = C::FindOpenArcs([](int) { return false; });
    ASSERT_EQ(all.size(), 1u);
    EXPECT_EQ(all[0].start, 1);
    EXPECT_EQ(all[0].end, 360);
    EXPECT_TRUE(C::FindOpenArcs([](int) { return true; }).empty());
    // Free from 10 to 19 and from 300 on.
    const auto two = C::FindOpenArcs([](int d) { return !((d >= 10 && d < 20) || d >= 300); });
    ASSERT_EQ(two.size(), 2u);
    EXPECT_EQ(two[0].start, 10);
    // The end is the first blocked degree, 20, not the last free one. An arc that meets no further
    // hit closes at 360.
    EXPECT_EQ(two[0].end, 20);
    EXPECT_EQ(two[1].start, 300);
    EXPECT_EQ(two[1].end, 360);
}

TEST_F(SceneHelpers, RandomOpenPointLandsOnAFreeHeading) {
    engine::GameObject* object = engine::GameObject::Create("Finder");
    object->transform()->SetPosition({10.0f, 0.0f, 5.0f});
    // Everything blocked but headings 90..99 (pointing along +x).
    const auto rays = [](const glm::vec3& origin, const glm::vec3& direction, float length, int mask) {
        EXPECT_FLOAT_EQ(origin.y, 1.0f);
        EXPECT_FLOAT_EQ(length, 3.0f);
        EXPECT_EQ(mask, 4);
        // With x first, heading 0 points along +z and 90 along +x; 57.29578 turns radians into
        // degrees. The half-degree margins absorb rounding, so 90 and 99 are free while 89 and 100
        // are blocked.
        const float degrees = std::atan2(direction.x, direction.z) * 57.29578f;
        return !(degrees > 89.5f && degrees < 99.5f);
    };
    engine::Random::InitState(5);
    for (int i = 0; i < 20; ++i) {
        // The range 300 becomes a ray of length 3, a hundredth of it. The rays start at height 1,
        // but the point returned lies at the object's own height 0.
        const glm::vec3 p = C::RandomOpenPoint(object->transform(), 300.0f, 4, rays);
        EXPECT_NEAR(glm::length(p - glm::vec3(10.0f, 0.0f, 5.0f)), 3.0f, 1e-4f);
        // The free heading furthest from +x is 99: 10 + 3 × sin 99° is about 12.96, still above
        // the limit.
        EXPECT_GT(p.x, 12.9f);
        EXPECT_FLOAT_EQ(p.y, 0.0f);
    }
    // The zero vector is the answer both without an object and without a free heading, so a caller
    // cannot tell it from a real point at the origin.
    EXPECT_EQ(C::RandomOpenPoint(nullptr, 300.0f, 4, rays), glm::vec3(0.0f));
    EXPECT_EQ(C::RandomOpenPoint(object->transform(), 300.0f, 4, [](auto&&...) { return true; }), glm::vec3(0.0f));
}

}  // namespace
