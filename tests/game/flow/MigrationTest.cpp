// The account move at start-up as the game runs it: the migration manager with the player data,
// the UI manager's alert and fade and the main manager's lobby entry, reached through the ports
// that the scene side installs.
#include <gtest/gtest.h>

#include "game/playerdata/GameDataTestFixture.h"
#include "game/common/FakeMigrationServer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/io/SaveFile.h"
#include "playerdata/PlayerSaveStore.h"
#include "engine/ui/Text.h"
#include "flow/GameMainManager.h"
#include "flow/GameUIManager.h"
#include "flow/GlobalPopupsScene.h"
#include "ui/lobby/UIPopup_Alert.h"
#include "engine/ui/Text.h"
#include "flow/ScenePorts.h"
#include "flow/UIStateType.h"
#include "playerdata/GameDataManager.h"
#include "playerdata/MigrationDeviceId.h"
#include "playerdata/MigrationManager.h"
#include "playerdata/PlayerDataSection.h"

namespace {

using game_test::FakeMigrationServer;
using game_test::MigrationPost;

// A port that accepts connections and never answers.
class SilentPort {
public:
    // Port 0 lets the system pick a free port, and getsockname then reads back which one it was.
    // Nothing ever calls accept: the backlog of listen is enough for a client to connect and send
    // its request, after which it waits for a reply until its own timeout ends the wait.
    SilentPort() {
        fd_ = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in addr{};
        addr.sin_family = AF_INET;
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        addr.sin_port = 0;
        ::bind(fd_, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
        ::listen(fd_, 16);
        // getsockname reads this as the size of the buffer and writes back the size used, so it
        // must be set before the call.
        socklen_t len = sizeof addr;
        ::getsockname(fd_, reinterpret_cast<sockaddr*>(&addr), &len);
        port_ = ntohs(addr.sin_port);
    }
    // Closing the socket ends the listening, so the object has to outlive the requests that are
    // meant to hang on it.
    ~SilentPort() { ::close(fd_); }
    int port() const { return port_; }

private:
    int fd_ = -1;
    int port_ = 0;
};


// A test changes server replies or tables first, then calls MakeScene, CheckAccountState, the
// alert's yes where a move is offered, and RunUntilLobby. The fixture is built anew for each test,
// so replies and recorded posts do not carry over between tests, though they do between the passes
// of a loop inside one.
class MigrationTest : public playerdata_test::GameDataTest {
protected:
    void SetUp() override {
        GameDataTest::SetUp();
        ScenePorts::Install();
        // Each section of the sample account gets its reply here, so a test overrides just the
        // sections it wants to differ.
        for (const auto& [section, body] : game_test::MigrationAccount()) server.SetBody(section, body);
        WriteTablesFor(server.port());
    }
    void TearDown() override {
        engine::Engine::Instance().ResetState();
        engine::PlayerPrefs::Close();
        ScenePorts::Uninstall();
        GameDataTest::TearDown();
    }

    // Builds the whole table set from the fixture's tables again, so a second call replaces the
    // first; the timeout test uses this to point the move at another port.
    void WriteTablesFor(int port) {
        Ostra79::TableSet set = playerdata_test::MakeFixtureTables();
        for (int k = 1; k <= 11; ++k) {
            Ostra79::TableMigration row;
            row.MIGRATION_INDEX = k;
            row.MGR_URL = "http://127.0.0.1:" + std::to_string(port) + "/migration/" + std::to_string(k);
            playerdata_test::Put(set, row);
        }
        auto text = [&](int index, const std::string& value) {
            Ostra79::TableTxt_EN row;
            row.TXT_INDEX = index;
            row.TXT_STR = value;
            playerdata_test::Put(set, row);
        };
        // {0} takes the number of sections done and {1} the total, as in "Moving 0/11".
        text(5066, "Moving {0}/{1}");
        text(5067, "Your account moves to this device.");
        text(5068, "The move failed.");
        text(1010, "OK");
        WriteTables(set);
    }

    // The scene of start-up: player data (created, not loaded), UI, main manager, migration panel.
    void MakeScene(std::int64_t uid, bool moved) {
        // Must go back to 0 for tests that build several scenes in a loop; with an old count
        // RunUntilLobby would skip its waiting loop.
        lobbyEntries = 0;
        data = Create();
        data->SetUid(uid);
        data->SetHasMigrationOnRemoveServer(moved);
        // The sample account holds 1000 gold, so the gold count alone tells which of the two
        // accounts ended up in the game.
        data->SetGold(7);  // the device's own save
        ui = engine::Scene::CreateGameObject("GameUIManager")->AddComponent<GameUIManager>();
        GlobalPopupsScene::Build(*ui);
        main = engine::Scene::CreateGameObject("GameMainManager")->AddComponent<GameMainManager>();
        main->IsSubSceneReady = true;  // start-up behind it: the entity scene is not part of this test
        engine::GameObject* panel = engine::Scene::CreateGameObject("Migration");
        progress = panel->AddComponent<engine::Text>();
        migration = engine::Scene::CreateGameObject("MigrationManager")->AddComponent<MigrationManager>();
        migration->GoMigration = panel;
        migration->TxtProgress = progress;
    }

    // One frame; a lobby entry (the UI switched to the lobby) is counted and the state put back, so a
    // second entry would show as well.
    void Frame() {
        engine::Engine::Instance().Tick(1.0f / 64.0f);
        // The state is looked at once, after the tick, so two switches within the same tick would
        // count as one.
        if (ui->UIState == UIStateType::Lobby) {
            ++lobbyEntries;
            ui->UIState = UIStateType::None;
        }
    }

    // Runs frames until the lobby was entered or the quit requested, at most `seconds` of wall time.
    void RunUntilLobby(double seconds = 10.0) {
        // The limit is in wall time because the replies come over real sockets, while each frame
        // advances the game by a fixed 1/64 s. Reaching the limit fails nothing here; the callers
        // notice it because lobbyEntries is still 0.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
        while (lobbyEntries == 0 && std::chrono::steady_clock::now() < deadline) {
            Frame();
            // Stores a text only when it differs from the last one. It samples once per frame, so
            // a step that is replaced within a frame is missed, and tests should rely on the first
            // and last texts rather than on every step.
            if (progressSeen.empty() || progressSeen.back() != progress->text()) progressSeen.push_back(progress->text());
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        // A few more frames: nothing may enter the lobby a second time.
        for (int i = 0; i < 10; ++i) Frame();
    }

    // Reads the save store instead of the manager's memory; -1 marks a missing key and cannot be
    // mistaken for 7 or 1000.
    int SavedGold() { return data->Save().Load<int>(data->GetSaveKey(SaveKeyType::GOLD), -1); }

    FakeMigrationServer server;
    // These pointers are null until MakeScene fills them, and each further call points them at the
    // new scene's objects.
    GameDataManager* data = nullptr;
    GameUIManager* ui = nullptr;
    GameMainManager* main = nullptr;
    MigrationManager* migration = nullptr;
    engine::Text* progress = nullptr;
    std::vector<std::string> progressSeen;
    int lobbyEntries = 0;
};

// No button is pressed here: CheckAccountState alone has to lead to the lobby. User ids -1 and 0
// both count as having none, and a real id with the moved flag set is not moved again.
TEST_F(MigrationTest, LocalPathWithoutUserIdOrAfterTheMove) {
    struct Case {
        std::int64_t uid;
        bool moved;
    };
    for (const Case c : {Case{-1, false}, Case{0, false}, Case{12345, true}}) {
        SCOPED_TRACE(c.uid);
        MakeScene(c.uid, c.moved);
        migration->CheckAccountState();
        RunUntilLobby();
        EXPECT_TRUE(server.posts().empty());
        EXPECT_FALSE(ui->GlobalAlert->IsOpen());
        EXPECT_TRUE(data->IsInitialized);
        EXPECT_EQ(data->GoldCount, 7);
        EXPECT_EQ(lobbyEntries, 1);
    }
}

TEST_F(MigrationTest, WholeAccountMovesAndTheLobbyIsEnteredOnce) {
    MakeScene(12345, false);
    migration->CheckAccountState();
    ASSERT_TRUE(ui->GlobalAlert->IsOpen());
    EXPECT_EQ(ui->GlobalAlert->TxtDesc->text(), "Your account moves to this device.");
    EXPECT_EQ(ui->GlobalAlert->YesTextIndex, 1010);
    EXPECT_EQ(ui->GlobalAlert->NoTextIndex, -1);
    for (int i = 0; i < 30; ++i) Frame();
    EXPECT_TRUE(server.posts().empty());  // nothing happens until the button is pressed
    EXPECT_EQ(lobbyEntries, 0);

    ui->GlobalAlert->OnClickYes();
    // Checked before any further frame runs, so the press itself must turn the screen black.
    EXPECT_TRUE(ui->IsFadedBlack());
    RunUntilLobby();

    const std::vector<MigrationPost> posts = server.posts();
    ASSERT_EQ(posts.size(), 11u);
    const std::string device = MigrationDeviceId::Get();
    EXPECT_FALSE(device.empty());
    // Post k-1 must carry path k, which proves that the sections are requested one after another
    // in index order, each with the same user and device id.
    for (int k = 1; k <= 11; ++k) {
        EXPECT_EQ(posts[static_cast<std::size_t>(k - 1)].path, "/migration/" + std::to_string(k));
        EXPECT_EQ(posts[static_cast<std::size_t>(k - 1)].uid, "12345");
        EXPECT_EQ(posts[static_cast<std::size_t>(k - 1)].uuid, device);
    }
    EXPECT_EQ(migration->DoneCount, 11);
    // back() on an empty vector is undefined, so the test has to stop here if no text was seen.
    ASSERT_FALSE(progressSeen.empty());
    EXPECT_NE(std::find(progressSeen.begin(), progressSeen.end(), "Moving 0/11"), progressSeen.end());
    EXPECT_EQ(progressSeen.back(), "Moving 11/11");
    EXPECT_TRUE(data->HasMigrationOnRemoveServer);
    EXPECT_EQ(data->GoldCount, 1000);
    EXPECT_EQ(data->GemCount, 50);
    EXPECT_TRUE(data->IsInitialized);
    EXPECT_EQ(lobbyEntries, 1);
    EXPECT_FALSE(ui->GlobalAlert->IsOpen());
    EXPECT_FALSE(migration->GoMigration->activeSelf());

    // The next start is local.
    GameDataManager* restarted = Create();
    // MakeScene stored false, so true in a newly created manager shows that the move wrote the
    // flag to the save and not just to memory.
    EXPECT_TRUE(restarted->HasMigrationOnRemoveServer);
}

TEST_F(MigrationTest, RejectedValidationShowsTheUserIdAndLoadsTheDevicesSave) {
    for (const std::string body : {R"({"IsValid": false})", R"({"Other": true})", "", "   ", "not json",
                                   R"({"IsValid": "true"})"}) {
        SCOPED_TRACE(body);
        server.SetBody(PlayerDataSection::Validation, body);
        // The server keeps its posts across the passes of this loop, so each pass compares with
        // the count before it.
        const std::size_t postsBefore = server.posts().size();
        MakeScene(12345, false);
        migration->CheckAccountState();
        ui->GlobalAlert->OnClickYes();
        RunUntilLobby();
        EXPECT_EQ(server.posts().size(), postsBefore + 1);  // validation only
        ASSERT_TRUE(ui->GlobalAlert->IsOpen());
        // A refused or unreadable account shows the user id in brackets; a transport failure shows
        // the plain text.
        EXPECT_EQ(ui->GlobalAlert->TxtDesc->text(), "The move failed.[12345]");
        EXPECT_EQ(migration->DoneCount, 0);
        EXPECT_TRUE(data->IsInitialized);
        EXPECT_EQ(data->GoldCount, 7);
        EXPECT_FALSE(data->HasMigrationOnRemoveServer);
        EXPECT_EQ(lobbyEntries, 1);  // behind the alert
        EXPECT_FALSE(engine::Application::IsQuitRequested());
        // On the failure alert the same button asks the game to quit, where on the first alert it
        // started the move.
        ui->GlobalAlert->OnClickYes();
        EXPECT_TRUE(engine::Application::IsQuitRequested());
        // Clears the quit request, which the next pass expects to be unset, and the paths are then
        // set again before the next scene is built.
        engine::Application::Reset();
        engine::Application::SetResourcesPath((dir_ / "resources").string());
        engine::Application::SetPersistentDataPath((dir_ / "data").string());
    }
}

TEST_F(MigrationTest, TransportFailureStopsAtItsSectionAndAppliesNothing) {
    // Sections 1 to 6 succeed, the seventh request is sent and answered with 500, and 8 to 11 are
    // never sent: 7 posts, but a DoneCount of 6.
    server.SetStatus(PlayerDataSection::RecommendList, 500);  // section 7
    MakeScene(12345, false);
    migration->CheckAccountState();
    ui->GlobalAlert->OnClickYes();
    RunUntilLobby();
    EXPECT_EQ(server.posts().size(), 7u);
    EXPECT_EQ(migration->DoneCount, 6);
    EXPECT_TRUE(migration->HasNetError);
    EXPECT_EQ(ui->GlobalAlert->TxtDesc->text(), "The move failed.");
    EXPECT_EQ(data->GoldCount, 7);  // the received sections were not applied
    EXPECT_EQ(SavedGold(), 7);
    EXPECT_FALSE(data->HasMigrationOnRemoveServer);
    EXPECT_EQ(lobbyEntries, 1);
}

TEST_F(MigrationTest, MalformedSectionLeavesTheWholeAccountUnmoved) {
    // The JSON is cut off but arrives as a normal reply, so all 11 sections count as done and the
    // move fails only when the contents are read.
    server.SetBody(PlayerDataSection::Goods, "{\"gold\": ");
    MakeScene(12345, false);
    // Taken before the move, since the other sections are intact and would change these values if
    // they were applied on their own.
    const int stage = data->UnlockedStage;
    const int days = data->AccessDaySum;
    migration->CheckAccountState();
    ui->GlobalAlert->OnClickYes();
    RunUntilLobby();
    EXPECT_EQ(server.posts().size(), 11u);
    EXPECT_EQ(migration->DoneCount, 11);
    // No section reached the save: the device's own values, in memory and saved.
    EXPECT_EQ(data->GoldCount, 7);
    EXPECT_EQ(SavedGold(), 7);
    EXPECT_EQ(data->UnlockedStage, stage);
    EXPECT_EQ(data->AccessDaySum, days);
    EXPECT_FALSE(data->HasMigrationOnRemoveServer);
    ASSERT_TRUE(ui->GlobalAlert->IsOpen());
    EXPECT_EQ(ui->GlobalAlert->TxtDesc->text(), "The move failed.[12345]");
    EXPECT_EQ(lobbyEntries, 1);
}

TEST_F(MigrationTest, AnAccountWhoseEmptyListsAreLeftOutMoves) {
    for (PlayerDataSection section : {PlayerDataSection::Equipment, PlayerDataSection::PurchaseList,
                                      PlayerDataSection::RecommendList, PlayerDataSection::Weapon,
                                      PlayerDataSection::StageNormal, PlayerDataSection::StageHard})
        server.SetBody(section, "{}");
    MakeScene(12345, false);
    migration->CheckAccountState();
    ui->GlobalAlert->OnClickYes();
    RunUntilLobby();
    EXPECT_TRUE(data->HasMigrationOnRemoveServer);
    EXPECT_EQ(data->GoldCount, 1000);
    EXPECT_EQ(data->UnlockedStage, 2);
    EXPECT_FALSE(ui->GlobalAlert->IsOpen());
    EXPECT_EQ(lobbyEntries, 1);
}

TEST_F(MigrationTest, ServerThatNeverAnswersTimesOut) {
    SilentPort silent;
    WriteTablesFor(silent.port());
    MakeScene(12345, false);
    // Set after MakeScene, which creates the manager, and before the move starts. It is far below
    // the 10 s of RunUntilLobby, so the request gives up first.
    migration->RequestTimeoutSeconds = 0.3f;
    migration->CheckAccountState();
    ui->GlobalAlert->OnClickYes();
    RunUntilLobby();
    EXPECT_EQ(lobbyEntries, 1);
    EXPECT_TRUE(migration->HasNetError);
    // The very first request is the one that hangs, so no section is counted.
    EXPECT_EQ(migration->DoneCount, 0);
    EXPECT_EQ(ui->GlobalAlert->TxtDesc->text(), "The move failed.");
    EXPECT_TRUE(data->IsInitialized);
    EXPECT_EQ(data->GoldCount, 7);
}

TEST(MigrationValidationTest, OnlyTrueInAnObjectIsAccepted) {
    EXPECT_TRUE(MigrationManager::IsValidationAccepted(R"({"IsValid": true, "Other": 1})"));
    // The number 1, an array holding true, a bare true, an empty reply and a cut-off object are
    // all refused: the reply must be an object whose IsValid is the boolean true.
    for (const char* reply : {R"({"IsValid": false})", R"({"IsValid": 1})", R"([true])", "", "true", "{"})
        EXPECT_FALSE(MigrationManager::IsValidationAccepted(reply)) << reply;
}

}  // namespace
