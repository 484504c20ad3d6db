// The records of the server client and the commands' life without a network: the JSON form of
// every request, the reading of replies, the common members and their refresh on a retry, the
// members kept encrypted in memory, the mail countdown and the record file of a command.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Application.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "game/common/NetCommandCases.h"
#include "game/common/TestGameServer.h"
#include "net/CDataManager.h"
#include "net/CDataNetAchieveMission.h"
#include "net/CDataNetAccountCheck.h"
#include "net/CDataNetAccountDeleteCancel.h"
#include "net/CDataNetBuyGold.h"
#include "net/CDataNetBuyPet.h"
#include "net/CDataNetChannelIdRegister.h"
#include "net/CDataNetCheckShield.h"
#include "net/CDataNetDomainGet.h"
#include "net/CDataNetMailListGet.h"
#include "net/CDataNetPlayerLogin.h"
#include "net/CDataNetRefreshMissionList.h"
#include "net/CDataNetSelectPet.h"
#include "net/CDataNetSocialBindState.h"
#include "net/CDataNetSocialTokenCheck.h"
#include "net/CDataNetStageResult.h"
#include "net/CipherConfig.h"
#include "net/NetClientPort.h"
#include "net/NetCrypto.h"
#include "net/NetMailRecord.h"

namespace {

using nlohmann::json;
using namespace game_test::net_cases;

// Stands in for the game around the network commands. The installed slots read the fixture's
// members at the moment they are called, so a test can change userId or login and the next
// Serialize sees the new value.
class NetRecordsTest : public ::testing::Test {
protected:
    void SetUp() override {
        NetCrypto::Configure(game_test::kTestCipherKey, *CipherConfig::ParseHex(game_test::kTestCipherIvHex));
        engine::Application::SetIdentity("com.ostra79.game", "1.2.3");
        NetClientPort::Slots slots;
        slots.UserId = [this] { return userId; };
        // Hands out a bare pointer while the fixture keeps ownership. It is null until a test
        // creates a login command.
        slots.LoginCommand = [this] { return login.get(); };
        slots.GetText = [](int index) { return "text " + std::to_string(index); };
        // Text and duration are joined into one string; to_string prints six decimals, so 3
        // seconds reads "3.000000".
        slots.ShowToast = [this](const std::string& text, float seconds) { toasts.push_back(text + "/" + std::to_string(seconds)); };
        NetClientPort::Install(std::move(slots));
        logId = engine::Log::Subscribe([this](const engine::LogMessage& m) {
            if (m.level == engine::LogLevel::Error) errors.push_back(m.text);
        });
    }
    // The log callback and the slots capture this fixture, so they are removed before it goes
    // away. Clock and application identity are global and would otherwise carry a fixed time or
    // version into later tests.
    void TearDown() override {
        engine::Log::Unsubscribe(logId);
        NetClientPort::Uninstall();
        NetCrypto::ResetConfiguration();
        engine::Clock::Reset();
        engine::Application::Reset();
    }

    // Larger than 32 bits can hold, so a user id narrowed on its way into the JSON would show.
    std::int64_t userId = 987654321012LL;
    std::shared_ptr<CDataNetPlayerLogin> login;
    std::vector<std::string> toasts;
    std::vector<std::string> errors;
    int logId = 0;
};

TEST_F(NetRecordsTest, EveryRequestCarriesTheCommonMembersAndItsOwn) {
    const std::vector<CommandCase> cases = EveryCommand();
    // Pins the size of the shared table: adding or removing a command there means changing this
    // number too.
    EXPECT_EQ(cases.size(), 36u);
    for (const CommandCase& c : cases) {
        SCOPED_TRACE(c.name);
        std::shared_ptr<NetCommand> command = c.make();
        const json request = json::parse(command->Serialize());
        EXPECT_EQ(request["CommandName"], c.name);
        EXPECT_EQ(request["_bEncData"], false);
        EXPECT_TRUE(request["Platform"].is_null());  // no platform letter on desktop Linux
        EXPECT_EQ(request["AppVersion"], "1.2.3");
        EXPECT_EQ(request["Uid"], userId);
        // rfind with position 0 is a starts-with test: the request id begins with the user id in
        // decimal.
        EXPECT_EQ(request["RequestId"].get<std::string>().rfind(std::to_string(userId), 0), 0u);
        EXPECT_TRUE(request["AuthKey"].is_null());
        // Seven is the number of common members checked above. Platform and AuthKey count although
        // they are null, because empty members are written as null and not left out. An extra or a
        // missing member changes the size.
        EXPECT_EQ(request.size(), 7 + c.own.size()) << request.dump();
        for (const auto& [member, type] : c.own) {
            // Asserted before the lookup, because indexing a const json object with an absent key
            // is undefined.
            ASSERT_TRUE(request.contains(member)) << member;
            // A parsed whole number that is not negative reads back as unsigned.
            const json::value_t actual = request[member].type() == json::value_t::number_unsigned
                                             ? json::value_t::number_integer
                                             : request[member].type();
            EXPECT_EQ(actual, type) << member;
        }
    }
}

TEST_F(NetRecordsTest, NestedRecordsAndListsTravelAsObjectsAndArrays) {
    CDataNetStageResult result(false, false);
    result.m_cDataReq.StageIdx = 3;
    result.m_cDataReq.bStageFlag1 = true;
    result.m_cDataReq.Gains.Amount1 = 120;
    // Two entries but just the second is filled, which shows that untouched entries are sent too
    // and the order is kept.
    result.m_cDataReq.Gains.ItemList.resize(2);
    result.m_cDataReq.Gains.ItemList[1].TableIdx = 1002001;
    const json stage = json::parse(result.Serialize());
    EXPECT_EQ(stage["StageIdx"], 3);
    EXPECT_EQ(stage["bStageFlag1"], true);
    EXPECT_EQ(stage["Gains"]["Amount1"], 120);
    // A nested record carries its own encryption flag next to its data.
    EXPECT_EQ(stage["Gains"]["_bEncData"], false);
    ASSERT_EQ(stage["Gains"]["ItemList"].size(), 2u);
    EXPECT_EQ(stage["Gains"]["ItemList"][1]["TableIdx"], 1002001);

    CDataNetAchieveMission mission(false, false);
    mission.m_cDataReq.MissionList.resize(1);
    mission.m_cDataReq.MissionList[0].TableIdx = 205;
    mission.m_cDataReq.MissionList[0].Progress = 4;
    const json achieve = json::parse(mission.Serialize());
    EXPECT_EQ(achieve["MissionList"][0]["TableIdx"], 205);
    EXPECT_EQ(achieve["MissionList"][0]["Progress"], 4);

    CDataNetRefreshMissionList refresh(true, false);
    // 0.25 is exact in binary, so the float equals the double read back. A value such as 0.1f
    // would not compare equal here.
    refresh.m_cDataReq.RefreshRate = 0.25f;
    const json renewed = json::parse(refresh.Serialize());
    EXPECT_EQ(renewed["_bEncData"], true);  // created with encryption on
    EXPECT_EQ(renewed["RefreshRate"], 0.25);
}

// Separates two outcomes: a reply that reads but has another code is a failure that still leaves a
// record for error handling, while a reply that cannot be read leaves none. Missing members do not
// stop the reading, as {} shows, and unknown ones are skipped; a member of the wrong type or out
// of range rejects the whole reply.
TEST_F(NetRecordsTest, AReplyIsASuccessExactlyWhenItReadsWithResultCode1000) {
    struct Case {
        std::string text;
        bool success;
        bool readsARecord;
    };
    const std::vector<Case> cases = {
        {R"({"ResultCode":1000,"Message":"whatever it says"})", true, true},
        {R"({"ResultCode":1000,"Unknown":[1,2]})", true, true},
        {R"({"ResultCode":1001})", false, true},
        {R"({"ResultCode":3002,"Message":"token"})", false, true},
        {R"({})", false, true},
        {R"({"ResultCode":"1000"})", false, false},        // a text where a number belongs
        {R"({"ResultCode":1000.5})", false, false},
        {R"({"ResultCode":99999999999})", false, false},   // beyond the int range
        {R"({"ResultCode":1000,"Message":7})", false, false},
        {R"([{"ResultCode":1000}])", false, false},
        {"<html>busy</html>", false, false},
        {"", false, false},
        {R"({"ResultCode":1e400})", false, false},
    };
    // One command serves all rows, so the row after {} also shows that an unreadable reply removes
    // the record left by the reply before it.
    CDataNetBuyGold command(false, false);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(command.ParseLoadedData(c.text, false), c.success);
        EXPECT_EQ(command.GetResponse() != nullptr, c.readsARecord);
    }
}

TEST_F(NetRecordsTest, ARetryKeepsTheRequestIdWhileTheOtherCommonMembersAreFilledAgain) {
    CDataNetSelectPet command(false, false);
    // The first Serialize creates the request id and marks the command as cached through bCashed.
    const json first = json::parse(command.Serialize());
    EXPECT_TRUE(command.bCashed);
    EXPECT_TRUE(first["AuthKey"].is_null());  // no login reply yet

    login = std::make_shared<CDataNetPlayerLogin>(false, false);
    // The AuthKey of later requests is taken from this reply, reached through the LoginCommand
    // slot.
    ASSERT_TRUE(login->ParseLoadedData(R"({"ResultCode":1000,"AuthKey":"key-1"})", false));
    userId = 42;
    engine::Application::SetIdentity("com.ostra79.game", "1.2.4");
    // A retry count above zero makes Serialize keep the request id. It still starts with the old
    // user id 987654321012, although Uid is now sent as 42.
    command.m_nRetryCount = 1;
    const json retry = json::parse(command.Serialize());
    EXPECT_EQ(retry["RequestId"], first["RequestId"]);
    EXPECT_EQ(retry["Uid"], 42);
    EXPECT_EQ(retry["AppVersion"], "1.2.4");
    EXPECT_EQ(retry["AuthKey"], "key-1");

    // Without a login reply the key keeps its last value; a first send makes a new request id.
    login = std::make_shared<CDataNetPlayerLogin>(false, false);
    // Back at zero the request counts as a first send, so a new id is built, this time from user
    // id 42.
    command.m_nRetryCount = 0;
    const json again = json::parse(command.Serialize());
    EXPECT_EQ(again["AuthKey"], "key-1");
    EXPECT_EQ(again["RequestId"].get<std::string>().rfind("42", 0), 0u);
}

TEST_F(NetRecordsTest, AccountCommandsSendTheirOwnUserIdOnlyWhenItIsPositive) {
    struct Case {
        std::int64_t own;
        std::int64_t sent;
    };
    // Zero and the default of -1 both mean no id of its own, so the game's user id is sent. The
    // last value does not fit in 32 bits and must arrive whole.
    const std::vector<Case> cases = {{-1, userId}, {0, userId}, {5, 5}, {8000000000LL, 8000000000LL}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.own);
        CDataNetAccountCheck check(false, false);
        EXPECT_EQ(check._lUID, -1);
        check.SetUID(c.own);
        CDataNetAccountDeleteCancel cancel(false, false);
        cancel.SetUID(c.own);
        CDataNetChannelIdRegister channel(false, false);
        channel.SetUID(c.own);
        CDataNetSocialBindState bind(false, false);
        bind.SetUID(c.own);
        CDataNetSocialTokenCheck token(false, false);
        token.SetUID(c.own);
        for (NetCommand* command : std::vector<NetCommand*>{&check, &cancel, &channel, &bind, &token})
            EXPECT_EQ(json::parse(command->Serialize())["Uid"], c.sent) << command->GetRequest()->CommandName.value();
    }
}

TEST_F(NetRecordsTest, MembersKeptEncryptedInMemoryReadAndTravelPlain) {
    // Both settings must give the same results, as the encryption concerns storage in memory and
    // not what getters return or requests carry.
    for (bool encrypted : {false, true}) {
        SCOPED_TRACE(encrypted);
        CDataNetChannelIdRegister channel(encrypted, false);
        EXPECT_EQ(channel.m_cDataReq.ChannelId(), "-1");
        channel.m_cDataReq.SetChannelId("google-123");
        channel.m_cDataReq.SetChannelToken("tok");
        EXPECT_EQ(channel.m_cDataReq.ChannelId(), "google-123");
        const json request = json::parse(channel.Serialize());
        EXPECT_EQ(request["ChannelId"], "google-123");
        EXPECT_EQ(request["ChannelToken"], "tok");
        // Setting an empty text reads back as "-1", the same as a channel id that was never set.
        channel.m_cDataReq.SetChannelId("");
        EXPECT_EQ(channel.m_cDataReq.ChannelId(), "-1");

        CDataNetDomainGet domain(false, false);
        // Here the reply's own flag varies while the command is made with encryption off. The
        // members arrive as plain text in both cases.
        json reply = {{"_bEncData", encrypted}, {"ResultCode", 1000}, {"Scheme", "https"}, {"Host", "h.example"}, {"Port", "8443"}};
        ASSERT_TRUE(domain.ParseLoadedData(reply.dump(), false));
        EXPECT_EQ(domain.m_cDataRes->Host(), "h.example");
        EXPECT_EQ(domain.m_cDataRes->Port(), "8443");
        // Writing the record back to JSON must also give the plain text, not the stored form.
        EXPECT_EQ(NetRecordJson::ToJson(*domain.m_cDataRes)["Host"], "h.example");

        CDataNetCheckShield shield(false, false);
        // Covers a bool and a negative number, which have to survive the same storage as the
        // texts.
        ASSERT_TRUE(shield.ParseLoadedData(json{{"_bEncData", encrypted}, {"ResultCode", 1000}, {"bShieldFlag", true}, {"ShieldValue", -3}}.dump(), false));
        EXPECT_TRUE(shield.m_cDataRes->bShieldFlag());
        EXPECT_EQ(shield.m_cDataRes->ShieldValue(), -3);
    }
    // A failed decryption logs an error, so an empty list shows that the getters did not run into
    // one.
    EXPECT_TRUE(errors.empty());
}

TEST_F(NetRecordsTest, TheLoginReplyReadsWholeAndItsPackagesAreFound) {
    CDataNetPlayerLogin command(false, false);
    json reply = game_test::TestGameServer::DefaultReply("ReqPlayerLogin");
    reply["ResultCode"] = 1000;
    ASSERT_TRUE(command.ParseLoadedData(reply.dump(), false));
    // Belongs to the reply just parsed. The next ParseLoadedData replaces that record, so this
    // reference and the pointers found through it must not be used after that call.
    const CDataNetPlayerLoginRes& data = *command.m_cDataRes;
    EXPECT_EQ(data.Uid, 4242000000123LL);
    EXPECT_EQ(data.AuthKey, "auth-7f3a");
    // at() throws on an empty list, so a list that was not read fails the test instead of reading
    // out of bounds.
    EXPECT_EQ(data.NameList.at(0).Text, "Ann");
    EXPECT_FLOAT_EQ(data.TimedValueList.at(0).RefreshRate, 0.5f);
    EXPECT_TRUE(data.MissionList.at(0).bMissionFlag);
    EXPECT_EQ(data.Amount3, 50);
    EXPECT_EQ(data.IntList1, (std::vector<int>{1, 2}));
    EXPECT_TRUE(data.EquipList.at(0).bEquipped);
    EXPECT_EQ(data.StageList1.at(0).StageTime, 240);
    EXPECT_EQ(data.WeaponList.at(0).WeaponIdx, 101001);
    EXPECT_EQ(data.MailList.at(0).MailGains.ItemList.at(0).Grade, 2);
    EXPECT_EQ(data.ProductCountList.at(0).Count, 2);

    const NetPackageRecord* package = data.FindPackage("pack.starter");
    ASSERT_NE(package, nullptr);
    EXPECT_EQ(package->PackageValue1(), 500);
    EXPECT_EQ(data.FindPackage("pack.other"), nullptr);
    // Recommended packages are looked up by number, packages by store key; the entry found here
    // leads back to "pack.starter". A key without an entry gives null.
    const NetRecommendPackageRecord* recommended = data.FindRecommendPackage(5001);
    ASSERT_NE(recommended, nullptr);
    EXPECT_EQ(recommended->StoreKey(), "pack.starter");
    EXPECT_EQ(recommended->CashGem(), 300);
    EXPECT_EQ(data.FindRecommendPackage(5002), nullptr);
    // The package entry's three values are the gold, chip and free-gem bonuses of its store key.
    EXPECT_EQ(package->GoldBonus(), 500);
    EXPECT_EQ(package->ChipBonus(), 5);
    EXPECT_EQ(package->FreeGemBonus(), 10);

    // A malformed nested record leaves no reply at all.
    reply["MailList"][0]["MailGains"]["ItemList"][0]["Grade"] = "high";
    // One text in place of a number, four levels down, rejects the reply, and the record of the
    // earlier successful parse is dropped as well.
    EXPECT_FALSE(command.ParseLoadedData(reply.dump(), false));
    EXPECT_EQ(command.m_cDataRes, nullptr);
}

// The text shows two units. Exactly 3600 seconds still reads in minutes, and hours start at 3601,
// whereas 86400 already reads as a day. 90061 is 1 day, 1 hour, 1 minute and 1 second, shown as
// "1d 1h"; after 3661 seconds 86400 remain, shown as "1d 0h". A mail that runs out gets text 1155,
// while one that began at zero or below has no text; both count as expired.
TEST_F(NetRecordsTest, MailCountdownText) {
    const engine::DateTime received(2026, 3, 10, 12, 0, 0);
    struct Case {
        int remain;
        int elapsed;
        std::string text;
        bool expired;
    };
    const std::vector<Case> cases = {
        {3600, 0, "60m 0s", false},
        {3601, 0, "1h 0m", false},
        {86400, 0, "1d 0h", false},
        {90061, 0, "1d 1h", false},
        {90061, 3661, "1d 0h", false},
        {125, 5, "2m 0s", false},
        {10, 10, "text 1155", true},
        {10, 99, "text 1155", true},
        {0, 0, "", true},
        {-5, 0, "", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.remain) + " after " + std::to_string(c.elapsed));
        // The record has to be made and filled while the clock stands at the time of receipt,
        // because the countdown runs from there.
        engine::Clock::SetFixed(received);
        NetMailRecord mail;
        mail.RemainSeconds = c.remain;
        // Only the clock moves on; the record is not touched, so the remaining time is worked out
        // when it is asked for.
        engine::Clock::SetFixed(received.AddSeconds(c.elapsed));
        EXPECT_EQ(mail.GetRemainText(), c.text);
        EXPECT_EQ(mail.IsExpired(), c.expired);
    }
}

TEST_F(NetRecordsTest, ChannelRegistrationHandlesItsTwoCodesItself) {
    struct Case {
        int code;
        bool handled;
        std::size_t toasts;
    };
    // 4100 is handled with a toast and 4101 silently; the other two codes are left to the caller.
    for (const Case c : {Case{4100, true, 1}, Case{4101, true, 0}, Case{4000, false, 0}, Case{2000, false, 0}}) {
        SCOPED_TRACE(c.code);
        toasts.clear();
        CDataNetChannelIdRegister command(false, false);
        EXPECT_FALSE(command.ParseLoadedData(json{{"ResultCode", c.code}}.dump(), false));
        // Starts as true so that the check for false proves HandleError writes it, even for codes
        // it does not handle.
        bool bRetry = true;
        EXPECT_EQ(command.GetResponse()->HandleError(bRetry), c.handled);
        EXPECT_FALSE(bRetry);
        // Stops the test on a wrong count, which keeps the access to toasts[0] below within the
        // list.
        ASSERT_EQ(toasts.size(), c.toasts);
        if (c.toasts) {
            // The wording is fixed in the code: a text from the GetText slot would read "text" and
            // a number.
            EXPECT_EQ(toasts[0], "This channel has already been connected./3.000000");
        }
    }
    // Other replies leave failing codes to the generic handling.
    CDataNetBuyPet pet(false, false);
    // The same 4100 that channel registration handles is left unhandled here, so the meaning of
    // the code belongs to that one reply.
    pet.ParseLoadedData(R"({"ResultCode":4100})", false);
    bool bRetry = true;
    EXPECT_FALSE(pet.GetResponse()->HandleError(bRetry));
    EXPECT_FALSE(bRetry);
}

// The two flags choose the request and the response, but one call disposes just one of them, and
// the request goes first. Disposing both takes two calls.
TEST_F(NetRecordsTest, DisposeRecordsDisposesTheRequestElseTheResponse) {
    CDataNetAccountCheck command(false, false);
    command.DisposeRecords(false, true);  // no reply yet: nothing happens
    command.m_cDataReq.Channel = "guest";
    ASSERT_TRUE(command.ParseLoadedData(R"({"ResultCode":1000})", false));
    command.DisposeRecords(true, true);
    EXPECT_TRUE(command.m_cDataReq.IsDisposed());
    // Disposing also clears the members, not just the flag.
    EXPECT_FALSE(command.m_cDataReq.Channel.has_value());
    EXPECT_FALSE(command.m_cDataRes->IsDisposed());
    command.DisposeRecords(false, true);
    EXPECT_TRUE(command.m_cDataRes->IsDisposed());
}

// A record-file store in memory, as the player data's store would keep the texts.
class MemoryRecordFile : public NetRecordFile {
public:
    // Keeps a reference and no copy, so the map must outlive the store.
    explicit MemoryRecordFile(std::map<std::string, std::string>& files) : files_(files) {}
    bool Save(const std::string& name, const std::string& text, const std::string&) override {
        files_[name] = text;
        return true;
    }
    // An unknown name gives no value, which differs from a file that holds an empty text.
    std::optional<std::string> Load(const std::string& name, const std::string&) override {
        auto it = files_.find(name);
        return it == files_.end() ? std::nullopt : std::optional<std::string>(it->second);
    }
    void Delete(const std::string& name) override { files_.erase(name); }
    bool Exists(const std::string& name) override { return files_.count(name) != 0; }

private:
    // Stores made for different commands share this map, so a test can see and change what they
    // saved.
    std::map<std::string, std::string>& files_;
};

TEST_F(NetRecordsTest, ACommandKeepsItsReplyInARecordFileNamedAfterItsEncryption) {
    // Declared before the commands, so it is destroyed after them and after the stores that refer
    // to it.
    std::map<std::string, std::string> files;
    NetClientPort::Slots slots;
    // The second argument is the command's own file switch. With it off the command gets no store
    // at all.
    slots.MakeRecordFile = [&files](bool, bool fileIO) -> std::unique_ptr<NetRecordFile> {
        return fileIO ? std::make_unique<MemoryRecordFile>(files) : nullptr;
    };
    NetClientPort::Install(std::move(slots));

    CDataNetMailListGet plain(false, true);
    EXPECT_TRUE(plain.SaveFileData("mail", R"({"ResultCode":1000,"MailList":[{"UniqIdx":3}]})", ""));
    // Without encryption the command adds "NoEnc" to the name, so plain and encrypted records of
    // one name never overwrite each other.
    EXPECT_TRUE(files.count("mailNoEnc"));
    EXPECT_TRUE(plain.ExistsFileData("mail"));
    // Loading reads the saved text like a server reply and leaves the result in m_cDataRes.
    EXPECT_TRUE(plain.LoadFileData("mail", ""));
    EXPECT_EQ(plain.m_cDataRes->MailList.at(0).UniqIdx, 3);

    CDataNetMailListGet encrypted(true, true);
    EXPECT_FALSE(encrypted.ExistsFileData("mail"));  // a different record name
    // Written straight into the map under the encrypted command's name, to show that a file that
    // cannot be read fails to load.
    files["mail"] = "not json";
    EXPECT_FALSE(encrypted.LoadFileData("mail", ""));
    encrypted.DeleteFileData("mail");
    EXPECT_FALSE(files.count("mail"));

    CDataNetMailListGet filesOff(false, false);
    // Without a store both calls report failure and do not touch a null pointer.
    EXPECT_FALSE(filesOff.SaveFileData("mail", "{}", ""));
    EXPECT_FALSE(filesOff.LoadFileData("mail", ""));
}

TEST_F(NetRecordsTest, TheDataManagerPreparesItsFourAccountCommands) {
    auto* object = engine::Scene::CreateGameObject("CDataManager");
    // No frame runs between this line and the checks, so the commands and Instance() must be ready
    // when AddComponent returns.
    auto* manager = object->AddComponent<CDataManager>();
    ASSERT_NE(manager->DataNetAccountCheck, nullptr);
    ASSERT_NE(manager->DataNetAccountDelete, nullptr);
    ASSERT_NE(manager->DataNetAccountDeleteCancel, nullptr);
    ASSERT_NE(manager->DataNetChannelIdRegister, nullptr);
    EXPECT_FALSE(manager->DataNetAccountCheck->_bEncData);
    EXPECT_EQ(CDataManager::Instance(), manager);
    // The scene holds the manager, so the pointer is not used after this. Clearing keeps the
    // object out of later tests.
    engine::Scene::Clear();
}

}  // namespace
