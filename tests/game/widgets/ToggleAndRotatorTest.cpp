/*
 * Drives a toggle switch and a drag-to-rotate control through a real UI scene and checks what ends
 * up on screen. The toggle tests build a background and a knob with one tween each, then compare
 * colours, positions and a callback count before, during and after a slide. The rotator tests send
 * pointer events at a drag area and read the rotation of a separate object, which the control
 * reaches through a function in the widget host port. Time moves only when a test calls Frames,
 * whose default step is 0.125 s, so eight frames make one second. The scene's destructor empties
 * the host port and restores the time scale, so neither carries over into the next test.
 */
#include <gtest/gtest.h>

#include "WidgetTestScene.h"
#include "engine/ui/Image.h"
#include "framework/CommonExtensionUtil.h"
#include "widgets/controls/OstraToggle.h"
#include "widgets/controls/OstraTransRotator.h"
#include "widgets/tween/OstraTweenColor.h"
#include "widgets/tween/OstraTweenPosition.h"

namespace widgets_test {
namespace {

// Tweened colours land within rounding of their end.
::testing::AssertionResult Near(const engine::Color& a, const engine::Color& b) {
    // The limit applies to each channel on its own, and the first one beyond 1e-5 ends the check
    // with both colours in the failure text.
    for (int i = 0; i < 4; ++i)
        if (std::abs(a[i] - b[i]) > 1e-5f)
            return ::testing::AssertionFailure() << a.r << "," << a.g << "," << a.b << "," << a.a << " vs " << b.r << "," << b.g
                                                 << "," << b.b << "," << b.a;
    return ::testing::AssertionSuccess();
}

class ToggleTest : public ::testing::Test {
protected:
    // The object is created inactive and switched on only after the tween fields and the duration
    // are set, so the toggle is never active half wired. The changes counter is raised by the
    // callbacks that the tests pass to Init.
    void SetUp() override {
        engine::GameObject* root = scene.AddObject("Toggle_Sound", false, {60, 30});
        background = root->AddComponent<engine::Image>();
        auto* bgTween = root->AddComponent<OstraTweenColor>();
        engine::RectTransform* knobRect = engine::UIBuilder::Rect("knob", root->transform(), {0, 0}, {20, 20});
        knob = knobRect;
        knobRect->gameObject()->AddComponent<engine::Image>();
        auto* knobTween = knobRect->gameObject()->AddComponent<OstraTweenPosition>();
        toggle = root->AddComponent<OstraToggle>();
        toggle->OtwToggleBg = bgTween;
        toggle->OtwToggleBtn = knobTween;
        // One second is eight default frames, the number the tests run when a slide has to finish.
        toggle->SwitchDuration = 1.0f;
        root->SetActive(true);
        offColor = CommonExtensionUtil::ColorFrom255(255, 102, 102, 255);
        onColor = CommonExtensionUtil::ColorFrom255(41, 255, 81, 255);
    }
    // True while either half still moves, so a false result means that both have ended. It reads
    // both tween fields, so it must not be called once a test has set them to null.
    bool Sliding() const { return toggle->OtwToggleBg->IsTweening() || toggle->OtwToggleBtn->IsPlaying(); }

    WidgetTestScene scene;
    engine::Image* background = nullptr;
    engine::RectTransform* knob = nullptr;
    OstraToggle* toggle = nullptr;
    engine::Color offColor, onColor;
    int changes = 0;
};

TEST_F(ToggleTest, InitShowsTheStateAtOnceWithoutSlideOrCallbackAlsoWhenUnchanged) {
    toggle->Init(true, [this] { ++changes; });
    EXPECT_EQ(background->color(), onColor);
    EXPECT_EQ(knob->anchoredPosition(), glm::vec2(10, 0));
    EXPECT_FALSE(Sliding());
    // Spoils the look by hand so that the second Init, with the same state, has something to
    // repair. An Init that returned early on an unchanged state would leave the black background
    // and the knob at (3, 3).
    background->SetColor(engine::Colors::Black);
    knob->SetAnchoredPosition({3, 3});
    toggle->Init(true, [this] { ++changes; });
    EXPECT_EQ(background->color(), onColor);
    EXPECT_EQ(knob->anchoredPosition(), glm::vec2(10, 0));
    EXPECT_FALSE(Sliding());
    EXPECT_EQ(changes, 0);
}

TEST_F(ToggleTest, AClickMidSlideRestartsBothSlidesFromTheOldStatesLook) {
    toggle->Init(false, [this] { ++changes; });
    toggle->OnClickToggle();  // off -> on
    EXPECT_EQ(changes, 1);
    // No frame has run since the click, so the slide must begin exactly at the off colour.
    EXPECT_EQ(background->color(), offColor);
    // Two frames are 0.25 s of the one-second slide, so the colour has to lie strictly between
    // both ends.
    WidgetTestScene::Frames(2);
    EXPECT_NE(background->color(), offColor);
    EXPECT_NE(background->color(), onColor);
    EXPECT_GT(knob->anchoredPosition().x, -10.0f);
    toggle->OnClickToggle();  // on -> off: starts from the on look, not from where the slide was
    EXPECT_EQ(changes, 2);
    EXPECT_EQ(background->color(), onColor);
    EXPECT_EQ(knob->anchoredPosition(), glm::vec2(10, 0));
    // Eight frames are a full second counted from the second click. The slide ends on time only if
    // that click restarted it from zero.
    WidgetTestScene::Frames(8);
    EXPECT_FALSE(Sliding());
    EXPECT_TRUE(Near(background->color(), offColor));
    EXPECT_EQ(knob->anchoredPosition(), glm::vec2(-10, 0));
}

TEST_F(ToggleTest, SlidesWhileTheGameIsPausedAndWithoutTweensStillFlipsAndTells) {
    toggle->Init(false, [this] { ++changes; });
    // With the game clock stopped, the slide can finish only if it runs on unscaled time.
    engine::Time::SetTimeScale(0.0f);
    toggle->OnClickToggle();
    WidgetTestScene::Frames(8);
    EXPECT_TRUE(Near(background->color(), onColor));
    EXPECT_EQ(knob->anchoredPosition(), glm::vec2(10, 0));

    toggle->OtwToggleBg = nullptr;
    toggle->OtwToggleBtn = nullptr;
    toggle->OnClickToggle();
    // The second change is counted although there is no tween left to play, so the callback does
    // not depend on the slide.
    EXPECT_EQ(changes, 2);
    EXPECT_TRUE(Near(background->color(), onColor));  // no tweens: the look stays
}

class RotatorTest : public ::testing::Test {
protected:
    void SetUp() override {
        auto* area = scene.AddImage("DragArea", {540, 900}, {600, 600});
        rotator = area->gameObject()->AddComponent<OstraTransRotator>();
        // Adds up the horizontal movement seen by an extra Drag listener, which must keep
        // receiving events beside the control's own handling.
        rotator->Entry(engine::EventTriggerType::Drag).AddListener([this](engine::PointerEventData& e) { dragX += e.delta.x; });
        holder = engine::Scene::CreateGameObject("RTransLobbyCharParent")->transform();
        holder->SetLocalEulerAngles({0, 30, 0});
    }
    // Presses at the area's centre, moves in two equal steps and releases. For {80, 0} the steps
    // are 40 pixels each, and the total of 80 in dragX shows that neither was lost.
    void Drag(glm::vec2 by) {
        scene.Down(0, {540, 900});
        scene.Move(0, glm::vec2(540, 900) + by * 0.5f);
        scene.Move(0, glm::vec2(540, 900) + by);
        scene.Up(0, glm::vec2(540, 900) + by);
    }
    WidgetTestScene scene;
    OstraTransRotator* rotator = nullptr;
    engine::Transform* holder = nullptr;
    float dragX = 0.0f;
};

TEST_F(RotatorTest, HorizontalDragsTurnTheHolderHalfADegreeAgainstEachPixel) {
    // The holder is supplied after the rotator exists, so the control must ask the port for it
    // when a drag arrives. The lambda captures the fixture, and the scene's destructor clears it
    // again.
    WidgetHostPort::Main().LobbyCharacterHolder = [this] { return holder; };
    Drag({80, 0});
    EXPECT_FLOAT_EQ(dragX, 80.0f);  // the designer's entry saw every drag
    // 80 pixels at half a degree each are 40 degrees, taken off the starting 30, which leaves -10.
    const glm::quat expected = engine::Transform::EulerToQuat({0, 30.0f - 40.0f, 0});
    // A quaternion and its negative describe the same rotation, so the absolute dot product is
    // compared with 1.
    EXPECT_NEAR(std::abs(glm::dot(holder->localRotation(), expected)), 1.0f, 1e-6f);
}

TEST_F(RotatorTest, VerticalDragsAndAMissingHolderTurnNothing) {
    WidgetHostPort::Main().LobbyCharacterHolder = [this] { return holder; };
    const glm::quat before = holder->localRotation();
    Drag({0, 120});
    EXPECT_EQ(holder->localRotation(), before);

    // Two ways of having no holder: a function that returns null, and after the Reset no function
    // at all.
    WidgetHostPort::Main().LobbyCharacterHolder = [] { return static_cast<engine::Transform*>(nullptr); };
    Drag({80, 0});
    EXPECT_EQ(holder->localRotation(), before);
    WidgetHostPort::Main().Reset();
    Drag({80, 0});
    EXPECT_EQ(holder->localRotation(), before);
    // The vertical drag adds 0 and the two horizontal ones 80 each. The listener is still served
    // when there is nothing to turn.
    EXPECT_FLOAT_EQ(dragX, 160.0f);
}

}  // namespace
}  // namespace widgets_test
