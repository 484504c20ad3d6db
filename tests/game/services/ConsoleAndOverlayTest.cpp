// The log console's filter and trimming, the frame-statistics overlay's bottleneck and text, and
// vibration access.
#include <thread>

#include "ServicesFixture.h"
#include "engine/core/FrameTimingManager.h"
#include "engine/sdk/VibrationSdk.h"
#include "engine/ui/Text.h"
#include "services/OstraBottleneckCheckHUD.h"
#include "services/OstraLogHandler.h"
#include "services/VibrationUtil.h"

namespace services_test {
namespace {

// Adds a builder for a wired log console to the clean platform. The overlay test and the vibration
// test below use the same fixture just for that platform and do not build a console.
class ConsoleTest : public ServicesFixture {
protected:
    // Builds the handler with both text targets set before it wakes: Awake is held back until
    // EndConstruction, so the handler never starts with empty TxtLog or TxtPersis. The path text
    // can therefore be checked straight after this returns, with no frame run.
    OstraLogHandler* Console() {
        engine::Scene::BeginConstruction();
        engine::GameObject* object = engine::Scene::CreateGameObject("Console");
        auto* handler = object->AddComponent<OstraLogHandler>();
        handler->TxtLog = engine::Scene::CreateGameObject("Log", object->transform())->AddComponent<engine::Text>();
        handler->TxtPersis = engine::Scene::CreateGameObject("Path", object->transform())->AddComponent<engine::Text>();
        engine::Scene::EndConstruction();
        return handler;
    }
};

TEST_F(ConsoleTest, ShowsWarningsAndErrorsOnlyUntilDisabled) {
    OstraLogHandler* console = Console();
    EXPECT_EQ(console->TxtPersis->text(), engine::Application::PersistentDataPath());
    engine::Log::Info("T", "plain");
    engine::Log::Debug("T", "debug");
    engine::Log::Warning("T", "careful");
    engine::Log::Error("T", "broken");
    // Info and Debug leave no trace, and each accepted message ends with its own line break. The
    // texts appear without a frame because these calls come from the main thread.
    EXPECT_EQ(console->TxtLog->text(), "careful\nbroken\n");
    console->gameObject()->SetActive(false);
    engine::Log::Error("T", "unseen");
    // An inactive console drops the message instead of keeping it for later, so the text is
    // exactly what it was before the deactivation.
    EXPECT_EQ(console->TxtLog->text(), "careful\nbroken\n");
}

TEST_F(ConsoleTest, KeepsTheNewestCharactersWithoutSplittingOne) {
    OstraLogHandler* console = Console();
    // The old text is put in directly so the limit is crossed by a single message: 940 + 59 + 1
    // line break = 1000 characters, 50 over the 950 that are kept.
    console->TxtLog->SetText(std::string(940, 'a'));
    const std::string error(59, 'e');
    engine::Log::Error("T", error);
    const std::string& shown = console->TxtLog->text();
    ASSERT_EQ(shown.size(), 950u);
    // The 50 surplus characters come off the front, which leaves 940 - 50 = 890 of the old ones.
    // The line break counts toward the limit too.
    EXPECT_EQ(shown, std::string(890, 'a') + error + "\n");

    // Characters are code points: two-byte and four-byte ones are kept or dropped whole.
    EXPECT_EQ(OstraLogHandler::KeepLast("ab\xC3\xA9\xF0\x9F\x98\x80z", 3), "\xC3\xA9\xF0\x9F\x98\x80z");
    // Two three-byte characters with a limit of 1 leave the last three bytes. Counting bytes
    // instead would keep a lone continuation byte, which is not valid UTF-8.
    EXPECT_EQ(OstraLogHandler::KeepLast("\xED\x95\x9C\xEA\xB8\x80", 1), "\xEA\xB8\x80");
    EXPECT_EQ(OstraLogHandler::KeepLast("short", 950), "short");
    // A limit of zero yields an empty text rather than the whole input.
    EXPECT_EQ(OstraLogHandler::KeepLast("abc", 0), "");
}

TEST_F(ConsoleTest, AMessageFromAnotherThreadWaitsForTheMainThread) {
    OstraLogHandler* console = Console();
    // The join guarantees that the message has been logged before the next check. The text being
    // empty there thus shows that delivery waits for a frame, not that the worker was slow.
    std::thread([] { engine::Log::Warning("Job", "from a worker"); }).join();
    EXPECT_EQ(console->TxtLog->text(), "");
    Frames(1);
    EXPECT_EQ(console->TxtLog->text(), "from a worker\n");
}

// Fills a timing in the order whole CPU frame, GPU, main thread, render thread, present wait, so
// each table row below reads in that order.
engine::FrameTiming Timing(double cpu, double gpu, double main, double render, double wait) {
    engine::FrameTiming t;
    t.cpuFrameTime = cpu;
    t.gpuFrameTime = gpu;
    t.cpuMainThreadFrameTime = main;
    t.cpuRenderThreadFrameTime = render;
    t.cpuMainThreadPresentWaitTime = wait;
    return t;
}

TEST(BottleneckTest, NamesWhatLimitedTheFrame) {
    struct Case {
        engine::FrameTiming timing;
        BottleneckType expect;
    };
    // Each row has a frame of 16. A part at 14 or 15 counts as limiting and one at 5 does not: GPU
    // 15 alone gives GPU, either CPU thread at 14 gives CPU, and both sides high give Balanced.
    // With nothing high, a present wait of 8 gives PresentLimited while 0.5 does not. A GPU time
    // of 0 gives Indeterminate even with the main thread at 14.
    const Case cases[] = {
        {Timing(16, 15, 5, 5, 0), BottleneckType::GPU},
        {Timing(16, 5, 14, 5, 0), BottleneckType::CPU},
        {Timing(16, 5, 5, 14, 0), BottleneckType::CPU},
        {Timing(16, 5, 5, 5, 8), BottleneckType::PresentLimited},
        {Timing(16, 5, 5, 5, 0.5), BottleneckType::Balanced},
        {Timing(16, 0, 14, 5, 0), BottleneckType::Indeterminate},
        {Timing(16, 15, 14, 5, 0), BottleneckType::Balanced},
    };
    for (const Case& c : cases) {
        // The GPU and main-thread times are printed on a failure, since the loop would otherwise
        // not show which row broke.
        EXPECT_EQ(OstraBottleneckCheckHUD::DetermineBottleneck(true, c.timing), c.expect)
            << c.timing.gpuFrameTime << " " << c.timing.cpuMainThreadFrameTime;
    }
    // The same timing gave GPU in the first row; with the flag false the numbers are not judged at
    // all.
    EXPECT_EQ(OstraBottleneckCheckHUD::DetermineBottleneck(false, Timing(16, 15, 5, 5, 0)), BottleneckType::None);
    EXPECT_EQ(OstraBottleneckCheckHUD::BottleneckLabel(BottleneckType::GPU), "         GPU");
    EXPECT_EQ(OstraBottleneckCheckHUD::BottleneckLabel(BottleneckType::Balanced), "CPU  GPU");
    EXPECT_EQ(OstraBottleneckCheckHUD::BottleneckLabel(BottleneckType::PresentLimited), "");
}

TEST_F(ConsoleTest, TheOverlayShowsTheLatestFrameTimings) {
    auto* hud = engine::Scene::CreateGameObject("FrameStats")->AddComponent<OstraBottleneckCheckHUD>();
    EXPECT_EQ(hud->Style.fontSize, 45);
    Frames(1);
    // The two reports differ so that the text shows which one is used. The older would print 16.25
    // and an average 16.13, while the expected 16.00 comes from the newest.
    engine::FrameTimingManager::Report(Timing(16.25, 15.5, 5, 4.125, 0));
    engine::FrameTimingManager::Report(Timing(16, 15, 5, 5, 0));
    // The late-update step alone is enough for the overlay to pick up the reports; no full frame
    // is run after them.
    engine::Scene::RunLateUpdate();
    EXPECT_EQ(hud->LastBottleneck, BottleneckType::GPU);
    // Times have two decimals and are padded to two whole digits, so 5 prints as 05.00. The nine
    // spaces inside the GPU label follow the one after "BN:", which makes ten.
    EXPECT_EQ(hud->Label()->text(), "\nCPU: 16.00\nMain Thread: 05.00\nRender Thread: 05.00\nGPU: 15.00\nBN:          GPU");
    EXPECT_EQ(hud->Label()->fontSize(), 45);
}

TEST_F(ConsoleTest, VibrationReachesTheDevice) {
    EXPECT_TRUE(VibrationUtil::HasVibrator());
    VibrationUtil::Vibrate(40);
    VibrationUtil::VibratePattern({0, 100, 50, 100}, -1);
    // The cast to a reference throws if another vibration service is installed, so the test cannot
    // read its values from the wrong object.
    auto& device = dynamic_cast<engine::DesktopVibrationSdk&>(engine::Sdk::Vibration());
    // Two calls leave the count at 1, yet the 40 of the first and the pattern of the second can
    // both still be read, so neither call wipes the other's record.
    EXPECT_EQ(device.count(), 1);
    EXPECT_EQ(device.lastMilliseconds(), 40);
    EXPECT_EQ(device.lastPattern(), (std::vector<std::int64_t>{0, 100, 50, 100}));
    EXPECT_EQ(device.lastRepeat(), -1);
}

}  // namespace
}  // namespace services_test
