/*
 * Drives the press detectors, the toast, the static text and the frame-time overlay in a test
 * scene and checks their events and texts after a counted number of frames. Game time moves when a
 * test calls Frames, whose default step is 1/8 s, so 8 frames are exactly 1 s and a limit can be
 * checked to the frame. Input goes in through the scene as pointer 0. The host port and the time
 * scale are reached through static calls, so what a test sets there does not belong to its
 * fixture.
 */
#include <gtest/gtest.h>

#include <string>

#include "WidgetTestScene.h"
#include "engine/ui/Image.h"
#include "widgets/controls/LongPressEventTrigger.h"
#include "widgets/controls/LongPressEventTriggerRepeat.h"
#include "widgets/controls/PressedEventTrigger.h"
#include "widgets/controls/UIToastMessage.h"
#include "widgets/text/FPS_Debuger.h"
#include "widgets/text/OstraStaticText.h"
#include "widgets/tween/OstraTweenColor.h"

namespace widgets_test {
namespace {

// The image placed at kButton is 200 x 100, so kOutside, 440 units to the left and 860 below, is
// well clear of it.
constexpr glm::vec2 kButton{540, 960};
constexpr glm::vec2 kOutside{100, 100};

// A button-sized image with the detector T on it, pressed and released through the event system.
template <class T>
class PressTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The detector goes on the image's own object, because the image is what the pointer hits.
        engine::Image* image = scene.AddImage("Btn", kButton, {200, 100});
        trigger = image->gameObject()->AddComponent<T>();
    }
    void Press() { scene.Down(0, kButton); }
    void Release() { scene.Up(0, kButton); }
    // Moves the pointer while it is still down. A test that slides off must send the Up itself, at
    // kOutside.
    void SlideOff() { scene.Move(0, kOutside); }
    WidgetTestScene scene;
    T* trigger = nullptr;
};

using LongPressTest = PressTest<LongPressEventTrigger>;

// The comparison with the 1 s threshold is strict: 8 frames give 1.0 s and no event, the 9th gives
// 1.125 s and the event. Holding on for 20 more frames must not fire again.
TEST_F(LongPressTest, FiresOnceOnlyAfterMoreThanTheThreshold) {
    int fired = 0;
    trigger->onLongPress.AddListener([&] { ++fired; });
    Press();
    WidgetTestScene::Frames(8);  // exactly 1 s: not yet
    EXPECT_EQ(fired, 0);
    WidgetTestScene::Frames(1);
    EXPECT_EQ(fired, 1);
    WidgetTestScene::Frames(20);
    EXPECT_EQ(fired, 1);
    Release();
    Press();
    // 7 frames are 0.875 s. The 10 frames after the release would carry the press past 1 s if it
    // were still counted.
    WidgetTestScene::Frames(7);
    Release();  // too short
    WidgetTestScene::Frames(10);
    EXPECT_EQ(fired, 1);
}

TEST_F(LongPressTest, SlidingOffCancelsAndAPausedGameNeverReachesTheThreshold) {
    int fired = 0;
    trigger->onLongPress.AddListener([&] { ++fired; });
    Press();
    // 0.5 s held, then 1.25 s off the button: together past the threshold, so a press that
    // survived the slide would fire here.
    WidgetTestScene::Frames(4);
    SlideOff();
    EXPECT_FALSE(trigger->IsPointerDown());
    WidgetTestScene::Frames(10);
    scene.Up(0, kOutside);
    EXPECT_EQ(fired, 0);

    // The held time is counted in scaled game time, so at scale 0 even 40 frames add nothing to
    // it.
    engine::Time::SetTimeScale(0.0f);
    Press();
    WidgetTestScene::Frames(40);
    EXPECT_EQ(fired, 0);
}

TEST_F(LongPressTest, DisablingForgetsThePressSoEnablingAgainFiresNothing) {
    int fired = 0;
    trigger->onLongPress.AddListener([&] { ++fired; });
    Press();
    WidgetTestScene::Frames(4);
    // Deactivating has to clear the pressed state itself. If it stayed set, the 10 frames after
    // activation (1.25 s) would fire for a finger that is long gone.
    trigger->gameObject()->SetActive(false);  // the finger's release never reaches it
    scene.Up(0, kButton);
    WidgetTestScene::Frames(10);
    trigger->gameObject()->SetActive(true);
    WidgetTestScene::Frames(10);
    EXPECT_EQ(fired, 0);
    EXPECT_FALSE(trigger->IsPointerDown());
}

using RepeatTest = PressTest<LongPressEventTriggerRepeat>;

// The first event comes at 1.125 s and the next ones 0.25 s apart, which is every second frame. 16
// frames reach 2.0 s, so the count is 1 + 3, and the event due at 2.125 s is cut off by the
// release.
TEST_F(RepeatTest, FiresAfterTheThresholdThenEveryIntervalUntilReleased) {
    trigger->repeatInterval = 0.25f;
    int fired = 0;
    trigger->onLongPress.AddListener([&] { ++fired; });
    Press();
    WidgetTestScene::Frames(8);
    EXPECT_EQ(fired, 0);
    WidgetTestScene::Frames(1);  // 1.125 s
    EXPECT_EQ(fired, 1);
    WidgetTestScene::Frames(7);  // 1.375, 1.625, 1.875 s
    EXPECT_EQ(fired, 4);
    Release();
    EXPECT_FALSE(trigger->IsRepeating());
    WidgetTestScene::Frames(10);
    EXPECT_EQ(fired, 4);

    trigger->repeatInterval = 1.0f;  // the wait was made at the first press and stays
    Press();
    // Frame 9 fires the fifth event and frame 11, 0.25 s later, the sixth. With the new interval
    // of 1 s the count would still be 5 here.
    WidgetTestScene::Frames(11);
    EXPECT_EQ(fired, 6);
}

TEST_F(RepeatTest, ARunningRepeatStandsStillWhileTheGameIsPaused) {
    trigger->repeatInterval = 0.25f;
    int fired = 0;
    trigger->onLongPress.AddListener([&] { ++fired; });
    Press();
    WidgetTestScene::Frames(9);
    EXPECT_EQ(fired, 1);
    // The pause comes after the repeat has started. Its wait runs on scaled time, so the repeat
    // stays alive but does not fire.
    engine::Time::SetTimeScale(0.0f);
    WidgetTestScene::Frames(20);
    EXPECT_EQ(fired, 1);
    EXPECT_TRUE(trigger->IsRepeating());
}

TEST_F(RepeatTest, RunsOnThePortsHostAndDisablingStopsItAndForgetsThePress) {
    engine::GameObject* manager = engine::Scene::CreateGameObject("GameMainManager");
    auto* host = manager->AddComponent<engine::Transform>() ? manager->transform() : nullptr;
    // Names another object as the one that runs the repeat. Being deactivated therefore does not
    // end the repeat by itself; the trigger has to stop it when it is disabled.
    WidgetHostPort::Main().RoutineHost = [host] { return host; };
    int fired = 0;
    trigger->onLongPress.AddListener([&] { ++fired; });
    Press();
    WidgetTestScene::Frames(9);
    ASSERT_TRUE(trigger->IsRepeating());
    host->StopAllRoutines();  // the repeat lives on the host
    EXPECT_FALSE(trigger->IsRepeating());

    // Stopping the routine from outside leaves the press as it was, and the held time is already
    // past the threshold, so a single frame is enough to start again.
    WidgetTestScene::Frames(1);  // still held: it starts again
    EXPECT_TRUE(trigger->IsRepeating());
    // The restart may or may not have fired already, so the rest of the test compares with this
    // value instead of a fixed count.
    const int before = fired;
    trigger->gameObject()->SetActive(false);
    EXPECT_FALSE(trigger->IsRepeating());
    scene.Up(0, kButton);
    trigger->gameObject()->SetActive(true);
    WidgetTestScene::Frames(20);
    EXPECT_EQ(fired, before);
}

using PressedTest = PressTest<PressedEventTrigger>;

// The 2 frames before the press and the 5 after the release must add nothing to held, which counts
// one event for each of the 5 frames between them.
TEST_F(PressedTest, FiresEveryFrameWhileHeldAndOnceOnRelease) {
    int held = 0, up = 0;
    trigger->onPressed.AddListener([&] { ++held; });
    trigger->onPressedUp.AddListener([&] { ++up; });
    WidgetTestScene::Frames(2);
    Press();
    WidgetTestScene::Frames(5);
    Release();
    WidgetTestScene::Frames(5);
    EXPECT_EQ(held, 5);
    EXPECT_EQ(up, 1);
}

// An exit ends the press without a release event. The later Up still arrives at the trigger, which
// must ignore it because it is no longer pressed.
TEST_F(PressedTest, LeavingByPointerExitNeverFiresTheRelease) {
    int held = 0, up = 0;
    trigger->onPressed.AddListener([&] { ++held; });
    trigger->onPressedUp.AddListener([&] { ++up; });
    Press();
    WidgetTestScene::Frames(3);
    SlideOff();
    WidgetTestScene::Frames(3);
    scene.Up(0, kOutside);  // the release still goes to the pressed object
    EXPECT_EQ(held, 3);
    EXPECT_EQ(up, 0);
}

TEST_F(PressedTest, DisablingForgetsThePress) {
    int held = 0, up = 0;
    trigger->onPressed.AddListener([&] { ++held; });
    trigger->onPressedUp.AddListener([&] { ++up; });
    Press();
    WidgetTestScene::Frames(2);
    // Switches off the component alone; the object stays active and the finger stays down.
    // Enabling it again does not resume the press, so held stays at 2.
    trigger->SetEnabled(false);
    EXPECT_FALSE(trigger->IsPressed());
    trigger->SetEnabled(true);
    WidgetTestScene::Frames(3);
    EXPECT_EQ(held, 2);
    EXPECT_EQ(up, 0);
}

class ToastTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Created inactive, so the fields below are all filled in before Show activates the object
        // for the first time.
        engine::GameObject* root = scene.AddObject("Toast", false, {600, 100});
        root->AddComponent<engine::Image>();
        fadeBg = root->AddComponent<OstraTweenColor>();
        fadeBg->EndColor = {1, 1, 1, 0};
        fadeBg->Loop = 1;  // as authored for the scene
        engine::RectTransform* label = engine::UIBuilder::Rect("TxtMsg", root->transform(), {0, 0}, {600, 100});
        text = label->gameObject()->AddComponent<engine::Text>();
        fadeTxt = label->gameObject()->AddComponent<OstraTweenColor>();
        fadeTxt->EndColor = {1, 1, 1, 0};
        fadeTxt->Loop = 1;
        hidden = engine::UIBuilder::Rect("TxtMsgHide", root->transform())->gameObject()->AddComponent<engine::Text>();
        toast = root->AddComponent<UIToastMessage>();
        toast->TxtMsg = text;
        toast->TxtMsgHide = hidden;
        toast->OtwFadeBg = fadeBg;
        toast->OtwFadeTxt = fadeTxt;
    }
    bool Shown() const { return toast->gameObject()->activeSelf(); }
    WidgetTestScene scene;
    OstraTweenColor* fadeBg = nullptr;
    OstraTweenColor* fadeTxt = nullptr;
    engine::Text* text = nullptr;
    engine::Text* hidden = nullptr;
    UIToastMessage* toast = nullptr;
};

TEST_F(ToastTest, ShowsTheMessageAndHidesItselfWhenTheBackgroundFadeEnds) {
    toast->Show("Not enough gold", 1.0f);
    EXPECT_TRUE(Shown());
    EXPECT_EQ(text->text(), "Not enough gold");
    EXPECT_EQ(hidden->text(), "Not enough gold");
    // 7 frames are 0.875 s of the 1 s fade; the 8th ends it. The end of the background fade hides
    // the toast, and the text fade must not be left running.
    WidgetTestScene::Frames(7);
    EXPECT_TRUE(Shown());
    WidgetTestScene::Frames(1);
    EXPECT_FALSE(Shown());
    EXPECT_FALSE(fadeTxt->IsTweening());
}

// The second Show comes at 0.75 s and restarts the fades. 7 frames later the first toast would
// have ended at 1 s, but the second has run 0.875 s.
TEST_F(ToastTest, ASecondToastReplacesTheFirstForItsFullDuration) {
    toast->Show("first", 1.0f);
    WidgetTestScene::Frames(6);
    toast->Show("second", 1.0f);
    EXPECT_EQ(text->text(), "second");
    WidgetTestScene::Frames(7);  // past the end of the first
    EXPECT_TRUE(Shown());
    WidgetTestScene::Frames(1);
    EXPECT_FALSE(Shown());
}

// The end of a fade is what hides a toast. With no fade the duration has no effect: after 2.5 s it
// is still there, and Hide has to be called.
TEST_F(ToastTest, WithoutFadesItShowsTheTextAndStays) {
    toast->OtwFadeBg = nullptr;
    toast->OtwFadeTxt = nullptr;
    toast->TxtMsgHide = nullptr;
    toast->Show("stays", 1.0f);
    WidgetTestScene::Frames(20);
    EXPECT_TRUE(Shown());
    EXPECT_EQ(text->text(), "stays");
    toast->Hide();
    EXPECT_FALSE(Shown());
}

class StaticTextTest : public ::testing::Test {
protected:
    engine::Text* Authored(const std::string& name, bool active = true) {
        engine::GameObject* o = scene.AddObject(name, active);
        auto* text = o->AddComponent<engine::Text>();
        text->SetText("designer text");
        return text;
    }
    // Replaces the lookup in the shared port, and calling it again stands for a language change.
    // The language is captured by value, since the lambda outlives the argument.
    void InstallLookup(const std::string& language) {
        // Like the player data: an index without an entry gives an empty text.
        WidgetHostPort::Main().GetText = [language](int index) {
            return index >= 0 ? language + " " + std::to_string(index) : std::string();
        };
    }
    WidgetTestScene scene;
};

TEST_F(StaticTextTest, ShowsItsEntryWhenEnabledAndAgainAfterALanguageChange) {
    InstallLookup("en");
    // Starts inactive so that TextIndex is set before the component is enabled, which is the
    // moment it looks up its text.
    engine::Text* text = Authored("TxtStart", false);
    auto* st = text->gameObject()->AddComponent<OstraStaticText>();
    st->TextIndex = 1008;
    text->gameObject()->SetActive(true);
    EXPECT_EQ(text->text(), "en 1008");
    InstallLookup("ko");
    st->Refresh();
    EXPECT_EQ(text->text(), "ko 1008");
    st->SetTextIndex(1009);
    EXPECT_EQ(st->TextIndex, 1009);
    EXPECT_EQ(text->text(), "ko 1009");
}

// The lookup returns an empty text for -1, so a component that asked for it would blank the label.
// The unchanged text shows that -1 is skipped, both on enable and on Refresh.
TEST_F(StaticTextTest, IndexMinusOneKeepsTheAuthoredTextAlsoOnRefresh) {
    InstallLookup("en");
    engine::Text* text = Authored("TxtTitle");
    auto* st = text->gameObject()->AddComponent<OstraStaticText>();
    WidgetTestScene::Frames(1);
    EXPECT_EQ(text->text(), "designer text");
    st->Refresh();  // a language change reaches every static text
    EXPECT_EQ(text->text(), "designer text");
    EXPECT_EQ(st->TextIndex, -1);
}

TEST_F(StaticTextTest, WithoutALookupOrWithoutATextNothingChanges) {
    engine::Text* text = Authored("TxtNoLookup");
    auto* st = text->gameObject()->AddComponent<OstraStaticText>();
    // No lookup is installed at this point: the index is stored, but the label keeps its text.
    st->SetTextIndex(12);
    EXPECT_EQ(st->TextIndex, 12);
    EXPECT_EQ(text->text(), "designer text");

    InstallLookup("en");
    auto* bare = scene.Add<OstraStaticText>("NoText");
    bare->TextIndex = 3;
    // Without a Text on its object the call returns before storing the index, so 3 remains.
    bare->SetTextIndex(5);
    EXPECT_EQ(bare->TextIndex, 3);
}

TEST(FrameTimeOverlayTest, RefreshesAfterMoreThanAThirdOfASecondOfGameTime) {
    WidgetTestScene scene;
    engine::GameObject* o = scene.AddObject("FPS");
    auto* text = o->AddComponent<engine::Text>();
    auto* fps = o->AddComponent<FPS_Debuger>();
    fps->FpsText = text;
    // 1/64 s is exact in binary, so the sums carry no rounding: 19 frames are 0.296875 s and 20
    // are 0.3125 s. The first refresh falls between the two.
    WidgetTestScene::Frames(19, 1.0f / 64.0f);  // 0.296875 s
    EXPECT_EQ(text->text(), "");
    WidgetTestScene::Frames(1, 1.0f / 64.0f);
    EXPECT_FALSE(text->text().empty());
    // 10 s at a steady rate lets the smoothed value settle on 1/60 s, which prints as 16.7 ms.
    WidgetTestScene::Frames(600, 1.0f / 60.0f);
    EXPECT_EQ(text->text(), "16.7 ms (60 fps)");

    engine::Time::SetTimeScale(0.0f);  // the frame time counts as 0 and nothing is shown
    WidgetTestScene::Frames(100, 1.0f / 60.0f);
    EXPECT_EQ(text->text(), "16.7 ms (60 fps)");
    // The smoothed value keeps falling towards 0 during the pause while the label holds its last
    // text.
    EXPECT_LT(fps->smoothedDeltaTime, 0.001f);
}

}  // namespace
}  // namespace widgets_test
