/*
 * Checks the geometry, layout size and hit area of the sliced fill bar from its mesh and its
 * answers, without drawing anything. A test places a bar, changes its settings and calls GetMesh,
 * which rebuilds the vertices if a setter has marked them dirty. Most of the expected numbers come
 * from one sprite, 32 pixels square with a border of 8.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "WidgetTestScene.h"
#include "engine/ui/SpriteFactory.h"
#include "widgets/graphics/SlicedFilledImage.h"

namespace widgets_test {
namespace {

using Dir = SlicedFilledImage::FillDirection;

class SlicedFilledImageTest : public ::testing::Test {
protected:
    // A bar centred at (540, 960) on whole pixels, so snapping changes nothing: its local rectangle
    // is (-w/2, -h/2, w, h).
    SlicedFilledImage* Bar(glm::vec2 size, std::shared_ptr<engine::Sprite> sprite) {
        engine::RectTransform* rt = engine::UIBuilder::Rect("bar", scene.canvas->transform(), {0, 0}, size);
        // The anchored offset from the line above is replaced by a position in the middle of the
        // screen.
        rt->SetPosition({540, 960, 0});
        auto* bar = rt->gameObject()->AddComponent<SlicedFilledImage>();
        bar->SetSprite(std::move(sprite));
        return bar;
    }
    static std::shared_ptr<engine::Sprite> Framed() {
        return engine::SpriteFactory::Frame(32, 8, engine::Colors::White, engine::Colors::Green, "frame");
    }
    // The distinct x positions, in rising order: the column lines of the slices. They are compared
    // exactly, which works because the expected values are whole numbers.
    static std::vector<float> Xs(const engine::VertexHelper& mesh) {
        std::vector<float> xs;
        for (const auto& v : mesh.vertices()) xs.push_back(v.position.x);
        std::sort(xs.begin(), xs.end());
        xs.erase(std::unique(xs.begin(), xs.end()), xs.end());
        return xs;
    }
    // The defaults are inside out, so the first vertex sets all four sides and an empty mesh
    // cannot match an expected box. The order l, b, r, t matters, because the direction cases fill
    // the struct by position.
    struct Box {
        float l = 1e9f, b = 1e9f, r = -1e9f, t = -1e9f;
    };
    static Box Bounds(const engine::VertexHelper& mesh) {
        Box box;
        for (const auto& v : mesh.vertices()) {
            box.l = std::min(box.l, v.position.x);
            box.r = std::max(box.r, v.position.x);
            box.b = std::min(box.b, v.position.y);
            box.t = std::max(box.t, v.position.y);
        }
        return box;
    }
    WidgetTestScene scene;
};

TEST_F(SlicedFilledImageTest, FullBarsDrawNineSlicesOrEightWithoutTheCentreAndNothingBelowATenthOfAPercent) {
    SlicedFilledImage* bar = Bar({300, 60}, Framed());
    // 9 slices with 4 vertices each and no sharing. Dropping the centre leaves 8 slices, hence the
    // 32 below.
    EXPECT_EQ(bar->GetMesh().currentVertCount(), 36);
    EXPECT_EQ(bar->GetMesh().currentIndexCount(), 54);  // 18 triangles
    EXPECT_EQ(Xs(bar->GetMesh()), (std::vector<float>{-150, -142, 142, 150}));
    bar->SetFillCenter(false);
    EXPECT_EQ(bar->GetMesh().currentVertCount(), 32);
    // Just under 0.001, the fill below which no mesh is made.
    bar->SetFillAmount(0.0009f);
    EXPECT_EQ(bar->GetMesh().currentVertCount(), 0);
}

TEST_F(SlicedFilledImageTest, AFillEdgeInsideTheLeftBorderDrawsOnlyTheLeftColumnCut) {
    SlicedFilledImage* bar = Bar({300, 60}, Framed());
    bar->SetFillAmount(0.01f);  // 3 of 300 units, inside the 8-unit border
    const auto& mesh = bar->GetMesh();
    // Three quads: the two left corners and the edge between them. The centre and right columns
    // lie past the fill and are dropped.
    EXPECT_EQ(mesh.currentVertCount(), 12);
    const Box box = Bounds(mesh);
    EXPECT_FLOAT_EQ(box.l, -150.0f);
    EXPECT_NEAR(box.r, -147.0f, 1e-4f);
    EXPECT_FLOAT_EQ(box.b, -30.0f);
    EXPECT_FLOAT_EQ(box.t, 30.0f);
    // The texture is cut with the quad: 3 of the border's 8 pixels.
    float maxU = 0.0f;
    // A border drawn whole would reach 8/32 = 0.25.
    for (const auto& v : mesh.vertices()) maxU = std::max(maxU, v.uv0.x);
    EXPECT_NEAR(maxU, 3.0f / 32.0f, 1e-5f);
}

TEST_F(SlicedFilledImageTest, EachDirectionFillsFromItsOwnEdge) {
    struct Case {
        Dir direction;
        Box expected;
    };
    // At half fill the moving edge lies on a centre line, so one side of each box is 0.
    const Case cases[] = {
        {Dir::Right, {-150, -30, 0, 30}},
        {Dir::Left, {0, -30, 150, 30}},
        {Dir::Up, {-150, -30, 150, 0}},
        {Dir::Down, {-150, 0, 150, 30}},
    };
    SlicedFilledImage* bar = Bar({300, 60}, Framed());
    bar->SetFillAmount(0.5f);
    for (const Case& c : cases) {
        // The same bar is used for all the cases, so the setter must mark the mesh dirty, or the
        // box of the previous direction would come back.
        bar->SetFillDirection(c.direction);
        const Box box = Bounds(bar->GetMesh());
        EXPECT_NEAR(box.l, c.expected.l, 1e-4f) << static_cast<int>(c.direction);
        EXPECT_NEAR(box.b, c.expected.b, 1e-4f) << static_cast<int>(c.direction);
        EXPECT_NEAR(box.r, c.expected.r, 1e-4f) << static_cast<int>(c.direction);
        EXPECT_NEAR(box.t, c.expected.t, 1e-4f) << static_cast<int>(c.direction);
    }
}

TEST_F(SlicedFilledImageTest, BordersWiderThanTheRectangleShrinkInProportionAndMeet) {
    SlicedFilledImage* bar = Bar({10, 60}, Framed());
    // The two borders need 16 units and have 10, so both are scaled by 10/16 to 5 and meet at 0.
    // The centre column has no width left.
    EXPECT_EQ(Xs(bar->GetMesh()), (std::vector<float>{-5, 0, 5}));
}

TEST_F(SlicedFilledImageTest, AZeroWidthSliceAtTheFarEndIsNotDrawnWhenFull) {
    auto texture = std::make_shared<engine::Texture2D>(32, 32, "open");
    texture->Fill(engine::Colors::White);
    // The third border value, the right one, is 0. That leaves 2 columns by 3 rows, or 6 quads.
    SlicedFilledImage* bar = Bar({300, 60}, engine::Sprite::Create(texture, "open", {8, 8, 0, 8}));
    EXPECT_EQ(bar->GetMesh().currentVertCount(), 24);
}

TEST_F(SlicedFilledImageTest, ASpriteWithoutBorderIsOneFilledQuad) {
    SlicedFilledImage* bar = Bar({200, 40}, engine::SpriteFactory::Solid(engine::Colors::White, "plain"));
    // A quarter of 200 is 50, so the quad runs from -100 to -50.
    bar->SetFillAmount(0.25f);
    EXPECT_EQ(bar->GetMesh().currentVertCount(), 4);
    const Box box = Bounds(bar->GetMesh());
    EXPECT_FLOAT_EQ(box.l, -100.0f);
    EXPECT_FLOAT_EQ(box.r, -50.0f);
}

TEST_F(SlicedFilledImageTest, ShearMovesTheEdgesAboutTheCentreLinesOnlyWithSpriteAndSize) {
    SlicedFilledImage* bar = Bar({100, 60}, Framed());
    bar->shearX = 45.0f;
    // shearX is a plain field, so writing it does not mark the mesh dirty.
    bar->SetVerticesDirty();
    for (const auto& v : bar->GetMesh().vertices()) {
        const float u = (v.position.x + 50.0f) / 100.0f;
        // Unsheared y values are ±30 or ±22; each moves by -50 + 100·u.
        const float unsheared = v.position.y - (-50.0f + 100.0f * u);
        EXPECT_TRUE(std::abs(std::abs(unsheared) - 30.0f) < 1e-3f || std::abs(std::abs(unsheared) - 22.0f) < 1e-3f)
            << v.position.x << "," << v.position.y;
        if (v.position.x == -50.0f && std::abs(unsheared - 30.0f) < 1e-3f) {
            EXPECT_NEAR(v.position.y, -20.0f, 1e-3f);  // top-left: 30 - 50
        }
        if (v.position.x == 50.0f && std::abs(unsheared - 30.0f) < 1e-3f) {
            EXPECT_NEAR(v.position.y, 80.0f, 1e-3f);  // top-right: 30 + 50
        }
    }

    bar->SetSprite(nullptr);  // a plain quad, never sheared
    const Box plain = Bounds(bar->GetMesh());
    EXPECT_FLOAT_EQ(plain.b, -30.0f);
    EXPECT_FLOAT_EQ(plain.t, 30.0f);
    EXPECT_EQ(bar->GetMesh().currentVertCount(), 4);

    engine::VertexHelper flat;
    flat.AddVert({3, 0, 0}, {}, {0, 0});
    // A rectangle without width, then one without height: there is no extent to take a fraction
    // of, so the vertex must come back exactly as it was.
    SlicedFilledImage::ApplyShear(flat, {0, 0, 0, 60}, 45.0f, 45.0f);
    SlicedFilledImage::ApplyShear(flat, {0, 0, 60, 0}, 45.0f, 45.0f);
    EXPECT_EQ(flat.vertices()[0].position, glm::vec3(3, 0, 0));
}

TEST_F(SlicedFilledImageTest, FillAmountIsClampedAndAnUnchangedValueLeavesTheMeshClean) {
    SlicedFilledImage* bar = Bar({300, 60}, Framed());
    bar->SetFillAmount(-1.0f);
    EXPECT_EQ(bar->fillAmount(), 0.0f);
    bar->SetFillAmount(2.0f);
    EXPECT_EQ(bar->fillAmount(), 1.0f);
    // Building the mesh clears the dirty flag that the calls above have set. Without this the
    // check below could not tell whether the repeated value was ignored.
    bar->GetMesh();
    bar->SetFillAmount(1.0f);
    EXPECT_FALSE(bar->verticesDirty());
    bar->SetFillAmount(0.5f);
    EXPECT_TRUE(bar->verticesDirty());
}

TEST_F(SlicedFilledImageTest, LayoutSizeIsTheSpritesBordersAndTheMultiplierHasAFloor) {
    SlicedFilledImage* bar = Bar({300, 60}, Framed());
    // Left plus right border, 8 + 8. The multiplier divides it, so 2 gives 8.
    EXPECT_FLOAT_EQ(bar->preferredWidth(), 16.0f);
    bar->SetPixelsPerUnitMultiplier(2.0f);
    EXPECT_FLOAT_EQ(bar->preferredHeight(), 8.0f);
    // The floor of 0.01 keeps that division away from zero.
    bar->SetPixelsPerUnitMultiplier(0.0f);
    EXPECT_FLOAT_EQ(bar->pixelsPerUnitMultiplier(), 0.01f);
    bar->SetSprite(nullptr);
    EXPECT_FLOAT_EQ(bar->preferredWidth(), 0.0f);
    EXPECT_EQ(bar->mainTexture(), engine::Texture2D::White());
}

TEST_F(SlicedFilledImageTest, HitTestFollowsTheFillAndTheTexelsAlphaAboveAThreshold) {
    // Opaque left half, clear right half.
    auto texture = std::make_shared<engine::Texture2D>(32, 32, "half");
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x) texture->SetPixel(x, y, x < 16 ? engine::Colors::White : engine::Colors::Clear);
    SlicedFilledImage* bar = Bar({400, 40}, engine::Sprite::Create(texture, "half"));
    bar->SetFillAmount(0.25f);
    // The bar spans x 340 to 740 and its quarter fill ends at 440. The points are at x 390, 490
    // and 690, over texel columns 4, 12 and 28; columns from 16 on are clear.
    const glm::vec2 inFill{540 - 150, 960}, pastFill{540 - 50, 960}, clearTexel{540 + 150, 960};
    // Threshold 0: the whole rectangle hits, the unfilled part too.
    for (glm::vec2 p : {inFill, pastFill, clearTexel}) EXPECT_TRUE(bar->Raycast(p, nullptr));
    // One unit past the right edge at 740.
    EXPECT_FALSE(bar->Raycast({540 + 201, 960}, nullptr));
    bar->alphaHitTestMinimumThreshold = 0.5f;
    EXPECT_TRUE(bar->Raycast(inFill, nullptr));
    EXPECT_FALSE(bar->Raycast(pastFill, nullptr));
    // With the bar full, pastFill is over an opaque texel and hits, while clearTexel still misses
    // because of its alpha.
    bar->SetFillAmount(1.0f);
    EXPECT_TRUE(bar->Raycast(pastFill, nullptr));
    EXPECT_FALSE(bar->Raycast(clearTexel, nullptr));
    // Alpha never exceeds 1, so with this threshold even an opaque texel misses.
    bar->alphaHitTestMinimumThreshold = 1.5f;
    EXPECT_FALSE(bar->Raycast(inFill, nullptr));
}

}  // namespace
}  // namespace widgets_test
