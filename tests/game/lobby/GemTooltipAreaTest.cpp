// The gem tooltip answers whether a screen point lies on it, edges included; without its rectangle
// no point does.
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIBuilder.h"
#include "ui/lobby/UIToolTip_CashGem.h"

namespace {

// The position given to the builder is taken as the centre, so a size of 200 by 100 spans x 200 to
// 400 and y 350 to 450.
TEST(GemTooltipArea, PointsOnTheRectangleEdgesIncludedAreInside) {
    engine::Engine::Instance().ResetState();
    engine::RectTransform* rect = engine::UIBuilder::Rect("Tooltip", nullptr, {300, 400}, {200, 100});
    auto* tooltip = rect->gameObject()->AddComponent<UIToolTip_CashGem>();
    struct Case {
        float x, y;
        bool inside;
    };
    // Two opposite corners stand for the edges. 199.9, 450.1 and 401 lie just past one edge while
    // the other coordinate still fits.
    const Case cases[] = {{300, 400, true}, {200, 350, true}, {400, 450, true}, {199.9f, 400, false},
                          {300, 450.1f, false}, {0, 0, false}, {401, 351, false}};
    for (const Case& c : cases) EXPECT_EQ(tooltip->ContainsScreenPoint(c.x, c.y), c.inside) << c.x << "," << c.y;

    // A zero-sized rectangle at the origin would contain (0, 0), edges included, so this point
    // tells a missing rectangle from an empty one.
    auto* loose = engine::Scene::CreateGameObject("NoRect")->AddComponent<UIToolTip_CashGem>();
    EXPECT_FALSE(loose->ContainsScreenPoint(0, 0));
    engine::Engine::Instance().ResetState();
}

}  // namespace
