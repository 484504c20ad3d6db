// The network manager against the test game server: every command sent and its reply read, plain
// and encrypted; each failure offers the retry, whose confirmation sends the same command again to
// the same address; the server's result codes; the loading panel; the server addresses.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/ui/Image.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "flow/CNetworkManager.h"
#include "flow/GameMainManager.h"
#include "flow/GameUIManager.h"
#include "flow/GlobalPopupsScene.h"
#include "ui/lobby/UIPopup_Alert.h"
#include "engine/ui/Text.h"
#include "flow/UIStateType.h"
#include "flow/ScenePorts.h"
#include "game/common/FrameRunner.h"
#include "game/common/GameTestSupport.h"
#include "game/common/NetCommandCases.h"
#include "game/common/TestGameServer.h"
#include "net/CWWW.h"
#include "net/CipherConfig.h"
#include "net/NetCrypto.h"
#include "playerdata/GameDataManager.h"
#include "playerdata/MigrationManager.h"
#include "tables/TableFile.h"

namespace {

using nlohmann::json;
using Mode = game_test::TestGameServer::Mode;
using game_test::net_cases::CommandCase;

// The value does not fit in 32 bits (the unsigned limit is 4294967295), so a user id cut short on
// its way into a request would fail the Uid comparison below.
constexpr std::int64_t kUserId = 777000111222LL;

// Counts how often a command reported its end and keeps the last state. The count is kept apart
// from the state because a test must tell "not ended yet" from an end, and one end from two. It
// must outlive the command's callback, which holds a reference to it.
struct EndRecord {
    int calls = 0;
    NetRequestState state = NetRequestState::Ing;
};

class CNetworkManagerTest : public ::testing::Test {
protected:
    // The folder and the application paths are set before the tables are written and before any
    // object is created, so that what those steps read and write belongs to this case alone.
    void SetUp() override {
        engine::Engine::Instance().ResetState();
        engine::Log::SetEchoLevel(engine::LogLevel::Error);
        dir_ = game_test::MakeCaseFolder("ostra79_netflow_");
        std::filesystem::create_directories(dir_ / "resources" / "tables");
        engine::Application::Reset();
        engine::Application::SetResourcesPath((dir_ / "resources").string());
        engine::Application::SetPersistentDataPath((dir_ / "data").string());
        engine::Application::SetSystemLanguage(engine::SystemLanguage::English);
        engine::Application::SetIdentity("com.ostra79.game", "2.0.1");
        GameDataManager::SetSaveFilePath((dir_ / "save.db").string());
        WriteTables();
        ::setenv("OSTRA79_CONFIG_DIR", (std::string(OSTRA_SOURCE_DIR) + "/data/config").c_str(), 1);
        // The key and IV come from the shared test support, as the test server does, so that the
        // encrypted cases can be read at both ends.
        NetCrypto::Configure(game_test::kTestCipherKey, *CipherConfig::ParseHex(game_test::kTestCipherIvHex));
        ScenePorts::Install();

        data = engine::Scene::CreateGameObject("GameDataManager")->AddComponent<GameDataManager>();
        data->SetUid(kUserId);
        data->SetHasMigrationOnRemoveServer(true);  // a restart loads the device's save
        main = engine::Scene::CreateGameObject("GameMainManager")->AddComponent<GameMainManager>();
        main->IsSubSceneReady = true;  // start-up behind it: the entity scene is not part of this test
        engine::Scene::CreateGameObject("MigrationManager")->AddComponent<MigrationManager>();
        ui = engine::Scene::CreateGameObject("GameUIManager")->AddComponent<GameUIManager>();
        GlobalPopupsScene::Build(*ui);
        // The poster and the manager sit on one object but are joined by hand through m_scrWWW;
        // without that line the manager would have no CWWW from this fixture to send with.
        engine::GameObject* network = engine::Scene::CreateGameObject("Network");
        www = network->AddComponent<CWWW>();
        net = network->AddComponent<CNetworkManager>();
        net->m_scrWWW = www;
        // Both servers are fixture members, built before SetUp runs, so their ports are known
        // here. The game address is kept as scheme, host and port, while the lookup address is a
        // single base string.
        PointAt(server.port());
        net->m_strDomainUrl = domain.Base();
    }
    // The scene goes first, while the ports, the cipher and the paths are still in place for
    // whatever its objects do as they are destroyed. The process-wide settings follow, so that the
    // next case does not inherit them. The folder goes last, and the error_code form keeps a
    // failed removal from throwing.
    void TearDown() override {
        engine::Engine::Instance().ResetState();
        ScenePorts::Uninstall();
        NetCrypto::ResetConfiguration();
        ::unsetenv("OSTRA79_CONFIG_DIR");
        GameDataManager::SetSaveFilePath("");
        engine::Application::Reset();
        engine::Log::SetEchoLevel(engine::LogLevel::Warning);
        std::error_code ec;
        std::filesystem::remove_all(dir_, ec);
    }

    // Writes only the rows these cases need. Text 5010 carries a placeholder that is filled with
    // the server's message: "back at 10:00" must show as "Maintenance: back at 10:00".
    void WriteTables() {
        Ostra79::TableSet set;
        game_test::PutSaveKeyRows(set);
        Ostra79::TableConfig config;
        config.CONFIG_INDEX = 1;
        game_test::Put(set, config);
        auto text = [&](int index, const std::string& value) {
            Ostra79::TableTxt_EN row;
            row.TXT_INDEX = index;
            row.TXT_STR = value;
            game_test::Put(set, row);
        };
        text(1010, "OK");
        text(5009, "Your session has expired.");
        text(5010, "Maintenance: {0}");
        text(5013, "The connection is unstable.");
        text(5014, "Retry");
        std::string error;
        ASSERT_TRUE(Ostra79::TableFile::Save(Ostra79::TableFile::DefaultPath(), set, error)) << error;
    }

    // Writes the address fields directly, past the checks of SetServerAddress. It affects commands
    // sent afterwards; one already under way keeps the address it started with, which the loading
    // panel test relies on.
    void PointAt(int port) {
        net->m_strScheme = "http";
        net->m_strHost = "127.0.0.1";
        net->m_strPort = std::to_string(port);
    }

    // The callback is set before the routine starts, so an end reported during the very first step
    // is not lost. It captures end by reference, so the caller keeps that record alive until the
    // command is done. With viaDomain the command goes to the lookup address instead of the game
    // address.
    void Send(const std::shared_ptr<NetCommand>& command, EndRecord& end, bool viaDomain = false) {
        command->SetOnEnd([&end](NetRequestState state) {
            ++end.calls;
            end.state = state;
        });
        net->StartRoutine(viaDomain ? net->SendViaDomain(command, false) : net->Send(command, false));
    }

    // Index 5014 is the "Retry" text and -1 means that no text is set for a No button. The ASSERT
    // leaves only this helper, not the test that called it.
    void ExpectRetryAlert() {
        ASSERT_TRUE(ui->GlobalAlert->IsOpen());
        EXPECT_EQ(ui->GlobalAlert->TxtDesc->text(), "The connection is unstable.");
        EXPECT_EQ(ui->GlobalAlert->YesTextIndex, 5014);
        EXPECT_EQ(ui->GlobalAlert->NoTextIndex, -1);
    }

    std::filesystem::path dir_;
    // One server stands for the game address and the other for the lookup address, so a test can
    // tell from their request lists where a command really went.
    game_test::TestGameServer server;
    game_test::TestGameServer domain;
    // These point at components that belong to the scene. They are not deleted here and must not
    // be used once the engine state is reset or their object is destroyed.
    GameDataManager* data = nullptr;
    GameMainManager* main = nullptr;
    GameUIManager* ui = nullptr;
    CWWW* www = nullptr;
    CNetworkManager* net = nullptr;
};

// What each reply with members of its own must have brought.
void ExpectOwnReply(const std::string& name, NetCommand& command) {
    // The casts are to references, so a command of another type than its name promises throws
    // std::bad_cast and fails the test instead of giving a null pointer. A name without a branch
    // here is checked only for the common reply members.
    if (name == "ReqAccountCheck") {
        auto& res = *dynamic_cast<CDataNetAccountCheck&>(command).m_cDataRes;
        // Also wider than 32 bits, so the reply's id must be read as a 64-bit number.
        EXPECT_EQ(res.Uid, 4242000000123LL);
        EXPECT_EQ(res.ChannelId, "ch-77");
        EXPECT_EQ(res.AccountText, "acc");
    } else if (name == "ReqPlayerLogin") {
        auto& res = *dynamic_cast<CDataNetPlayerLogin&>(command).m_cDataRes;
        EXPECT_EQ(res.AuthKey, "auth-7f3a");
        EXPECT_EQ(res.PackageList.size(), 1u);
        // The at() call throws on an empty list, so a reply that lost its mails fails the case
        // rather than reading past the end.
        EXPECT_EQ(res.MailList.at(0).MailGains.Amount1, 100);
    } else if (name == "ReqSocialBindState") {
        EXPECT_TRUE(dynamic_cast<CDataNetSocialBindState&>(command).m_cDataRes->bBound);
    } else if (name == "ReqSocialTokenCheck") {
        EXPECT_TRUE(dynamic_cast<CDataNetSocialTokenCheck&>(command).m_cDataRes->bValid);
    } else if (name == "ReqDomainGet") {
        EXPECT_EQ(dynamic_cast<CDataNetDomainGet&>(command).m_cDataRes->Port(), "8443");
    } else if (name == "ReqCheckShield") {
        EXPECT_EQ(dynamic_cast<CDataNetCheckShield&>(command).m_cDataRes->ShieldValue(), 7);
    } else if (name == "ReqMailListGet") {
        EXPECT_EQ(dynamic_cast<CDataNetMailListGet&>(command).m_cDataRes->MailList.at(0).MailText1, "Welcome");
    }
}

TEST_F(CNetworkManagerTest, EveryCommandIsSentAndItsReplyReadPlainAndEncrypted) {
    for (bool encrypted : {false, true}) {
        // Both ends have to switch together: the server's setting covers its replies, the CWWW
        // flag covers what the client sends and expects.
        server.SetEncrypted(encrypted);
        www->ins_bEncWWW = encrypted;
        for (const CommandCase& c : game_test::net_cases::EveryCommand()) {
            SCOPED_TRACE(c.name + (encrypted ? " encrypted" : " plain"));
            std::shared_ptr<NetCommand> command = c.make();
            EndRecord end;
            Send(command, end);
            // No frame has run yet, so the panel must come up within StartRoutine itself, before
            // the first wait for the reply.
            EXPECT_TRUE(ui->GoNetLoadingPanel->activeSelf());
            ASSERT_TRUE(game_test::RunFramesUntil([&] { return end.calls > 0; }));
            EXPECT_EQ(end.calls, 1);
            EXPECT_EQ(end.state, NetRequestState::Success);
            EXPECT_FALSE(ui->GoNetLoadingPanel->activeSelf());
            EXPECT_FALSE(ui->GlobalAlert->IsOpen());

            // Commands run one at a time here, so the last request on the server is the one this
            // command sent.
            const game_test::TestGameServer::Received sent = server.Requests().back();
            EXPECT_EQ(sent.command, c.name);  // the name travels in the address
            ASSERT_TRUE(sent.request.is_object()) << sent.param;
            EXPECT_EQ(sent.request["CommandName"], c.name);
            EXPECT_EQ(sent.request["Uid"], kUserId);
            EXPECT_EQ(sent.request["AppVersion"], "2.0.1");
            // Only the presence of each member is checked; the type in the pair is not used here.
            // The stream adds the member's name to a failure.
            for (const auto& [member, type] : c.own) EXPECT_TRUE(sent.request.contains(member)) << member;

            // An ASSERT, because the next lines and ExpectOwnReply go through the response.
            ASSERT_NE(command->GetResponse(), nullptr);
            EXPECT_EQ(command->GetResponse()->CommandName, c.name);
            EXPECT_EQ(command->GetResponse()->ResultCode, 1000);
            ExpectOwnReply(c.name, *command);
        }
    }
    // Two passes over 36 commands with one request each: 2 × 36 = 72. The total changes by two for
    // each command added to or taken from the list, and a hidden resend would show here as well.
    EXPECT_EQ(server.Requests().size(), 72u);
}

// Each case makes the first attempt fail in its own way, checks what the player is offered, and
// then lets the second attempt succeed. The transport flag separates posts that failed from posts
// that brought a text the command could not read.
TEST_F(CNetworkManagerTest, EveryFailureOffersTheRetryWhichSendsTheSameCommandAgain) {
    struct Case {
        std::string name;
        Mode mode;
        int value;
        std::string garbage;
        bool transport;  // a failed post: the manager's codes say so
    };
    const std::vector<Case> cases = {
        {"time-out", Mode::Silent, 0, "", true},
        {"reply that does not decrypt", Mode::Undecryptable, 0, "", true},
        {"server error status", Mode::HttpStatus, 500, "", true},
        {"reply that is no JSON", Mode::Garbage, 0, "<html>busy</html>", false},
        {"reply with a member of the wrong type", Mode::Garbage, 0, R"({"ResultCode":"ok"})", false},
    };
    server.SetEncrypted(true);
    www->ins_bEncWWW = true;
    // The silent server never ends the first case by itself, so this limit decides how long that
    // case takes.
    www->ins_fMaxTimeOut = 1.0f;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new server for each case starts with an empty request list, so the count of two below
        // means this case's two attempts.
        game_test::TestGameServer local;
        local.SetEncrypted(true);
        local.SetGarbage(c.garbage);
        // The last argument limits the failure to one reply; the second attempt then gets a normal
        // answer.
        local.SetMode(c.mode, c.value, 1);
        PointAt(local.port());
        // Both codes are set to known values first. ERROR_NOT_MATCH serves as a marker: a failed
        // post must overwrite it, while an unreadable reply must leave it standing.
        net->m_emCurrentClientCode = NetClientCode::Base_Ok;
        net->m_emCurrentResCode = NetErrorCode::ERROR_NOT_MATCH;
        auto command = std::make_shared<CDataNetBuyGold>(false, false);
        command->m_cDataReq.GoldAmount = 500;
        EndRecord end;
        Send(command, end);
        // The wait is for the alert and not for the end, since the command stays open while the
        // player is being asked.
        ASSERT_TRUE(game_test::RunFramesUntil([&] { return ui->GlobalAlert->IsOpen(); }));
        ExpectRetryAlert();
        EXPECT_EQ(end.calls, 0);  // no end until a later attempt is answered
        // For example, status 500 gives Base_Retry with ERROR_DEFAULT_NETWORK_FAIL, while the
        // "<html>busy</html>" reply leaves Base_Ok and ERROR_NOT_MATCH as they were set above.
        EXPECT_EQ(net->m_emCurrentClientCode, c.transport ? NetClientCode::Base_Retry : NetClientCode::Base_Ok);
        EXPECT_EQ(net->m_emCurrentResCode,
                  c.transport ? NetErrorCode::ERROR_DEFAULT_NETWORK_FAIL : NetErrorCode::ERROR_NOT_MATCH);
        EXPECT_FALSE(ui->GoNetLoadingPanel->activeSelf());

        ui->GlobalAlert->OnClickYes();
        ASSERT_TRUE(game_test::RunFramesUntil([&] { return end.calls > 0; }));
        EXPECT_EQ(end.state, NetRequestState::Success);
        EXPECT_EQ(command->m_nRetryCount, 1);
        // Two entries, the failed attempt and the confirmed one. The ASSERT on the size guards the
        // indexing that follows.
        const auto sent = local.Requests();
        ASSERT_EQ(sent.size(), 2u);
        EXPECT_EQ(sent[1].command, "ReqBuyGold");
        EXPECT_EQ(sent[1].request["GoldAmount"], 500);
        // The id must stay the same across attempts: a retry is the same request sent again, not a
        // new purchase of 500 gold.
        EXPECT_EQ(sent[1].request["RequestId"], sent[0].request["RequestId"]);
        EXPECT_FALSE(ui->GlobalAlert->IsOpen());
    }
}

TEST_F(CNetworkManagerTest, AnUnreachableServerIsAskedAgainAtTheSameAddress) {
    // Nothing listens on this port yet, so the first attempt fails without any server seeing it.
    const int port = game_test::ClosedLoopbackPort();
    PointAt(port);
    auto command = std::make_shared<CDataNetEquipWeapon>(false, false);
    EndRecord end;
    Send(command, end);
    ASSERT_TRUE(game_test::RunFramesUntil([&] { return ui->GlobalAlert->IsOpen(); }));
    ExpectRetryAlert();
    EXPECT_EQ(net->m_emCurrentResCode, NetErrorCode::ERROR_DEFAULT_NETWORK_FAIL);

    // The server starts on the very port that was closed a moment ago. PointAt is not called
    // again, so only a retry to the remembered address can reach it. The port is asserted because
    // a server that ended up elsewhere would make the rest of the test meaningless.
    game_test::TestGameServer late(port);
    ASSERT_EQ(late.port(), port);
    ui->GlobalAlert->OnClickYes();
    ASSERT_TRUE(game_test::RunFramesUntil([&] { return end.calls > 0; }));
    EXPECT_EQ(end.state, NetRequestState::Success);
    // One request and not two, because the first attempt was made before this server existed.
    EXPECT_EQ(late.Requests().size(), 1u);
}

TEST_F(CNetworkManagerTest, ARetryOfALookupGoesToTheLookupServerAgain) {
    // Only the first reply is spoiled. It can fail to decrypt only if the client expects
    // encryption, hence the flag on CWWW below.
    domain.SetMode(Mode::Undecryptable, 0, 1);
    domain.SetEncrypted(true);
    www->ins_bEncWWW = true;
    auto lookup = std::make_shared<CDataNetDomainGet>(false, false);
    EndRecord end;
    Send(lookup, end, true);
    ASSERT_TRUE(game_test::RunFramesUntil([&] { return ui->GlobalAlert->IsOpen(); }));
    ui->GlobalAlert->OnClickYes();
    ASSERT_TRUE(game_test::RunFramesUntil([&] { return end.calls > 0; }));
    EXPECT_EQ(end.state, NetRequestState::Success);
    // Both attempts must be on the lookup server and none on the game server. A retry that rebuilt
    // its address from the game host would show up in the second check.
    EXPECT_EQ(domain.Requests().size(), 2u);
    EXPECT_TRUE(server.Requests().empty());

    // The reply's address is taken only for an allowed host.
    net->m_AllowedGameHosts = {"game.ostra79.example"};
    const CDataNetDomainGetRes& reply = *lookup->m_cDataRes;
    EXPECT_TRUE(net->SetServerAddress(reply.Scheme(), reply.Host(), reply.Port()));
    EXPECT_EQ(net->GetGameUrl("ReqPlayerLogin"), "https://game.ostra79.example:8443/main?param=ReqPlayerLogin");
    // Only the host is replaced, so the refusal that follows can rest on nothing but the host.
    domain.SetReplyMembers("ReqDomainGet", {{"Host", "elsewhere.example"}});
    Send(lookup, end, true);
    // The same record is used again and its count already stands at 1, so the second end is the
    // one that raises it above 1.
    ASSERT_TRUE(game_test::RunFramesUntil([&] { return end.calls > 1; }));
    // The values are read through lookup again, because reply was bound to the object of the first
    // answer, which a second send may replace.
    EXPECT_FALSE(net->SetServerAddress(lookup->m_cDataRes->Scheme(), lookup->m_cDataRes->Host(), lookup->m_cDataRes->Port()));
    // A refused address must leave the earlier one whole, with no part of the new one taken over.
    EXPECT_EQ(net->GetGameUrl("ReqPlayerLogin"), "https://game.ostra79.example:8443/main?param=ReqPlayerLogin");
}

// Here the server answers properly but with a code other than success. Such an answer ends the
// command as Fail at once and never leads to the retry alert, whatever else the code brings up.
TEST_F(CNetworkManagerTest, ResultCodesOfTheServer) {
    struct Case {
        std::string name;
        int code;
        std::function<std::shared_ptr<NetCommand>()> make;
        std::string alert;  // empty: none
        std::string toast;
    };
    const std::vector<Case> cases = {
        {"maintenance", 2000, game_test::net_cases::Make<CDataNetBuyGold>(), "Maintenance: back at 10:00", ""},
        {"invalid token", 3002, game_test::net_cases::Make<CDataNetSelectPet>(), "Your session has expired.", ""},
        {"not match", 1003, game_test::net_cases::Make<CDataNetMailReceive>(), "", ""},
        {"channel already connected", 4100, game_test::net_cases::Make<CDataNetChannelIdRegister>(), "",
         "This channel has already been connected."},
        {"channel used elsewhere", 4101, game_test::net_cases::Make<CDataNetChannelIdRegister>(), "", ""},
        {"channel registration fails", 4000, game_test::net_cases::Make<CDataNetChannelIdRegister>(), "", ""},
    };
    // The message is set for all cases, but it is seen only in the maintenance alert, whose text
    // has a placeholder for it.
    server.SetMessage("back at 10:00");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        server.SetMode(Mode::ResultCode, c.code);
        // The dash is a marker: if it is still the last toast afterwards, the command showed none.
        ui->ShowToast("-", 1.0f);
        std::shared_ptr<NetCommand> command = c.make();
        EndRecord end;
        Send(command, end);
        ASSERT_TRUE(game_test::RunFramesUntil([&] { return end.calls > 0; }));
        // A few more frames give a second end or a late alert the chance to appear before the
        // counts are checked.
        game_test::RunFrames(5);
        EXPECT_EQ(end.calls, 1);
        EXPECT_EQ(end.state, NetRequestState::Fail);
        EXPECT_EQ(ui->LastToast(), c.toast.empty() ? "-" : c.toast);
        EXPECT_EQ(ui->GlobalAlert->IsOpen(), !c.alert.empty());
        const bool handledByCommand = c.code == 4100 || c.code == 4101;
        // For 4100 and 4101 the value is compared with itself, so this line puts no demand on the
        // manager's code in those two cases. For the others it must equal the server's code, for
        // example 2000 for maintenance.
        EXPECT_EQ(net->m_emCurrentResCode, handledByCommand ? net->m_emCurrentResCode : static_cast<NetErrorCode>(c.code));
        if (!c.alert.empty()) {
            EXPECT_EQ(ui->GlobalAlert->TxtDesc->text(), c.alert);
            EXPECT_EQ(ui->GlobalAlert->YesTextIndex, 1010);
            EXPECT_EQ(ui->GlobalAlert->NoTextIndex, -1);
            // The button starts over from the account check behind a black screen; the second
            // alert comes while the first restart's curtain still opens, so it starts over at once.
            const bool curtainMoving = ui->ImgFade->gameObject()->activeInHierarchy() && ui->ImgFade->color().a > 0.0f;
            // Only the first two cases raise an alert, so this expects false for maintenance and
            // true for the invalid token.
            EXPECT_EQ(curtainMoving, &c != &cases[0]);
            data->GoldCount = -1;  // in memory only: the start-over reads the save again
            // Cleared so that the wait below sees the Lobby of this restart and not the one left
            // by the previous case.
            ui->UIState = UIStateType::None;
            ui->GlobalAlert->OnClickYes();
            // With a still curtain the click only blackens the screen, and the gold is still -1
            // because nothing has been loaded yet. With a moving curtain the save has already been
            // read when the click returns, so the screen is not black and the gold has changed.
            EXPECT_EQ(ui->IsFadedBlack(), !curtainMoving);
            EXPECT_EQ(data->GoldCount == -1, !curtainMoving);
            ASSERT_TRUE(game_test::RunFramesUntil([&] { return ui->UIState == UIStateType::Lobby; }));
            EXPECT_NE(data->GoldCount, -1);
        }
        // The distance from the first case is its index: the third case has index 2 and expects 3
        // requests. The count is taken after the restart, so a request sent to this server by the
        // restart would show too.
        EXPECT_EQ(server.Requests().size(), static_cast<std::size_t>(&c - &cases[0] + 1));  // no retry
    }
}

TEST_F(CNetworkManagerTest, TheLoadingPanelStaysUpWhileAnyRequestIsInFlight) {
    game_test::TestGameServer slow;
    slow.SetMode(Mode::Late, 400);
    auto fast = std::make_shared<CDataNetSelectCharacter>(false, false);
    auto late = std::make_shared<CDataNetSelectPet>(false, false);
    EndRecord fastEnd, lateEnd;
    // The address is switched between the two sends, so the slow request and the fast one are in
    // flight on different servers at the same time.
    PointAt(slow.port());
    Send(late, lateEnd);
    PointAt(server.port());
    Send(fast, fastEnd);
    ASSERT_TRUE(game_test::RunFramesUntil([&] { return fastEnd.calls > 0; }));
    // The fast command has ended, but its end must not take the panel down while the slow one is
    // still waiting. The panel therefore depends on all open requests, not on the last one sent.
    EXPECT_TRUE(ui->GoNetLoadingPanel->activeSelf());
    ASSERT_TRUE(game_test::RunFramesUntil([&] { return lateEnd.calls > 0; }));
    EXPECT_FALSE(ui->GoNetLoadingPanel->activeSelf());
}

TEST_F(CNetworkManagerTest, AnAllowedNumberOfRetriesRunsWithoutAskingTheSameAddress) {
    // The other tests leave this limit alone and get the alert after the first failure. With 2
    // allowed and two failing replies, the third attempt succeeds just within the limit.
    net->m_nMaxRetryCount = 2;
    server.SetMode(Mode::HttpStatus, 502, 2);
    auto command = std::make_shared<CDataNetStageReward>(false, false);
    EndRecord end;
    Send(command, end);
    ASSERT_TRUE(game_test::RunFramesUntil([&] { return end.calls > 0; }));
    EXPECT_EQ(end.state, NetRequestState::Success);
    EXPECT_FALSE(ui->GlobalAlert->IsOpen());
    EXPECT_EQ(command->m_nRetryCount, 2);
    const auto sent = server.Requests();
    // The first attempt plus two retries make three requests, all under one RequestId.
    ASSERT_EQ(sent.size(), 3u);
    EXPECT_EQ(sent[2].request["RequestId"], sent[0].request["RequestId"]);
}

TEST_F(CNetworkManagerTest, WithoutAScreenToAskAFailedCommandEnds) {
    // The ui pointer of the fixture is dead from here on, so nothing below may touch it. The check
    // on HasInstance makes sure that the manager, too, finds no screen.
    engine::Scene::DestroyImmediate(ui->gameObject());
    ASSERT_FALSE(GameUIManager::HasInstance());
    server.SetMode(Mode::Undecryptable);
    server.SetEncrypted(true);
    www->ins_bEncWWW = true;
    auto command = std::make_shared<CDataNetBuyPet>(false, false);
    EndRecord end;
    Send(command, end);
    ASSERT_TRUE(game_test::RunFramesUntil([&] { return end.calls > 0; }));
    // With nobody to confirm a retry, the command must end as Fail; otherwise its caller would
    // wait forever.
    EXPECT_EQ(end.state, NetRequestState::Fail);
}

TEST_F(CNetworkManagerTest, ServerAddresses) {
    // A second manager that SetUp has not pointed anywhere, so its first URLs show the built-in
    // defaults.
    auto* fresh = engine::Scene::CreateGameObject("Fresh")->AddComponent<CNetworkManager>();
    EXPECT_EQ(fresh->GetGameUrl("ReqPlayerLogin"), "https://game.ostra79.example:443/main?param=ReqPlayerLogin");
    EXPECT_EQ(fresh->GetDomainUrl("ReqDomainGet"), "https://lookup.ostra79.example/main?param=ReqDomainGet");
    EXPECT_TRUE(fresh->CanConnect());
    // GetEnvUrl follows TestConnServer rather than the stored address. None gives the same URL as
    // Dev, and Product the same as the default game address.
    const std::map<ServerEnvType, std::string> env = {
        {ServerEnvType::Local, "http://127.0.0.1:7001/main?param=ReqX"},
        {ServerEnvType::Dev, "http://127.0.0.1:9001/main?param=ReqX"},
        {ServerEnvType::Review, "https://review.ostra79.example:3001/main?param=ReqX"},
        {ServerEnvType::Product, "https://game.ostra79.example:443/main?param=ReqX"},
        {ServerEnvType::None, "http://127.0.0.1:9001/main?param=ReqX"},
    };
    for (const auto& [type, url] : env) {
        fresh->TestConnServer = type;
        EXPECT_EQ(fresh->GetEnvUrl("ReqX"), url);
    }

    struct Case {
        std::string scheme, host, port;
        bool taken;
    };
    // The loopback address is on the list so that the http case can be accepted; the game host is
    // listed as well and is still refused over http.
    fresh->m_AllowedGameHosts = {"game.ostra79.example", "review.ostra79.example", "127.0.0.1"};
    // Hosts are matched whole and without regard to case: a longer name that merely begins with an
    // allowed one is refused, and so is one with a path attached. Ports must be plain digits in
    // range, so "0", "65536", "44a" and an empty text all fail.
    const std::vector<Case> cases = {
        {"https", "review.ostra79.example", "3001", true},
        {"HTTPS", "GAME.ostra79.example", "443", true},
        {"http", "127.0.0.1", "7001", true},
        {"https", "evil.example", "443", false},
        {"https", "game.ostra79.example.evil.example", "443", false},
        {"https", "game.ostra79.example/../x", "443", false},
        {"http", "game.ostra79.example", "80", false},
        {"ftp", "game.ostra79.example", "21", false},
        {"https", "game.ostra79.example", "0", false},
        {"https", "game.ostra79.example", "65536", false},
        {"https", "game.ostra79.example", "44a", false},
        {"https", "game.ostra79.example", "", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.scheme + "://" + c.host + ":" + c.port);
        // Puts a known address back before each case, so a refused one can be seen to change
        // nothing and an accepted one cannot be left over from the case before.
        fresh->SetServerAddress("https", "game.ostra79.example", "443");
        EXPECT_EQ(fresh->SetServerAddress(c.scheme, c.host, c.port), c.taken);
        // The scheme is read back from the manager, so "HTTPS" may be stored in another spelling.
        // Host and port are expected just as given, so "GAME.ostra79.example" keeps its capitals.
        const std::string expected = c.taken ? fresh->m_strScheme + "://" + c.host + ":" + c.port + "/main?param=ReqX"
                                             : "https://game.ostra79.example:443/main?param=ReqX";
        EXPECT_EQ(fresh->GetGameUrl("ReqX"), expected);
    }
    // An error adds one and a success sets the count back to zero instead of taking one off: 1, 2,
    // then 0.
    fresh->CountError(true);
    fresh->CountError(true);
    EXPECT_EQ(fresh->m_nErrorCount, 2);
    fresh->CountError(false);
    EXPECT_EQ(fresh->m_nErrorCount, 0);
}

}  // namespace
