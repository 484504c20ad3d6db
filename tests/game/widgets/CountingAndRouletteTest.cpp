/*
 * Steps counting texts and a roulette through frames of a small widget scene and checks what they
 * show and when their callbacks run. A count shows its first number for the delay, runs the start
 * callback, counts, and then runs the end callback; setting a value or a text meanwhile ends it
 * without that last call. The roulette finds its split from the z angle of a needle turned by a
 * separate rotator, and reports a split when a swing enters it. Most checks stand between frame
 * steps, so their place in the order matters.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "WidgetTestScene.h"
#include "framework/CommonExtensionUtil.h"
#include "widgets/tween/OstraTweenFloatText.h"
#include "widgets/tween/OstraTweenNumberText.h"
#include "widgets/tween/OstraTweenRotation.h"
#include "widgets/tween/OstraTweenRoulette.h"

namespace widgets_test {
namespace {

class CountingTextTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::GameObject* o = scene.AddObject("gold");
        text = o->AddComponent<engine::Text>();
        // The placeholder tells an untouched label from one the counter has written.
        text->SetText("authored");
        counter = o->AddComponent<OstraTweenNumberText>();
        counter->TxtValue = text;
    }
    WidgetTestScene scene;
    engine::Text* text = nullptr;
    OstraTweenNumberText* counter = nullptr;
};

TEST_F(CountingTextTest, EqualNumbersRunTheEndCallbackBeforeReturningAndTouchNothing) {
    int starts = 0, ends = 0;
    // Equal ends skip both the hold and the count: the end callback runs inside the call, the
    // start callback not at all, and GetValue keeps its 0 instead of taking 7.
    counter->CountTo(7, 7, 1.0f, 0.5f, [&] { ++starts; }, [&] { ++ends; });
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(starts, 0);
    EXPECT_EQ(text->text(), "authored");
    EXPECT_EQ(counter->GetValue(), 0);
    EXPECT_FALSE(engine::TweenManager::Main().IsTweening(counter->GetTweenId()));
}

TEST_F(CountingTextTest, ShowsTheFirstNumberDuringTheDelayThenFollowsTheCountAndSettlesOnTheLast) {
    std::vector<std::string> log;
    counter->CountTo(0, 1000, 1.0f, 0.5f, [&] { log.push_back("start " + text->text()); },
                     [&] { log.push_back("end"); });
    EXPECT_EQ(text->text(), "0");
    WidgetTestScene::Frames(3);
    EXPECT_EQ(text->text(), "0");
    EXPECT_TRUE(log.empty());
    WidgetTestScene::Frames(1);  // the hold of 0.5 s completes
    ASSERT_EQ(log.size(), 1u);
    EXPECT_EQ(log[0], "start 0");
    WidgetTestScene::Frames(4);
    EXPECT_GT(counter->GetValue(), 0);
    EXPECT_LT(counter->GetValue(), 1000);
    // The text shows each frame what the count reached by the frame before.
    const int reached = counter->GetValue();
    WidgetTestScene::Frames(1);
    EXPECT_EQ(text->text(), CommonExtensionUtil::ToNumberText(reached));
    WidgetTestScene::Frames(8);
    EXPECT_EQ(log.back(), "end");
    EXPECT_EQ(counter->GetValue(), 1000);
    EXPECT_EQ(text->text(), "1,000");
}

TEST_F(CountingTextTest, ZeroDelayStillStartsThroughTheHoldsCompletion) {
    int starts = 0;
    // The start callback waits for a frame even without a delay, so a caller can't count on it
    // having run when CountTo returns.
    counter->CountTo(0, 10, 0.25f, 0.0f, [&] { ++starts; }, nullptr);
    EXPECT_EQ(starts, 0);
    WidgetTestScene::Frames(1);
    EXPECT_EQ(starts, 1);
    WidgetTestScene::Frames(3);
    EXPECT_EQ(counter->GetValue(), 10);
}

TEST_F(CountingTextTest, SetValueOrSetTextDuringACountEndsItWithoutItsCallbacks) {
    int starts = 0, ends = 0;
    counter->CountTo(0, 1000, 1.0f, 0.0f, [&] { ++starts; }, [&] { ++ends; });
    WidgetTestScene::Frames(3);
    counter->SetValue(1234567);
    EXPECT_EQ(text->text(), "1,234,567");
    // More frames than the rest of the count would take, so an end callback still pending would
    // show up.
    WidgetTestScene::Frames(12);
    EXPECT_EQ(ends, 0);
    EXPECT_EQ(counter->GetValue(), 1234567);

    counter->CountTo(0, 50, 1.0f, 0.0f, nullptr, [&] { ++ends; });
    WidgetTestScene::Frames(1);
    counter->SetText("MAX");
    WidgetTestScene::Frames(12);
    EXPECT_EQ(ends, 0);
    EXPECT_EQ(text->text(), "MAX");
    EXPECT_EQ(counter->GetValue(), 0);
}

TEST_F(CountingTextTest, WithoutATextTheCountStillRunsItsCallbacks) {
    counter->TxtValue = nullptr;
    int ends = 0;
    counter->CountTo(1, 5, 0.25f, 0.0f, nullptr, [&] { ++ends; });
    WidgetTestScene::Frames(4);
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(counter->GetValue(), 5);
    EXPECT_EQ(text->text(), "authored");
}

TEST(FloatTextTest, ShowsTheSuffixedNumberThroughItsFormat) {
    WidgetTestScene scene;
    engine::GameObject* o = scene.AddObject("power");
    auto* text = o->AddComponent<engine::Text>();
    auto* value = o->AddComponent<OstraTweenFloatText>();
    value->TxtValue = text;
    value->SetValue(9999.9f);
    // The number is cut, not rounded: 9999.9 shows 9999, still without a suffix, and 12345 shows
    // 12K.
    EXPECT_EQ(text->text(), "9999");
    value->SetFormat("{0} pts");
    value->SetValue(12345.0f);
    EXPECT_EQ(text->text(), "12K pts");
    int ends = 0;
    value->CountTo(0.0f, 2.5e7f, 0.5f, 0.0f, nullptr, [&] { ++ends; });
    WidgetTestScene::Frames(6);
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(text->text(), "25M pts");
}

class RouletteTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Both objects are created inactive so that their fields are set before they are enabled.
        // The needle is switched on here and the roulette is left off, because enabling it moves
        // the needle to AngleStart.
        engine::GameObject* needle = scene.AddObject("needle", false);
        rotator = needle->AddComponent<OstraTweenRotation>();
        rotator->Loop = 1;
        roulette = scene.AddObject("roulette", false)->AddComponent<OstraTweenRoulette>();
        roulette->RectTransIndicator = dynamic_cast<engine::RectTransform*>(needle->transform());
        roulette->OtwRotator = rotator;
        needle->SetActive(true);
    }
    // The red of the colour grows by 0.1 with the index, so a colour alone tells which split was
    // reported.
    static RouletteSplitInfo Split(int index, float from, float to, int value) {
        return {index, from, to, value, engine::Color(0.1f * static_cast<float>(index), 0, 0, 1)};
    }
    void PointAt(float z) { rotator->transform()->SetLocalEulerAngles({0, 180, z}); }
    WidgetTestScene scene;
    OstraTweenRotation* rotator = nullptr;
    OstraTweenRoulette* roulette = nullptr;
};

TEST_F(RouletteTest, SplitsNormaliseTheirAnglesAndTheFirstMatchInListOrderWins) {
    // 170..190 becomes -170..170: it covers the middle and hides the later split there; the
    // first split of the list answers where none matches.
    roulette->SplitInfoList = {Split(1, 20, 40, 3), Split(0, 170, 190, 5), Split(2, -10, 10, 2)};
    struct Case {
        float needle;
        int split;
    };
    // Split indices are not list positions: index 1 stands first. At 30 it matches by its own
    // range; at 175 and -175 nothing matches and it answers as the first. At 169 and -170 index 0
    // answers, its lower bound included.
    for (const Case c : std::vector<Case>{{0, 0}, {169, 0}, {-170, 0}, {175, 1}, {30, 1}, {-175, 1}}) {
        PointAt(c.needle);
        EXPECT_EQ(roulette->GetCurrentSplit(false).SplitIndex, c.split) << c.needle;
    }
    roulette->SplitInfoList = {Split(0, 20, 40, 3), Split(1, -10, 10, 2), Split(2, 0, 30, 7)};
    // 25 lies in splits 0 and 2, and 5 in splits 1 and 2; the earlier in the list wins. 10 and -10
    // are the bounds of split 1 and count as inside, and at 90 and -90 split 0 stands in.
    for (const Case c : std::vector<Case>{{25, 0}, {5, 1}, {10, 1}, {-10, 1}, {90, 0}, {-90, 0}}) {
        PointAt(c.needle);
        EXPECT_EQ(roulette->GetCurrentSplit(false).SplitIndex, c.split) << c.needle;
    }
}

TEST_F(RouletteTest, WithoutNeedleOrSplitsItAnswersTheFirstSplitOrANeutralOne) {
    // With an empty list the answer is a stand-alone split of value 1 with a transparent colour.
    EXPECT_EQ(roulette->GetCurrentSplit(false), (RouletteSplitInfo{0, 0, 0, 1, engine::Color(0, 0, 0, 0)}));
    roulette->SplitInfoList = {Split(4, 100, 120, 9), Split(5, -10, 10, 2)};
    roulette->RectTransIndicator = nullptr;
    PointAt(0);
    // The angle 0 lies in split 5, but without the indicator it is not read, and the first of the
    // list answers.
    EXPECT_EQ(roulette->GetCurrentSplit(false).SplitIndex, 4);
}

TEST_F(RouletteTest, EnablingItPutsTheNeedleAtTheStartAngle) {
    roulette->AngleStart = -30.0f;
    roulette->gameObject()->SetActive(true);
    const glm::vec3 e = rotator->transform()->localEulerAngles();
    EXPECT_NEAR(e.y, 180.0f, 1e-3f);
    // Euler angles are read back from 0 to 360, so -30 comes out as 330.
    EXPECT_NEAR(e.z, 330.0f, 1e-3f);
}

TEST_F(RouletteTest, ASwingReportsEverySplitItEntersButNotTheOneItStartsOn) {
    roulette->SplitInfoList = {Split(0, -60, -15, 1), Split(1, -15, 15, 2), Split(2, 15, 60, 3)};
    roulette->gameObject()->SetActive(true);
    std::vector<int> values;
    std::vector<engine::Color> colours;
    roulette->Play([&](int v) { values.push_back(v); });
    EXPECT_TRUE(rotator->IsTweening());
    WidgetTestScene::Frames(12);  // 0.8 s from -45 to 45
    // The needle starts at -45 in split 0, which goes unreported, then enters split 1 at -15 and
    // split 2 at 15: values 2 and 3.
    EXPECT_EQ(values, (std::vector<int>{2, 3}));
    EXPECT_FALSE(rotator->IsTweening());
    EXPECT_EQ(roulette->GetCurrentSplit(false).SplitIndex, 2);

    // The second form replaces the first callback; a stop ends the swing where the needle is.
    roulette->AngleStart = 45.0f;
    roulette->AngleEnd = -45.0f;
    roulette->Play([&](int v, engine::Color c) {
        values.push_back(v * 10);
        colours.push_back(c);
    });
    WidgetTestScene::Frames(4);
    // Passing true also stops the needle, so the frames after it must leave the split unchanged.
    const RouletteSplitInfo stoppedAt = roulette->GetCurrentSplit(true);
    EXPECT_FALSE(rotator->IsTweening());
    WidgetTestScene::Frames(8);
    EXPECT_EQ(roulette->GetCurrentSplit(false), stoppedAt);
    ASSERT_GE(values.size(), 3u);
    // The swing back starts in split 2 and first enters split 1, so the third value is 2 * 10. The
    // first callback, had it stayed, would have added a plain 2.
    EXPECT_EQ(values[2], 20);
    EXPECT_EQ(colours[0], Split(1, 0, 0, 0).SplitColor);
}

TEST_F(RouletteTest, WithoutARotatorItNeverSpinsNorReports) {
    roulette->OtwRotator = nullptr;
    roulette->SplitInfoList = {Split(0, -45, 0, 1), Split(1, 0, 45, 2)};
    int reports = 0;
    roulette->Play([&](int) { ++reports; });
    // The needle is moved by hand into split 1, a change of split that still reports nothing.
    PointAt(30);
    WidgetTestScene::Frames(4);
    EXPECT_EQ(reports, 0);
}

}  // namespace
}  // namespace widgets_test
