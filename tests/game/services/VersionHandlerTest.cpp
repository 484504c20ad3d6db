// The update check against the server client's loopback test server: a newer build offered or
// demanded, the same build, an unreachable endpoint and replies without both numbers.
#include <nlohmann/json.hpp>

#include "ServicesFixture.h"
#include "engine/ui/Text.h"
#include "game/common/FrameRunner.h"
#include "game/common/TestGameServer.h"
#include "services/OstraVersionHandler.h"

namespace services_test {
namespace {

using game_test::TestGameServer;

constexpr const char* Command = "UpdateCheck";

// Runs complete update checks over real loopback HTTP: a handler is built with a small popup, asks
// the test server and is examined once it has its answer.
class VersionHandlerTest : public ServicesFixture {
protected:
    // Builds a handler for the given installed build, runs frames until its check is done and
    // returns it. The handler belongs to the scene, and earlier ones stay there until they are
    // destroyed or the scene is reset.
    OstraVersionHandler* Check(const std::string& url, int installed) {
        engine::Scene::BeginConstruction();
        engine::GameObject* root = engine::Scene::CreateGameObject("OstraVersionHandler");
        engine::GameObject* popup = engine::Scene::CreateGameObject("Popup", root->transform());
        engine::GameObject* skip = engine::Scene::CreateGameObject("Skip", popup->transform());
        auto* text = engine::Scene::CreateGameObject("Text", popup->transform())->AddComponent<engine::Text>();
        auto* handler = root->AddComponent<OstraVersionHandler>();
        handler->GoPopup = popup;
        handler->GoSkipBtn = skip;
        handler->TxtUpdate = text;
        // The check starts by itself once construction ends, so the address, installed build and
        // timeout must all be set before that.
        handler->IsRunOnCreation = true;
        handler->BuildVersion = installed;
        handler->UpdateCheckUrl = url;
        handler->UpdateCheckTimeoutSeconds = 5.0f;
        handler->StorePageFormat = "https://store.test/app/{0}";
        engine::Scene::EndConstruction();
        // The popup was created active, so the handler has hidden it on waking; a player must not
        // see it before the answer is known.
        EXPECT_FALSE(popup->activeSelf());
        // The reply arrives over a socket at an unknown frame, so frames run until the handler
        // reports the end instead of a fixed number.
        EXPECT_TRUE(game_test::RunFramesUntil([handler] { return handler->IsCheckDone(); }));
        // Gives the handler time to act on the result, such as showing the popup or switching
        // itself off, before the test looks.
        Frames(2);
        return handler;
    }
    void Answer(int latest, int minimum) {
        server_.SetReplyMembers(Command, {{OstraVersionHandler::LatestMember, latest},
                                          {OstraVersionHandler::MinimumMember, minimum}});
    }

    // A member is destroyed after TearDown, so the server outlives the scene reset and any handler
    // still in it.
    TestGameServer server_;
};

TEST_F(VersionHandlerTest, ANewerBuildIsOfferedAndAForcedOneDemanded) {
    // With latest 120 and minimum 100, build 110 lies between the two and is offered the update,
    // while 99 is below the minimum and must take it.
    Answer(120, 100);
    OstraVersionHandler* offered = Check(server_.Url(Command), 110);
    EXPECT_EQ(offered->GetUpdateState(), UpdateCheckState::Recommended);
    EXPECT_TRUE(offered->GoPopup->activeInHierarchy());
    EXPECT_TRUE(offered->GoSkipBtn->activeSelf());
    EXPECT_EQ(offered->TxtUpdate->text(), OstraVersionHandler::OptionalUpdateMessage);
    // One request per check: the handler does not ask again in the frames after its answer.
    EXPECT_EQ(server_.Requests().size(), 1u);
    offered->OnClickSkip();
    EXPECT_FALSE(offered->gameObject()->activeSelf());
    // Clears the first handler and its popup away, so the second check starts alone in the scene.
    engine::Scene::DestroyImmediate(offered->gameObject());

    OstraVersionHandler* forced = Check(server_.Url(Command), 99);
    EXPECT_EQ(forced->GetUpdateState(), UpdateCheckState::Mandatory);
    EXPECT_TRUE(forced->GoPopup->activeInHierarchy());
    // Without the skip button the sole way on is to update, and that opens the store page and
    // requests the game to quit.
    EXPECT_FALSE(forced->GoSkipBtn->activeSelf());
    EXPECT_EQ(forced->TxtUpdate->text(), OstraVersionHandler::ForcedUpdateMessage);
    forced->OnClickUpdate();
    // The application's id has replaced the {0} in StorePageFormat.
    EXPECT_EQ(engine::Application::LastOpenedURL(), "https://store.test/app/com.ostra79.game");
    EXPECT_TRUE(engine::Application::IsQuitRequested());
}

TEST_F(VersionHandlerTest, TheSameBuildIsLatestAndShowsNothing) {
    Answer(120, 100);
    // Equal to the latest build counts as up to date, so the handler switches itself off without
    // showing the popup.
    OstraVersionHandler* handler = Check(server_.Url(Command), 120);
    EXPECT_EQ(handler->GetUpdateState(), UpdateCheckState::Lastest);
    EXPECT_FALSE(handler->GoPopup->activeSelf());
    EXPECT_FALSE(handler->gameObject()->activeSelf());
}

TEST_F(VersionHandlerTest, AnUnreachableEndpointFailsTheCheckAndTheGameGoesOn) {
    // Nothing listens on this port, so the connection itself fails and no reply ever comes.
    const std::string closed = "http://127.0.0.1:" + std::to_string(game_test::ClosedLoopbackPort()) + "/version";
    OstraVersionHandler* handler = Check(closed, 110);
    // Both numbers stay at -1, the value that stands for no number read.
    EXPECT_EQ(handler->LatestBuild(), -1);
    EXPECT_EQ(handler->MinimumBuild(), -1);
    EXPECT_EQ(handler->GetUpdateState(), UpdateCheckState::CheckFail);
    EXPECT_FALSE(handler->GoPopup->activeSelf());
}

TEST_F(VersionHandlerTest, RepliesWithoutBothNumbersFailTheCheck) {
    Answer(120, 0);  // a minimum of 0 fails whatever the rest says
    EXPECT_EQ(Check(server_.Url(Command), 110)->GetUpdateState(), UpdateCheckState::CheckFail);
    // A body that is not the expected JSON and an HTTP error status end in the same state as the
    // bad minimum above, so callers have one failure to handle.
    server_.SetMode(TestGameServer::Mode::Garbage);
    EXPECT_EQ(Check(server_.Url(Command), 110)->GetUpdateState(), UpdateCheckState::CheckFail);
    server_.SetMode(TestGameServer::Mode::HttpStatus, 503);
    EXPECT_EQ(Check(server_.Url(Command), 110)->GetUpdateState(), UpdateCheckState::CheckFail);
}

// The reply is read only within its bound: a long one fails the check even when its numbers
// come first, and one nested without end fails it without harm.
TEST_F(VersionHandlerTest, ALongOrDeeplyNestedReplyFailsTheCheck) {
    server_.SetMode(TestGameServer::Mode::Garbage);
    // The padding alone is as long as the limit, so the whole reply is longer than allowed. Both
    // numbers come first so that a reader which stopped at them, or searched the cut text, would
    // wrongly succeed.
    server_.SetGarbage(R"({"latest_build":120,"minimum_build":100,"pad":")" +
                       std::string(OstraVersionHandler::ReplyMaxBytes, 'p') + R"("})");
    EXPECT_EQ(Check(server_.Url(Command), 110)->GetUpdateState(), UpdateCheckState::CheckFail);
    // 30000 opened and closed lists are balanced, well-formed JSON, so it is the depth or the kind
    // of value that is refused, not a syntax error.
    server_.SetGarbage(std::string(30000, '[') + std::string(30000, ']'));
    EXPECT_EQ(Check(server_.Url(Command), 110)->GetUpdateState(), UpdateCheckState::CheckFail);
    // The counter-check: a short reply sent by the same means is accepted, so the failures above
    // come from the contents and not from this server mode.
    server_.SetGarbage(R"({"latest_build":120,"minimum_build":100})");
    EXPECT_EQ(Check(server_.Url(Command), 110)->GetUpdateState(), UpdateCheckState::Recommended);
}

// Needs no fixture, since the reader is static and works on the text alone. Each refusal gives -1
// rather than a converted or rounded value.
TEST(VersionHandlerReplyTest, BuildNumbersReadOnlyAsWholeNumbersOfAnObject) {
    EXPECT_EQ(OstraVersionHandler::ReadBuildNumber(R"({"latest_build": 120})", "latest_build"), 120);
    EXPECT_EQ(OstraVersionHandler::ReadBuildNumber(R"({"latest_build": "120"})", "latest_build"), -1);
    EXPECT_EQ(OstraVersionHandler::ReadBuildNumber(R"({"latest_build": 1.5})", "latest_build"), -1);
    // Larger than a 32-bit int can hold (2147483647), so it is refused instead of being cut to
    // some other build number.
    EXPECT_EQ(OstraVersionHandler::ReadBuildNumber(R"({"latest_build": 99999999999})", "latest_build"), -1);
    EXPECT_EQ(OstraVersionHandler::ReadBuildNumber(R"([120])", "latest_build"), -1);
    EXPECT_EQ(OstraVersionHandler::ReadBuildNumber("", "latest_build"), -1);
    EXPECT_EQ(OstraVersionHandler::ReadBuildNumber(R"({"other": 1})", "latest_build"), -1);
}

}  // namespace
}  // namespace services_test
