/*
 * Checks UI geometry against values worked out by hand: rectangles from anchors and pivots, canvas
 * scaling, camera projection, generated image meshes and automatic layout. The tests set
 * properties and then read back positions or vertices, without pointer input. Layout results are
 * read after an explicit rebuild, and meshes are fetched again after a change. Local positions are
 * measured from the centre of the parent with y upwards, so top edges are positive.
 */
#include <gtest/gtest.h>

#include "UITestScene.h"
#include "engine/ui/Camera.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/SpriteFactory.h"

namespace engine {
namespace {

using testing::UITestScene;

TEST(RectTransformTest, AnchorsPivotSizeAndAnchoredPosition) {
  UITestScene s;
  RectTransform* panel = UIBuilder::Rect("panel", s.canvas->transform(), {0, 0}, {400, 200});
  RectTransform* child = UIBuilder::Rect("child", panel, {0, 0}, {50, 20});
  // Stretched over the parent with a 10-unit margin on each side.
  child->SetAnchors({0, 0}, {1, 1});
  // With stretched anchors the size delta is added to the parent's size: 400 - 20 = 380 and 200 -
  // 20 = 180. The centred pivot puts the lower left corner at (-190, -90).
  child->SetSizeDelta({-20, -20});
  EXPECT_EQ(child->rect(), (Rect{-190, -90, 380, 180}));
  // Anchored to the parent's top-left corner, pivot at its own top-left.
  RectTransform* corner = UIBuilder::Rect("corner", panel, {0, 0}, {30, 30});
  corner->SetAnchors({0, 1}, {0, 1});
  corner->SetPivot({0, 1});
  // The parent's top-left corner is at (-200, 100), so an offset of (5, -5) gives the local
  // position (-195, 95).
  corner->SetAnchoredPosition({5, -5});
  EXPECT_FLOAT_EQ(corner->localPosition().x, -195.0f);
  EXPECT_FLOAT_EQ(corner->localPosition().y, 95.0f);
  // The parent grows: children keep their anchored positions, stretched ones their margins.
  panel->SetSizeDelta({600, 300});
  // The parent's left edge moved from -200 to -300, and the offset of 5 is kept.
  EXPECT_FLOAT_EQ(corner->localPosition().x, -295.0f);
  EXPECT_FLOAT_EQ(corner->anchoredPosition().x, 5.0f);
  EXPECT_EQ(child->rect().width, 580.0f);
  // Local position and anchored position are one value.
  corner->SetLocalPosition({0, 0, 0});
  // The local origin seen from the anchor at (-300, 150) is 300 to the right and 150 down.
  EXPECT_FLOAT_EQ(corner->anchoredPosition().x, 300.0f);
  EXPECT_FLOAT_EQ(corner->anchoredPosition().y, -150.0f);
}

TEST(CanvasTest, ScaleFactorMapsScreenPixelsToCanvasUnits) {
  UITestScene s;
  s.canvas->SetScaleFactor(0.5f);
  auto* rt = dynamic_cast<RectTransform*>(s.canvas->transform());
  // The screen is 1080 pixels wide, and at half a pixel per unit that makes 2160 canvas units.
  EXPECT_FLOAT_EQ(rt->rect().width, 2160.0f);
  RectTransform* box = UIBuilder::Rect("box", rt, {100, 0}, {100, 100});
  glm::vec2 local;
  ASSERT_TRUE(RectTransformUtility::ScreenPointToLocalPointInRectangle(*box, {540 + 50, 960}, nullptr, local));
  EXPECT_FLOAT_EQ(local.x, 0.0f);  // 100 canvas units right of centre = 50 screen pixels
}

TEST(CameraTest, WorldToScreenAndBackThroughBothCameras) {
  UITestScene s;
  GameObject* o = Scene::CreateGameObject("cam");
  auto* cam = o->AddComponent<Camera>();
  cam->SetFieldOfView(45.0f);
  o->transform()->SetPosition({4, 20, -4.6f});
  o->transform()->SetEulerAngles({60, 0, 0});
  const glm::vec3 world(1.5f, 0.0f, 2.0f);
  // The z of the result is the depth in front of the camera. The way back needs it, so the whole
  // vector is passed on and not just the pixel position.
  const glm::vec3 screen = cam->WorldToScreenPoint(world);
  EXPECT_GT(screen.z, 0.0f);
  const glm::vec3 back = cam->ScreenToWorldPoint(screen);
  EXPECT_NEAR(back.x, world.x, 1e-3f);
  EXPECT_NEAR(back.y, world.y, 1e-3f);
  EXPECT_NEAR(back.z, world.z, 1e-3f);
  // The camera's own target point lands in the middle of the screen.
  const glm::vec3 ahead = o->transform()->position() + o->transform()->forward() * 10.0f;
  const glm::vec3 centre = cam->WorldToScreenPoint(ahead);
  EXPECT_NEAR(centre.x, 540.0f, 1e-2f);
  EXPECT_NEAR(centre.y, 960.0f, 1e-2f);
  // A UI camera: orthographic over the reference screen, so screen points come back as canvas points.
  GameObject* u = Scene::CreateGameObject("uicam");
  auto* ui = u->AddComponent<Camera>();
  ui->SetupAsUICamera(100.0f);
  // The depth equals the plane distance given in the setup, so the point lands on the canvas plane
  // at z = 0 with x and y unchanged.
  const glm::vec3 onCanvas = ui->ScreenToWorldPoint({screen.x, screen.y, 100.0f});
  EXPECT_NEAR(onCanvas.x, screen.x, 1e-2f);
  EXPECT_NEAR(onCanvas.y, screen.y, 1e-2f);
  EXPECT_NEAR(onCanvas.z, 0.0f, 1e-3f);
}

// Counts on each quad adding four vertices of its own, with none shared between neighbours.
int Quads(const VertexHelper& vh) { return vh.currentVertCount() / 4; }

TEST(ImageMeshTest, SlicedAndFilledGeometry) {
  UITestScene s;
  Image* img = s.AddImage("img", {540, 960}, {200, 100});
  img->SetSprite(SpriteFactory::Frame(30, 10, Colors::White, Colors::Black, "frame"));
  img->SetType(Image::Type::Sliced);
  EXPECT_EQ(Quads(img->GetMesh()), 9);
  // Nine quads of two triangles each make 9 * 6 = 54 indices.
  EXPECT_EQ(img->GetMesh().currentIndexCount(), 54);
  img->SetFillCenter(false);
  EXPECT_EQ(Quads(img->GetMesh()), 8);
  // Corners keep their size: the first quad spans the 10-unit border.
  const auto& v = img->GetMesh().vertices();
  // Vertices 0 and 2 are opposite corners of a quad, so their difference is its size.
  EXPECT_FLOAT_EQ(v[2].position.x - v[0].position.x, 10.0f);
  // A rectangle narrower than both borders shrinks them in proportion.
  img->rectTransform()->SetSizeDelta({10, 100});
  // Two borders of 10 need 20 units but only 10 are there, so each is halved to 5.
  EXPECT_FLOAT_EQ(img->GetMesh().vertices()[2].position.x - img->GetMesh().vertices()[0].position.x, 5.0f);

  img->rectTransform()->SetSizeDelta({200, 100});
  img->SetType(Image::Type::Filled);
  img->SetFillMethod(Image::FillMethod::Horizontal);
  img->SetFillAmount(0.25f);
  const auto& f = img->GetMesh().vertices();
  ASSERT_EQ(f.size(), 4u);
  // A quarter of 200 units is 50. The texture coordinate stops at 0.25 as well, so the sprite is
  // cut off and not squeezed.
  EXPECT_FLOAT_EQ(f[2].position.x - f[0].position.x, 50.0f);
  EXPECT_FLOAT_EQ(f[2].uv0.x, 0.25f);
  img->SetFillOrigin(1);  // from the right
  // Filling from the right keeps the quad's right edge on the image's edge at x = 100.
  EXPECT_FLOAT_EQ(img->GetMesh().vertices()[2].position.x, 100.0f);
  // Amounts are clamped to 0..1, and an amount of zero gives an empty mesh, not a quad without
  // width.
  img->SetFillAmount(-1.0f);
  EXPECT_FLOAT_EQ(img->fillAmount(), 0.0f);
  EXPECT_EQ(img->GetMesh().currentVertCount(), 0);
  img->SetFillMethod(Image::FillMethod::Radial360);
  img->SetFillAmount(0.5f);
  EXPECT_GT(img->GetMesh().currentIndexCount(), 0);
  img->SetFillAmount(2.0f);
  EXPECT_FLOAT_EQ(img->fillAmount(), 1.0f);
}

// Moves each vertex up by its x, a change easy to read from a single corner. Vertices are copied
// out, changed and written back. The effect tests its own enabled state, so a disabled one leaves
// the mesh alone.
class Shear : public BaseMeshEffect {
 public:
  void ModifyMesh(VertexHelper& vh) override {
    if (!isActiveAndEnabled()) return;
    for (int i = 0; i < vh.currentVertCount(); ++i) {
      UIVertex v;
      vh.PopulateUIVertex(v, i);
      v.position.y += v.position.x;
      vh.SetUIVertex(v, i);
    }
  }
};

TEST(ImageMeshTest, MeshModifiersRunAfterTheGraphicAndOnlyWhileEnabled) {
  UITestScene s;
  Image* img = s.AddImage("img", {540, 960}, {100, 100});
  auto* shear = img->gameObject()->AddComponent<Shear>();
  EXPECT_FLOAT_EQ(img->GetMesh().vertices()[0].position.y, -100.0f);  // (-50,-50) moved by x
  shear->SetEnabled(false);
  // Asks for a new mesh explicitly, so the check does not depend on whether disabling the effect
  // does it.
  img->SetVerticesDirty();
  EXPECT_FLOAT_EQ(img->GetMesh().vertices()[0].position.y, -50.0f);
}

TEST(VertexHelperTest, TriangleStreamLeavesOutTrianglesWithMissingVertices) {
  VertexHelper vh;
  // Each x equals the vertex index, so the stream shows which vertices were used.
  for (int i = 0; i < 4; ++i) vh.AddVert({static_cast<float>(i), 0, 0}, Color32{}, {0, 0});
  vh.AddTriangle(0, 1, 2);
  vh.AddTriangle(0, 1, 4);   // one past the last vertex
  vh.AddTriangle(-1, 1, 2);  // negative
  vh.AddTriangle(1, 2, 3);
  std::vector<UIVertex> stream;
  vh.GetUIVertexStream(stream);
  std::vector<float> xs;
  for (const UIVertex& v : stream) xs.push_back(v.position.x);
  // A bad index drops its whole triangle, not just the one vertex, so the stream stays a multiple
  // of three.
  EXPECT_EQ(xs, (std::vector<float>{0, 1, 2, 1, 2, 3}));
}

TEST(LayoutTest, GridPlacesCellsInRowsAndVerticalStacks) {
  UITestScene s;
  RectTransform* grid = UIBuilder::Rect("grid", s.canvas->transform(), {0, 0}, {500, 500});
  auto* g = grid->gameObject()->AddComponent<GridLayoutGroup>();
  g->cellSize = {100, 50};
  g->spacing = {10, 5};
  g->padding = {5, 5, 8, 8};
  g->constraint = GridLayoutGroup::Constraint::FixedColumnCount;
  g->constraintCount = 3;
  std::vector<RectTransform*> cells;
  for (int i = 0; i < 7; ++i) cells.push_back(UIBuilder::Rect(std::to_string(i), grid, {0, 0}, {1, 1}));
  // An inactive child takes no cell. Six remain and fill two rows of three; a counted seventh
  // would add a third row.
  cells[6]->gameObject()->SetActive(false);
  LayoutRebuilder::ForceRebuildLayoutImmediate(grid);
  // Measured from the grid's top-left corner (-250, 250).
  EXPECT_FLOAT_EQ(cells[0]->localPosition().x, -250.0f + 5 + 50);
  EXPECT_FLOAT_EQ(cells[0]->localPosition().y, 250.0f - 8 - 25);
  // Cell 4 is in the second row and second column. One column step is 100 + 10 = 110 and one row
  // step 50 + 5 = 55; the last terms go from the cell's corner to its centre.
  EXPECT_FLOAT_EQ(cells[4]->localPosition().x, -250.0f + 5 + 110 + 50);
  EXPECT_FLOAT_EQ(cells[4]->localPosition().y, 250.0f - 8 - 55 - 25);
  EXPECT_EQ(cells[4]->rect().size(), glm::vec2(100, 50));
  // The padding adds 10 across and 16 down. Three columns take 3 * 100 + 2 * 10 = 320, two rows 2
  // * 50 + 5 = 105.
  EXPECT_EQ(g->PreferredSize(), glm::vec2(10 + 320, 16 + 105));

  RectTransform* column = UIBuilder::Rect("column", s.canvas->transform(), {0, 0}, {200, 400});
  auto* v = column->gameObject()->AddComponent<VerticalLayoutGroup>();
  v->spacing = 10;
  RectTransform* a = UIBuilder::Rect("a", column, {0, 0}, {200, 40});
  RectTransform* b = UIBuilder::Rect("b", column, {0, 0}, {200, 60});
  auto* fitter = column->gameObject()->AddComponent<ContentSizeFitter>();
  fitter->verticalFit = ContentSizeFitter::FitMode::PreferredSize;
  LayoutRebuilder::ForceRebuildLayoutImmediate(column);
  // The fitter replaces the height of 400 by 40 + 10 + 60 = 110, so the top edge is at 55 and both
  // children are measured from there.
  EXPECT_FLOAT_EQ(column->rect().height, 110.0f);
  EXPECT_FLOAT_EQ(a->localPosition().y, 55.0f - 20.0f);
  EXPECT_FLOAT_EQ(b->localPosition().y, 55.0f - 50.0f - 30.0f);
}

TEST(LayoutTest, FlexibleGridWithCellsOfNoWidthPutsThemInOneRow) {
  UITestScene s;
  RectTransform* grid = UIBuilder::Rect("grid", s.canvas->transform(), {0, 0}, {300, 300});
  auto* g = grid->gameObject()->AddComponent<GridLayoutGroup>();
  // Width plus spacing is zero, so the number of columns cannot come from dividing the grid's
  // width by the column step.
  g->cellSize = {0, 40};
  g->spacing = {0, 0};
  std::vector<RectTransform*> cells;
  for (int i = 0; i < 4; ++i) cells.push_back(UIBuilder::Rect(std::to_string(i), grid, {0, 0}, {1, 1}));
  LayoutRebuilder::ForceRebuildLayoutImmediate(grid);
  for (RectTransform* c : cells) EXPECT_FLOAT_EQ(c->localPosition().y, cells[0]->localPosition().y);
  EXPECT_EQ(g->PreferredSize(), glm::vec2(0, 40));
}

}  // namespace
}  // namespace engine
