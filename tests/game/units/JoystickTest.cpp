// The sticks' maths on the event system: deflection, dead zone, following the finger, snapping and
// the hand-over to a second finger.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "units/FloatingJoystick.h"
#include "units/JoystickBuilder.h"

namespace {

class JoystickTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The engine and the event system are shared instances that outlive a test, so both are
        // reset before and after it. A finger left down by one test would otherwise carry over
        // into the next.
        engine::Engine::Instance().ResetState();
        engine::EventSystem::Main().Reset();
        canvas_ = engine::Canvas::Create("Canvas");
        stick_ = JoystickBuilder::BuildFloating(canvas_->transform());
        engine::Engine::Instance().Tick(1.0f / 64.0f);  // Start
    }
    void TearDown() override {
        engine::EventSystem::Main().Reset();
        engine::Engine::Instance().ResetState();
    }
    // The event is handed over directly, without a tick, so a test can read the stick right after
    // the call.
    void Send(engine::InputEventType type, int id, engine::float2 p) {
        engine::EventSystem::Main().HandleEvent({type, id, p, engine::Key::Other, ""});
    }
    void Down(int id, engine::float2 p) { Send(engine::InputEventType::PointerDown, id, p); }
    void Move(int id, engine::float2 p) { Send(engine::InputEventType::PointerMove, id, p); }
    void Up(int id, engine::float2 p) { Send(engine::InputEventType::PointerUp, id, p); }
    engine::float2 BackgroundCentre() const {
        const auto p = stick_->background->position();
        return {p.x, p.y};
    }
    float Length() const {
        return std::sqrt(stick_->InputValue.x * stick_->InputValue.x + stick_->InputValue.y * stick_->InputValue.y);
    }

    // Finger travel is written in multiples of the radius, so the expected deflections hold for
    // other background sizes too.
    static constexpr float R = JoystickBuilder::BackgroundSize / 2.0f;
    engine::Canvas* canvas_ = nullptr;
    FloatingJoystick* stick_ = nullptr;
};

TEST_F(JoystickTest, TheBackgroundAppearsUnderTheFingerAndHalfTheRadiusGivesHalf) {
    EXPECT_FALSE(stick_->IsShown());
    EXPECT_TRUE(engine::Input::multiTouchEnabled());
    Down(0, {400.0f, 600.0f});
    EXPECT_TRUE(stick_->IsShown());
    EXPECT_NEAR(BackgroundCentre().x, 400.0f, 1e-3f);
    EXPECT_NEAR(BackgroundCentre().y, 600.0f, 1e-3f);
    // The background is centred on the finger, so a press alone has no deflection.
    EXPECT_FALSE(stick_->HasInput());
    Move(0, {400.0f + R / 2.0f, 600.0f});
    EXPECT_NEAR(stick_->InputValue.x, 0.5f, 1e-5f);
    EXPECT_NEAR(stick_->InputValue.y, 0.0f, 1e-5f);
    EXPECT_NEAR(stick_->handle->anchoredPosition().x, R / 2.0f, 1e-3f);
    // The direction lies on the ground plane: the stick's x goes to x, its y goes to z, and y
    // stays 0.
    const engine::float3 d = stick_->GetDirection();
    EXPECT_NEAR(d.x, 0.5f, 1e-5f);
    EXPECT_EQ(d.y, 0.0f);
    Up(0, {400.0f + R / 2.0f, 600.0f});
    EXPECT_FALSE(stick_->HasInput());
    EXPECT_FALSE(stick_->IsShown());
    EXPECT_EQ(stick_->handle->anchoredPosition(), engine::float2(0.0f));
}

TEST_F(JoystickTest, BeyondTheRimTheInputIsOneAndTheBackgroundFollowsTheFinger) {
    Down(0, {400.0f, 600.0f});
    // The finger is 3 R above the centre, so the background moves up by 2 R and leaves one radius
    // between them, which is a deflection of 1.
    Move(0, {400.0f, 600.0f + 3.0f * R});
    EXPECT_NEAR(Length(), 1.0f, 1e-5f);
    EXPECT_NEAR(stick_->InputValue.y, 1.0f, 1e-5f);
    // The finger stays on the rim: the centre is one radius behind it.
    EXPECT_NEAR(BackgroundCentre().y, 600.0f + 2.0f * R, 1e-3f);
    stick_->SetFollowPoint(false);
    // With following off the centre stays at 2 R while the finger goes to 5 R. The distance of 3 R
    // is still cut to a length of 1.
    Move(0, {400.0f, 600.0f + 5.0f * R});
    EXPECT_NEAR(BackgroundCentre().y, 600.0f + 2.0f * R, 1e-3f);
    EXPECT_NEAR(Length(), 1.0f, 1e-5f);
}

TEST_F(JoystickTest, ADragWithinTheDeadZoneGivesNoInput) {
    // The dead zone is a fraction of the radius: 0.25 falls below 0.3 and gives nothing. Past it
    // the deflection is reported as it is, so 0.35 stays 0.35 and isn't stretched to start from
    // zero.
    stick_->deadZone = 0.3f;
    Down(0, {400.0f, 600.0f});
    Move(0, {400.0f + 0.25f * R, 600.0f});
    EXPECT_FALSE(stick_->HasInput());
    Move(0, {400.0f + 0.35f * R, 600.0f});
    EXPECT_NEAR(stick_->InputValue.x, 0.35f, 1e-5f);
}

TEST_F(JoystickTest, ASecondFingerTakesOverAndLiftingTheFirstClearsTheInputButKeepsTheStick) {
    Down(0, {300.0f, 500.0f});
    Move(0, {300.0f + R / 2.0f, 500.0f});
    Down(1, {700.0f, 900.0f});
    EXPECT_EQ(stick_->TrackedPointerId, 1);
    EXPECT_NEAR(BackgroundCentre().x, 700.0f, 1e-3f);
    Move(1, {700.0f, 900.0f - R / 2.0f});
    // Finger 1 is the tracked one now, so this move must leave the deflection of (0, -0.5) alone.
    Move(0, {300.0f + R, 500.0f});  // ignored
    EXPECT_NEAR(stick_->InputValue.x, 0.0f, 1e-5f);
    EXPECT_NEAR(stick_->InputValue.y, -0.5f, 1e-5f);
    // Lifting the finger that isn't tracked still clears the input, though finger 1 stays down.
    // The stick is hidden only when that one is lifted as well.
    Up(0, {300.0f + R, 500.0f});
    EXPECT_FALSE(stick_->HasInput());
    EXPECT_TRUE(stick_->IsShown());
    Up(1, {700.0f, 900.0f - R / 2.0f});
    EXPECT_FALSE(stick_->IsShown());
}

// The angle runs clockwise from straight up, so 90 is right and -90 is left. The other two numbers
// are the snapped values expected on each axis.
struct SnapCase {
    JoystickAxisType Axes;
    float DegreesFromUp;
    float Horizontal;
    float Vertical;
};

TEST_F(JoystickTest, SnappingPicksTheSectorsAndARestrictedAxisReportsNothingOnTheOther) {
    stick_->SetSnapX(true);
    stick_->snapY = true;
    // With both axes, 30 degrees snaps to a diagonal, while 10 and 80 snap to a single axis. A
    // restricted axis doesn't use these sectors: 100 degrees on the vertical axis gives -1, though
    // the mirrored -100 with both axes gives 0 there.
    const SnapCase cases[] = {
        {JoystickAxisType::Both, 30.0f, 1.0f, 1.0f},       {JoystickAxisType::Both, 10.0f, 0.0f, 1.0f},
        {JoystickAxisType::Both, 80.0f, 1.0f, 0.0f},       {JoystickAxisType::Both, 170.0f, 0.0f, -1.0f},
        {JoystickAxisType::Both, -100.0f, -1.0f, 0.0f},    {JoystickAxisType::Horizontal, 30.0f, 1.0f, 0.0f},
        {JoystickAxisType::Vertical, 100.0f, 0.0f, -1.0f},
    };
    for (const SnapCase& c : cases) {
        SCOPED_TRACE(c.DegreesFromUp);
        stick_->SetAxisOptions(c.Axes);
        const float a = c.DegreesFromUp * 3.14159265f / 180.0f;
        Down(0, {500.0f, 800.0f});
        // Sine goes with x and cosine with y because the angle starts at up: 30 degrees moves the
        // finger 0.4 R right and about 0.69 R up. The 0.8 R keeps it within the rim, so the
        // background doesn't follow.
        Move(0, {500.0f + 0.8f * R * std::sin(a), 800.0f + 0.8f * R * std::cos(a)});
        const engine::float3 d = stick_->GetDirection();
        EXPECT_EQ(d.x, c.Horizontal);
        EXPECT_EQ(d.z, c.Vertical);
        EXPECT_EQ(stick_->GetVertical(), c.Vertical);
        // The lift ends the drag, so the next case starts from a new press; where it happens
        // doesn't matter.
        Up(0, {0.0f, 0.0f});
    }
}

TEST_F(JoystickTest, AStickWithoutSizeGivesNoInputAndAResetHidesIt) {
    Down(0, {400.0f, 600.0f});
    Move(0, {450.0f, 600.0f});
    // Without input at this point the checks after the reset would prove nothing.
    ASSERT_TRUE(stick_->HasInput());
    stick_->ResetJoystick();
    EXPECT_FALSE(stick_->HasInput());
    EXPECT_FALSE(stick_->IsShown());
    // A background of size zero has no radius to divide the 50 units of travel by, and the result
    // has to be no input rather than an infinite or undefined one.
    stick_->background->SetSizeDelta({0.0f, 0.0f});
    Down(0, {400.0f, 600.0f});
    Move(0, {450.0f, 600.0f});
    EXPECT_FALSE(stick_->HasInput());
}

}  // namespace
