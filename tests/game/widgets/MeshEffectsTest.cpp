/*
 * Checks two effects that rewrite the vertices of a UI mesh, a colour gradient and a shear, and a
 * billboard that takes over the main camera's rotation. The mesh tests set an effect's fields,
 * have the graphic build its mesh again and compare the colour or position of each vertex with a
 * value worked out from the rectangle's size. The billboard test runs frames instead, first
 * without a camera and then with one.
 */
#include <gtest/gtest.h>

#include "WidgetTestScene.h"
#include "engine/ui/Camera.h"
#include "engine/ui/Image.h"
#include "widgets/graphics/Billboard.h"
#include "widgets/graphics/CUIGradient.h"
#include "widgets/graphics/CUIShear.h"

namespace widgets_test {
namespace {

const engine::Color32 kRed{255, 0, 0, 255};
const engine::Color32 kBlue{0, 0, 255, 255};
const engine::Color32 kWhite{255, 255, 255, 255};

class GradientTest : public ::testing::Test {
protected:
    // An image centred on the origin of its rectangle, whole pixels on screen.
    CUIGradient* Graded(glm::vec2 size, float angle) {
        engine::Image* image = scene.AddImage("graded", {540, 960}, size);
        auto* g = image->gameObject()->AddComponent<CUIGradient>();
        // Both alpha keys are 1, so the end colours come out opaque and equal kRed and kBlue
        // exactly.
        g->gradient.SetKeys({{engine::Colors::Red, 0.0f}, {engine::Colors::Blue, 1.0f}}, {{1.0f, 0.0f}, {1.0f, 1.0f}});
        g->angle = angle;
        graphic = image;
        return g;
    }
    const engine::VertexHelper& Mesh() {
        // The effect's fields are set after the image exists, so the mesh is marked dirty to be
        // built again with the current settings.
        graphic->SetVerticesDirty();
        return graphic->GetMesh();
    }
    WidgetTestScene scene;
    engine::Graphic* graphic = nullptr;
};

TEST_F(GradientTest, AngleZeroRunsFromTheLeftEdgeToTheRightEdge) {
    Graded({100, 40}, 0.0f);
    // The vertices lie at x -50 and 50, the two ends of the gradient, so each has a pure key
    // colour.
    for (const auto& v : Mesh().vertices()) EXPECT_EQ(v.color, v.position.x < 0 ? kRed : kBlue) << v.position.x;
}

TEST_F(GradientTest, AngleNinetyOnASquareRunsFromTheTopDown) {
    Graded({100, 100}, 90.0f);
    for (const auto& v : Mesh().vertices()) EXPECT_EQ(v.color, v.position.y > 0 ? kRed : kBlue) << v.position.y;
}

TEST_F(GradientTest, ADisabledGradientLeavesTheGraphicsOwnColours) {
    CUIGradient* g = Graded({100, 40}, 0.0f);
    g->SetEnabled(false);
    for (const auto& v : Mesh().vertices()) EXPECT_EQ(v.color, kWhite);
    g->SetEnabled(true);
    g->gameObject()->SetActive(false);
    engine::VertexHelper vh;
    vh.AddVert({-50, 0, 0}, kWhite, {0, 0});
    vh.AddVert({50, 10, 0}, kWhite, {0, 0});
    // The hand-made mesh has both width and height, so it stays white because the object is
    // inactive and not for lack of size.
    g->ModifyMesh(vh);  // inactive: not active and enabled
    EXPECT_EQ(vh.vertices()[0].color, kWhite);
}

TEST_F(GradientTest, AMeshWithoutWidthOrHeightKeepsItsColours) {
    for (glm::vec2 size : {glm::vec2(0, 40), glm::vec2(100, 0)}) {
        SCOPED_TRACE(size.x);
        Graded(size, 30.0f);
        const auto& mesh = Mesh();
        // Guards the loop below, which would pass on an empty mesh.
        ASSERT_GT(mesh.currentVertCount(), 0);
        for (const auto& v : mesh.vertices()) EXPECT_EQ(v.color, kWhite);
    }
}

TEST(ShearTest, ZeroAnglesLeaveTheImagesMeshAndAnglesShearIt) {
    WidgetTestScene scene;
    engine::Image* plain = scene.AddImage("plain", {540, 960}, {100, 60});
    engine::RectTransform* rt = engine::UIBuilder::Rect("sheared", scene.canvas->transform(), {0, 0}, {100, 60});
    rt->SetPosition({540, 960, 0});
    auto* sheared = rt->gameObject()->AddComponent<CUIShear>();
    const auto& a = plain->GetMesh().vertices();
    const auto& b = sheared->GetMesh().vertices();
    ASSERT_EQ(a.size(), b.size());
    for (std::size_t i = 0; i < a.size(); ++i) EXPECT_EQ(a[i].position, b[i].position);

    sheared->shearY = 45.0f;  // the bottom moves left by H/2, the top right
    sheared->SetVerticesDirty();
    // At 45 degrees the tangent is 1, so the shift is half the height, 30: the right corners go
    // from 50 to 80 at the top and to 20 at the bottom. A shift below 50 keeps the sign of x,
    // which is why it still tells the side.
    for (const auto& v : sheared->GetMesh().vertices())
        EXPECT_FLOAT_EQ(v.position.x, (v.position.x > 0 ? 50.0f : -50.0f) + (v.position.y > 0 ? 30.0f : -30.0f));
}

TEST(BillboardTest, TurnsItsObjectTheWayTheMainCameraLooksAndWaitsForOne) {
    WidgetTestScene scene;
    engine::GameObject* plate = engine::Scene::CreateGameObject("NamePlate");
    plate->transform()->SetPosition({3, 1, 2});
    plate->AddComponent<Billboard>();
    WidgetTestScene::Frames(1);  // no camera: left as it is
    EXPECT_EQ(plate->transform()->rotation(), glm::quat(1, 0, 0, 0));

    engine::GameObject* cam = engine::Scene::CreateGameObject("Main Camera");
    cam->SetTag("MainCamera");
    cam->AddComponent<engine::Camera>();
    cam->transform()->SetEulerAngles({50, -45, 0});
    WidgetTestScene::Frames(1);
    const glm::vec3 f = plate->transform()->forward(), cf = cam->transform()->forward();
    const glm::vec3 u = plate->transform()->up(), cu = cam->transform()->up();
    // Forward and up together fix the rotation, and they avoid the double form of quaternions,
    // where q and -q are the same turn.
    for (int i = 0; i < 3; ++i) {
        EXPECT_NEAR(f[i], cf[i], 1e-5f);
        EXPECT_NEAR(u[i], cu[i], 1e-5f);
    }
    EXPECT_EQ(plate->transform()->position(), glm::vec3(3, 1, 2));
}

}  // namespace
}  // namespace widgets_test
