// The daily notice: fetched once per UTC day from a local server, also when the lobby is entered
// again and after a failed request; the notice of the player's language shown; a reply after the
// lobby was left changes nothing; one fetch at a time.
#include <httplib.h>

#include <atomic>
#include <chrono>
#include <thread>

#include "LobbyTestScene.h"
#include "engine/net/WebRequest.h"
#include "ui/lobby/UIPopup_Notice.h"

namespace lobby_test {
namespace {

class NoticeFetchTest : public LobbyTestScene {
protected:
    void SetUp() override {
        LobbyTestScene::SetUp();
        server_.Post("/notice", [this](const httplib::Request&, httplib::Response& res) {
            ++posts_;
            while (hold_.load()) std::this_thread::sleep_for(std::chrono::milliseconds(2));
            if (fail_.load()) {
                res.status = 500;
                return;
            }
            res.set_content(R"([{"lang":1,"msg":"kr"},{"lang":0,"msg":"Line one\\nLine two"}])", "application/json");
        });
        // One request per connection, so stopping the server does not wait out a kept-alive one.
        server_.set_keep_alive_max_count(1);
        port_ = server_.bind_to_any_port("127.0.0.1");
        thread_ = std::thread([this] { server_.listen_after_bind(); });
        lobby_->NoticeUrl = "http://127.0.0.1:" + std::to_string(port_) + "/notice";
    }
    void TearDown() override {
        hold_ = false;
        server_.stop();
        if (thread_.joinable()) thread_.join();
        LobbyTestScene::TearDown();
    }
    // Frames until the fetch has ended (or a few seconds have passed).
    void AwaitFetch() {
        for (int i = 0; i < 400 && lobby_->IsNoticeFetchRunning(); ++i) {
            engine::WebRequest::Poll(5);
            Frames(1);
        }
        ASSERT_FALSE(lobby_->IsNoticeFetchRunning());
    }
    void ReenterLobby() {
        ui_->ChangeUIState(UIStateType::Title, false, nullptr);
        EnterLobby();
    }

    httplib::Server server_;
    std::thread thread_;
    int port_ = 0;
    std::atomic<int> posts_{0};
    std::atomic<bool> fail_{false};
    std::atomic<bool> hold_{false};
};

TEST_F(NoticeFetchTest, TheNoticeIsFetchedOnceADayAndShownInThePlayersLanguage) {
    EnterLobby();
    AwaitFetch();
    EXPECT_EQ(posts_.load(), 1);
    ASSERT_TRUE(Shown(lobby_->PopupNotice));
    EXPECT_EQ(TextOf(lobby_->PopupNotice->TxtMsg), "Line one\nLine two");
    EXPECT_TRUE(data_->IsNoticeSeenToday());
    lobby_->PopupNotice->OnClickClose();
    ReenterLobby();
    AwaitFetch();
    EXPECT_EQ(posts_.load(), 1);
    EXPECT_FALSE(Shown(lobby_->PopupNotice));

    // The next UTC day fetches again.
    engine::Clock::SetFixed(engine::DateTime(2026, 3, 11, 12, 0, 0));
    ReenterLobby();
    AwaitFetch();
    EXPECT_EQ(posts_.load(), 2);
}

TEST_F(NoticeFetchTest, AFailedFetchStoresNothingShowsNothingAndWaitsForTheNextDay) {
    fail_ = true;
    EnterLobby();
    AwaitFetch();
    EXPECT_EQ(posts_.load(), 1);
    EXPECT_FALSE(Shown(lobby_->PopupNotice));
    EXPECT_EQ(data_->NoticeStr, "");
    EXPECT_TRUE(data_->IsNoticeSeenToday());
    fail_ = false;
    ReenterLobby();
    AwaitFetch();
    EXPECT_EQ(posts_.load(), 1);
}

TEST_F(NoticeFetchTest, OneFetchAtATimeAndAReplyAfterTheLobbyWasLeftChangesNothing) {
    hold_ = true;
    EnterLobby();
    for (int i = 0; i < 20 && posts_.load() == 0; ++i) {
        engine::WebRequest::Poll(5);
        Frames(1);
    }
    ASSERT_TRUE(lobby_->IsNoticeFetchRunning());
    lobby_->StartNoticeFetch();
    ui_->ChangeUIState(UIStateType::InGame, false, nullptr);
    hold_ = false;
    AwaitFetch();
    EXPECT_EQ(posts_.load(), 1);
    EXPECT_EQ(data_->NoticeStr, "");
    EXPECT_FALSE(data_->IsNoticeSeenToday());
    EXPECT_FALSE(lobby_->PopupNotice->gameObject()->activeSelf());
}

}  // namespace
}  // namespace lobby_test
