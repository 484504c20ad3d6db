// A bundle download hands its routine the fetched text and Success, or no text and Fail for an
// error status, and counts as in flight only while it runs.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "game/common/FrameRunner.h"
#include "game/common/TestGameServer.h"
#include "net/CWWW.h"
#include "net/NetClientPort.h"

namespace {

// The state starts as Ing, so a routine that never ran cannot pass for Success or Fail.
struct BundleOutcome {
    int calls = 0;
    std::optional<std::string> text;
    NetRequestState state = NetRequestState::Ing;
};

// The text is taken by value, so the coroutine owns it; out is only pointed to and must outlive
// the routine.
engine::Routine RecordBundle(BundleOutcome* out, std::optional<std::string> text, NetRequestState state) {
    ++out->calls;
    out->text = std::move(text);
    out->state = state;
    co_return;
}

class BundleDownloadTest : public ::testing::Test {
protected:
    // The engine is reset before the CWWW component is created, so each test starts with a new one
    // in a clean scene.
    void SetUp() override {
        engine::Engine::Instance().ResetState();
        NetClientPort::Install({});
        engine::Log::SetEchoLevel(engine::LogLevel::Error);
        www_ = engine::Scene::CreateGameObject("CWWW")->AddComponent<CWWW>();
        server_.SetFile("/bundle.txt", "bundle-bytes");
        server_.SetFile("/missing.txt", "", 404);
    }
    void TearDown() override {
        engine::Engine::Instance().ResetState();
        NetClientPort::Uninstall();
        engine::Log::SetEchoLevel(engine::LogLevel::Warning);
    }
    // Starts one download and runs frames until its routine has reported. The count is already 1
    // before the first frame and back to 0 once the routine has run. The routine writes into the
    // local out by reference, so the download has to finish before this returns.
    BundleOutcome Download(const std::string& path) {
        BundleOutcome out;
        NetBundleRoutine routine = [&out](std::optional<std::string> text, NetRequestState state) {
            return RecordBundle(&out, std::move(text), state);
        };
        www_->StartRoutine(www_->DownloadBundle(server_.Base() + path, 5.0f, routine));
        EXPECT_EQ(www_->nWWWingCount, 1);
        EXPECT_TRUE(game_test::RunFramesUntil([&] { return out.calls > 0; }));
        EXPECT_EQ(www_->nWWWingCount, 0);
        return out;
    }

    game_test::TestGameServer server_;
    CWWW* www_ = nullptr;
};

TEST_F(BundleDownloadTest, TheTextArrivesWithSuccessAndAnErrorStatusIsAFailWithoutText) {
    const BundleOutcome ok = Download("/bundle.txt");
    EXPECT_EQ(ok.calls, 1);
    EXPECT_EQ(ok.state, NetRequestState::Success);
    EXPECT_EQ(ok.text, std::optional<std::string>("bundle-bytes"));

    const BundleOutcome missing = Download("/missing.txt");
    EXPECT_EQ(missing.calls, 1);
    EXPECT_EQ(missing.state, NetRequestState::Fail);
    // The 404 reply has an empty body, yet the text must be absent, not an empty string.
    EXPECT_FALSE(missing.text.has_value());
}

}  // namespace
