/*
 * Exercises the engine's process-wide services through their static interfaces: random numbers,
 * log, application settings, clock, input and the run summary. They hold state that outlives a
 * single test, so most tests put back what they changed, and several also reset beforehand so that
 * they do not depend on the order of the tests. Input takes two steps: events are queued, by a
 * script or directly, and the next BeginFrame turns them into the state that the queries report.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <set>

#include "engine/core/Application.h"
#include "engine/core/Clock.h"
#include "engine/core/Input.h"
#include "engine/core/InputScript.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/RunSummary.h"

namespace engine {
namespace {

TEST(Random, SeededStreamRepeatsAndStaysInRange) {
    Random::InitState(270369);
    std::vector<int> first;
    for (int i = 0; i < 100; ++i) first.push_back(Random::Range(0, 10));
    Random::InitState(270369);
    for (int i = 0; i < 100; ++i) EXPECT_EQ(Random::Range(0, 10), first[static_cast<std::size_t>(i)]);

    // A given value stays out of 100 draws from ten with a chance of 0.9^100, about 0.00003, and
    // the fixed seed makes the outcome repeatable.
    std::set<int> seen(first.begin(), first.end());
    EXPECT_EQ(seen.size(), 10u);  // every value of [0, 10) turns up
    EXPECT_EQ(*seen.begin(), 0);
    EXPECT_EQ(*seen.rbegin(), 9);
    // An empty or reversed integer range yields its first argument instead of failing.
    EXPECT_EQ(Random::Range(5, 5), 5);
    EXPECT_EQ(Random::Range(5, 2), 5);
    for (int i = 0; i < 1000; ++i) {
        float f = Random::Range(-2.0f, 3.0f);
        EXPECT_GE(f, -2.0f);
        EXPECT_LE(f, 3.0f);
        glm::vec2 p = Random::insideUnitCircle();
        // The squared length needs no root; the margin leaves room for float rounding at the rim.
        EXPECT_LE(p.x * p.x + p.y * p.y, 1.0f + 1e-6f);
    }
    // The wide range matters: with ten values, two unrelated seeds would agree on one draw in ten.
    Random::InitState(1);
    int a = Random::Range(0, 1 << 30);
    Random::InitState(2);
    EXPECT_NE(Random::Range(0, 1 << 30), a);
}

TEST(Log, SubscribersSeeTagLevelAndText) {
    std::vector<LogMessage> seen;
    int id = Log::Subscribe([&](const LogMessage& m) { seen.push_back(m); });
    // The echo level does not filter what subscribers get, since "opened" is still expected in the
    // list. The minimum level does: it drops the Debug message before it reaches them.
    Log::SetEchoLevel(LogLevel::Error);
    Log::Info("Shop", "opened");
    Log::SetMinimumLevel(LogLevel::Warning);
    Log::Debug("Shop", "dropped");
    Log::Warning("Net", "slow");
    Log::SetMinimumLevel(LogLevel::Debug);
    Log::Unsubscribe(id);
    Log::Error("Net", "after unsubscribe");
    Log::SetEchoLevel(LogLevel::Warning);
    // Four messages are logged and two arrive. ASSERT stops here on a mismatch, because the checks
    // below index the vector.
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0].tag, "Shop");
    EXPECT_EQ(seen[0].level, LogLevel::Info);
    EXPECT_EQ(seen[1].text, "slow");
}

TEST(Application, PathsLanguageAndHandlers) {
    Application::Reset();
    setenv("OSTRA79_RESOURCES", "/from/env", 1);
    EXPECT_EQ(Application::ResourcesPath(), "/from/env");
    Application::SetResourcesPath("/explicit");
    EXPECT_EQ(Application::ResourcesPath(), "/explicit");
    // The explicit path wins over the variable, so both have to go before the fallback can show.
    unsetenv("OSTRA79_RESOURCES");
    Application::Reset();
    // Next to the test binary there is no resources folder, so the last fallback applies unless the
    // build wrote one at <binary dir>/resources (tests live two folders further down).
    std::string path = Application::ResourcesPath();
    EXPECT_TRUE(path == "./resources" || std::filesystem::is_directory(path)) << path;

    auto tmp = std::filesystem::temp_directory_path() / "ostra79-app-test";
    Application::SetPersistentDataPath((tmp / "data").string());
    EXPECT_EQ(Application::PersistentDataPath(), (tmp / "data").string());
    EXPECT_TRUE(std::filesystem::is_directory(tmp / "data"));
    std::filesystem::remove_all(tmp);

    // The encoding suffix plays no part, while for Chinese the region decides: TW gives
    // Traditional, CN Simplified.
    EXPECT_EQ(Application::LanguageFromLocaleName("ko_KR.UTF-8"), SystemLanguage::Korean);
    EXPECT_EQ(Application::LanguageFromLocaleName("zh_TW"), SystemLanguage::ChineseTraditional);
    EXPECT_EQ(Application::LanguageFromLocaleName("zh_CN.UTF-8"), SystemLanguage::ChineseSimplified);
    EXPECT_EQ(Application::LanguageFromLocaleName("pt_BR"), SystemLanguage::Portuguese);
    EXPECT_EQ(Application::LanguageFromLocaleName("hin"), SystemLanguage::Unknown);
    Application::SetSystemLanguage(SystemLanguage::Thai);
    EXPECT_EQ(Application::systemLanguage(), SystemLanguage::Thai);

    std::string opened;
    Application::SetUrlHandler([&](const std::string& u) { opened = u; });
    Application::OpenURL("https://example.com/support?id=1");
    EXPECT_EQ(opened, "https://example.com/support?id=1");
    Application::SetClipboard("code-123");
    EXPECT_EQ(Application::clipboard(), "code-123");
    EXPECT_FALSE(Application::IsQuitRequested());
    // Quit returns to its caller and leaves a request to be polled; the process goes on.
    Application::Quit();
    EXPECT_TRUE(Application::IsQuitRequested());
    Application::Reset();
}

TEST(Clock, InjectedClocks) {
    // The second argument is the offset from UTC in seconds. 23:30 plus nine hours is 08:30 on the
    // next day, so the date has to roll over too.
    Clock::SetFixed(DateTime(2026, 1, 1, 23, 30), 9 * 3600);
    EXPECT_EQ(Clock::UtcNow(), DateTime(2026, 1, 1, 23, 30));
    EXPECT_EQ(Clock::LocalNow(), DateTime(2026, 1, 2, 8, 30));
    Clock::Reset();
    EXPECT_GT(Clock::UtcNow().Year(), 2000);
}

TEST(Input, ScriptEventsBecomeFrameState) {
    Input::Reset();
    InputScript script;
    std::string error;
    // A script line holds a time, a verb and its arguments. A # after a space opens a comment, but
    // inside a word it belongs to the name, as in OnClickSlot#1.
    ASSERT_TRUE(script.Parse("# demo\n"
                             "0.50 tap 540 1650   # comment\n"
                             "2.00 down 1 300 1500\n"
                             "2.10 move 1 420 1400\n"
                             "6.00 up 1\n"
                             "7.00 key back\n"
                             "9.00 press Btn Start\n"
                             "9.50 press UIPopup_Demo.OnClickSlot#1   # the second slot\n",
                             &error))
        << error;
    // Seven script lines make eight events, because a tap counts as a down and an up.
    EXPECT_EQ(script.Events().size(), 8u);
    EXPECT_EQ(script.Events().back().event.name, "UIPopup_Demo.OnClickSlot#1");

    // QueueDue hands over the events up to and including the given time: the tap at 0.50 is not
    // due at 0.49 but is at 0.5.
    script.QueueDue(0.49);
    Input::BeginFrame();
    EXPECT_TRUE(Input::FrameEvents().empty());
    script.QueueDue(0.5);
    Input::BeginFrame();
    // Both halves of the tap fall into one frame, so down and up hold together, and the pointer is
    // gone a frame later.
    EXPECT_TRUE(Input::GetPointerDown(0));
    EXPECT_TRUE(Input::GetPointerUp(0));
    EXPECT_TRUE(Input::anyKeyDown());
    Input::BeginFrame();
    EXPECT_EQ(Input::pointerCount(), 0);

    script.QueueDue(2.0);
    Input::BeginFrame();
    ASSERT_NE(Input::FindPointer(1), nullptr);
    EXPECT_EQ(Input::FindPointer(1)->phase, PointerPhase::Began);
    script.QueueDue(2.1);
    Input::BeginFrame();
    EXPECT_EQ(Input::FindPointer(1)->phase, PointerPhase::Moved);
    // The delta is the new position less the old: (420, 1400) - (300, 1500).
    EXPECT_EQ(Input::FindPointer(1)->deltaPosition, glm::vec2(120, -100));
    Input::BeginFrame();
    EXPECT_EQ(Input::FindPointer(1)->phase, PointerPhase::Stationary);
    EXPECT_TRUE(Input::GetPointerHeld(1));
    script.QueueDue(6.0);
    Input::BeginFrame();
    EXPECT_TRUE(Input::GetPointerUp(1));
    EXPECT_EQ(Input::FindPointer(1)->position, glm::vec2(420, 1400));  // released where it was
    script.QueueDue(7.0);
    Input::BeginFrame();
    EXPECT_TRUE(Input::backKeyDown());
    script.QueueDue(9.0);
    Input::BeginFrame();
    ASSERT_EQ(Input::FrameEvents().size(), 1u);
    EXPECT_EQ(Input::FrameEvents()[0].type, InputEventType::Press);
    EXPECT_EQ(Input::FrameEvents()[0].name, "Btn Start");
    // The press at 9.50 is still pending. Finished turns true once the last event is queued,
    // without waiting for a BeginFrame.
    EXPECT_FALSE(script.Finished());
    script.QueueDue(9.5);
    EXPECT_TRUE(script.Finished());

    // The non-finite times need a check of their own: a comparison with NaN is false, so a test
    // for negative values would let it through.
    for (const char* bad : {"x tap 1 2", "1.0 tap 1", "1.0 down a 1 2", "1.0 key home", "1.0 fly", "-1 tap 1 2",
                            "1.0", "1.0 press", "nan tap 1 2", "NaN key back", "Infinity tap 1 2"}) {
        EXPECT_FALSE(script.Parse(std::string("# first\n") + bad, &error)) << bad;
        EXPECT_NE(error.find("line 2"), std::string::npos) << error;
    }
    Input::Reset();
}

TEST(Input, MultiTouchOffFollowsOnePointer) {
    Input::Reset();
    Input::SetMultiTouchEnabled(false);
    Input::QueuePointerDown(3, {10, 10});
    Input::QueuePointerDown(4, {20, 20});
    Input::BeginFrame();
    EXPECT_EQ(Input::pointerCount(), 1);
    EXPECT_EQ(Input::FrameEvents().size(), 1u);
    // The ignored pointer is released first, to show that its up does not end the one being
    // followed.
    Input::QueuePointerUp(4, {20, 20});
    Input::QueuePointerUp(3, {11, 11});
    Input::BeginFrame();
    EXPECT_TRUE(Input::GetPointerUp(3));
    EXPECT_FALSE(Input::GetPointerUp(4));
    Input::QueuePointerDown(4, {5, 5});  // free again: the next pointer down is followed
    Input::BeginFrame();
    EXPECT_TRUE(Input::GetPointerDown(4));
    Input::Reset();
    EXPECT_TRUE(Input::multiTouchEnabled());
}

TEST(RunSummary, FieldsInFixedOrderWithNulls) {
    RunSummary::Clear();
    EXPECT_EQ(RunSummary::Line(3),
              R"({"ui":null,"lobby":null,"stage":null,"stageTime":null,"kills":null,"level":null,"gold":null,"missedPresses":0,"frames":3,"worldHash":null})");
    // The fields are set in the reverse of their output order, which the line must not reflect.
    RunSummary::Set("gold", 120);
    RunSummary::Set("ui", "Lobby");
    EXPECT_EQ(RunSummary::Line(9),
              R"({"ui":"Lobby","lobby":null,"stage":null,"stageTime":null,"kills":null,"level":null,"gold":120,"missedPresses":0,"frames":9,"worldHash":null})");
    RunSummary::Clear();
}

}  // namespace
}  // namespace engine
