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
            if (Serve(reply_.load(), res)) return;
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

    // The broken replies a server can give besides an error status.
    enum class Reply { Good, Huge, Endless, Drip, CutShort, NotUtf8, NotJson, Deep };
    static bool Serve(Reply reply, httplib::Response& res) {
        switch (reply) {
            case Reply::Good: return false;
            case Reply::Huge:
                res.set_content(R"([{"lang":0,"msg":")" + std::string(1 << 20, 'h') + R"("}])", "application/json");
                return true;
            case Reply::Endless:  // chunked, so no length warns of it; 8 MiB at most
                res.set_chunked_content_provider("application/json", [](std::size_t, httplib::DataSink& sink) {
                    const std::string block(64 << 10, ' ');
                    for (int i = 0; i < 128; ++i)
                        if (!sink.write(block.data(), block.size())) return false;
                    sink.done();
                    return true;
                });
                return true;
            case Reply::Drip:  // a byte every 50 ms for 2 s
                res.set_chunked_content_provider("application/json", [](std::size_t, httplib::DataSink& sink) {
                    for (int i = 0; i < 40; ++i) {
                        if (!sink.write("[", 1)) return false;
                        std::this_thread::sleep_for(std::chrono::milliseconds(50));
                    }
                    sink.done();
                    return true;
                });
                return true;
            case Reply::CutShort:  // promises 400 bytes, sends 20 and hangs up
                res.set_content_provider(400, "application/json", [](std::size_t, std::size_t, httplib::DataSink& sink) {
                    sink.write(R"([{"lang":0,"msg":"cu)", 20);
                    return false;
                });
                return true;
            case Reply::NotUtf8:
                res.set_content("[{\"lang\":0,\"msg\":\"caf\xE9\"}]", "application/json");
                return true;
            case Reply::NotJson:
                res.set_content(R"([{"lang":0,"msg":"unclosed)", "application/json");
                return true;
            case Reply::Deep:
                res.set_content(std::string(30000, '[') + std::string(30000, ']'), "application/json");
                return true;
        }
        return false;
    }

    httplib::Server server_;
    std::thread thread_;
    int port_ = 0;
    std::atomic<int> posts_{0};
    std::atomic<bool> fail_{false};
    std::atomic<bool> hold_{false};
    std::atomic<Reply> reply_{Reply::Good};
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

// Whatever the server sends, the fetch ends within its time-out, keeps at most a bounded text of
// UTF-8 in the save, shows only a notice that reads, and counts the day as fetched.
TEST_F(NoticeFetchTest, ABrokenReplyEndsTheFetchAndKeepsNoMoreThanABoundedText) {
    lobby_->NoticeTimeoutSeconds = 0.5f;
    struct Case {
        const char* what;
        Reply reply;
        bool kept;  // the reply stored as it came (it is text, though no notice)
    };
    const Case cases[] = {
        {"huge", Reply::Huge, false},           {"endless", Reply::Endless, false},
        {"slow drip", Reply::Drip, false},      {"cut short", Reply::CutShort, false},
        {"not UTF-8", Reply::NotUtf8, false},   {"not JSON", Reply::NotJson, true},
        {"deeply nested", Reply::Deep, true},
    };
    int day = 11;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        reply_ = c.reply;
        data_->SetNoticeStr("");
        engine::Clock::SetFixed(engine::DateTime(2026, 3, day++, 12, 0, 0));
        const int before = posts_.load();
        if (c.reply == cases[0].reply) {
            EnterLobby();
        } else {
            ReenterLobby();
        }
        AwaitFetch();
        EXPECT_EQ(posts_.load(), before + 1);
        EXPECT_EQ(data_->NoticeStr.empty(), !c.kept);
        EXPECT_LE(data_->NoticeStr.size(), UIPanel_Lobby::NoticeMaxBytes);
        EXPECT_FALSE(Shown(lobby_->PopupNotice));
        EXPECT_TRUE(data_->IsNoticeSeenToday());
        // Counted as today's fetch: the next lobby entry does not ask again.
        ReenterLobby();
        AwaitFetch();
        EXPECT_EQ(posts_.load(), before + 1);
    }
    // A good reply on the next day is shown as ever.
    reply_ = Reply::Good;
    engine::Clock::SetFixed(engine::DateTime(2026, 3, day, 12, 0, 0));
    ReenterLobby();
    AwaitFetch();
    ASSERT_TRUE(Shown(lobby_->PopupNotice));
    EXPECT_EQ(TextOf(lobby_->PopupNotice->TxtMsg), "Line one\nLine two");
}

// A fetch whose routine is stopped (its host's routines ended) neither stays "running" nor keeps
// its transfer open; the next lobby entry fetches again.
TEST_F(NoticeFetchTest, AStoppedFetchDoesNotBlockTheNextOne) {
    hold_ = true;
    EnterLobby();
    for (int i = 0; i < 200 && posts_.load() == 0; ++i) {
        engine::WebRequest::Poll(5);
        Frames(1);
    }
    ASSERT_EQ(posts_.load(), 1);
    ASSERT_TRUE(lobby_->IsNoticeFetchRunning());
    ui_->StopAllRoutines();
    EXPECT_FALSE(lobby_->IsNoticeFetchRunning());
    EXPECT_EQ(engine::WebRequest::ActiveCount(), 0);
    hold_ = false;
    ReenterLobby();
    AwaitFetch();
    EXPECT_EQ(posts_.load(), 2);
    ASSERT_TRUE(Shown(lobby_->PopupNotice));
    EXPECT_EQ(TextOf(lobby_->PopupNotice->TxtMsg), "Line one\nLine two");
}

}  // namespace
}  // namespace lobby_test
