// Resetting a shake or a punch of position puts the object back at its start, stopping the running
// tween only when asked.
#include <gtest/gtest.h>

#include "WidgetTestScene.h"
#include "engine/tween/TweenManager.h"
#include "widgets/tween/OstraTweenPunchPosition.h"
#include "widgets/tween/OstraTweenShakePosition.h"

namespace widgets_test {
namespace {

// Needs only a scene: both tweens under test are created and set up inside the test itself.
class TweenResetTest : public ::testing::Test {
protected:
    WidgetTestScene scene;
};

TEST_F(TweenResetTest, InitPutsTheStartBackAndStopsOnlyWhenAsked) {
    auto* shake = scene.Add<OstraTweenShakePosition>("chest");
    shake->StartPosition = {3, 4, 0};
    shake->Strength = 10.0f;
    shake->Duration = 1.0f;
    auto* kick = scene.Add<OstraTweenPunchPosition>("kick");
    kick->StartPosition = {0, 1, 0};
    kick->Punch = {0, 20, 0};
    kick->Duration = 1.0f;
    int ends = 0;
    shake->Play([&] { ++ends; });
    kick->Play([&] { ++ends; });
    // 0.375 s into tweens of one second, so both are away from their starts. The two ASSERTs below
    // confirm it, as a reset could prove nothing on objects that had not moved.
    WidgetTestScene::Frames(3);
    ASSERT_NE(shake->transform()->localPosition(), glm::vec3(3, 4, 0));
    ASSERT_NE(kick->transform()->localPosition(), glm::vec3(0, 1, 0));

    // The shake is told to stop and the kick is not. Both must be back at their starts at once,
    // before another frame runs.
    shake->Init(true);
    kick->Init(false);
    EXPECT_EQ(shake->transform()->localPosition(), glm::vec3(3, 4, 0));
    EXPECT_EQ(kick->transform()->localPosition(), glm::vec3(0, 1, 0));
    EXPECT_FALSE(engine::TweenManager::Main().IsTweening(shake->GetTweenId()));
    EXPECT_TRUE(engine::TweenManager::Main().IsTweening(kick->GetTweenId()));
    // Ten seconds are far more than the kick has left. The stopped shake must neither call back
    // nor move again.
    WidgetTestScene::Frames(80);
    EXPECT_EQ(ends, 1) << "only the tween left running completes";
    EXPECT_EQ(shake->transform()->localPosition(), glm::vec3(3, 4, 0));
}

}  // namespace
}  // namespace widgets_test
