// The HTTP runner against the test game server: the posted parameter plain and encrypted, the
// reply's decryption, every way a request can fail, the one-shot skip of the result routine, the
// requests in flight, and the image, bundle and GET requests.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/net/WebRequest.h"
#include "engine/ui/Texture2D.h"
#include "game/common/FrameRunner.h"
#include "game/common/GameTestSupport.h"
#include "game/common/TestGameServer.h"
#include "net/CWWW.h"
#include "net/CipherConfig.h"
#include "net/NetClientPort.h"
#include "net/NetCrypto.h"

namespace {

using Mode = game_test::TestGameServer::Mode;

// A 3 x 2 RGB PNG.
const std::string kPng(
    "\x89\x50\x4e\x47\x0d\x0a\x1a\x0a\x00\x00\x00\x0d\x49\x48\x44\x52\x00\x00\x00\x03\x00\x00\x00\x02\x08\x02\x00\x00"
    "\x00\x12\x16\xf1\x4d\x00\x00\x00\x15\x49\x44\x41\x54\x78\x9c\x63\xf8\xcf\xc0\xc0\x00\xc1\xff\xff\x83\x68\x2e\x11"
    "\x39\x00\x45\x33\x06\x37\x63\xe2\xcd\x3b\x00\x00\x00\x00\x49\x45\x4e\x44\xae\x42\x60\x82",
    78);

// The start values are ones that a lone finished request does not leave behind: -1 in flight,
// busy, and Ing. A test can so tell a recorded result from an untouched one.
struct Outcome {
    int calls = 0;
    std::optional<std::string> text;
    NetRequestState state = NetRequestState::Ing;
    int inFlightInside = -1;
    bool busyInside = true;
};

// Reads the in-flight count from inside the result routine. It shows whether the request was
// already taken off the count when its result was handed over: a lone request sees 0 and not busy.
engine::Routine Record(Outcome* out, CWWW* www, std::optional<std::string> text, NetRequestState state) {
    ++out->calls;
    out->text = std::move(text);
    out->state = state;
    out->inFlightInside = www->nWWWingCount;
    out->busyInside = www->IsBusy();
    co_return;
}

// The returned routine keeps a reference to out, so the Outcome must live until the request has
// ended or the engine is reset.
NetTextRoutine Recorder(Outcome& out, CWWW* www) {
    return [&out, www](std::optional<std::string> text, NetRequestState state) {
        return Record(&out, www, std::move(text), state);
    };
}

// The routine and the callback are counted apart, so that a test can check which of them ran
// first.
struct ImageOutcome {
    int routineCalls = 0;
    int callbackCalls = 0;
    int index = -1;
    NetRequestState state = NetRequestState::Ing;
    std::shared_ptr<engine::Texture2D> texture;
};

// Leaves callbackCalls alone; the callback counts itself.
engine::Routine RecordImage(ImageOutcome* out, int index, std::shared_ptr<engine::Texture2D> texture,
                            NetRequestState state) {
    ++out->routineCalls;
    out->index = index;
    out->texture = std::move(texture);
    out->state = state;
    co_return;
}

class CWWWTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Engine::Instance().ResetState();
        // The key and IV are the ones TestDecrypt is used with below. ParseHex returns an optional
        // that is dereferenced unchecked, so the test IV has to be valid hex.
        NetCrypto::Configure(game_test::kTestCipherKey, *CipherConfig::ParseHex(game_test::kTestCipherIvHex));
        NetClientPort::Slots slots;
        // The slot captures this fixture, so the port must be uninstalled before the fixture goes
        // away.
        slots.OnRequestFailed = [this] { ++failuresReported; };
        NetClientPort::Install(std::move(slots));
        engine::Log::SetEchoLevel(engine::LogLevel::Error);
        www = engine::Scene::CreateGameObject("CWWW")->AddComponent<CWWW>();
    }
    void TearDown() override {
        engine::Engine::Instance().ResetState();
        NetClientPort::Uninstall();
        NetCrypto::ResetConfiguration();
        engine::Log::SetEchoLevel(engine::LogLevel::Warning);
        // One test sets the time scale to 0; without this line it would stay so for later tests in
        // the same process.
        engine::Time::SetTimeScale(1.0f);
    }

    game_test::TestGameServer server;
    CWWW* www = nullptr;
    int failuresReported = 0;
};

TEST_F(CWWWTest, TheParameterGoesPlainOrEncryptedAndTheReplyComesBackReadable) {
    for (bool encrypted : {false, true}) {
        SCOPED_TRACE(encrypted);
        // Server and client must be switched together, or one side would get text that the other
        // has not encrypted.
        server.SetEncrypted(encrypted);
        www->ins_bEncWWW = encrypted;
        // The text holds characters with a meaning in a form body: an unescaped + would arrive as
        // a space, and an unescaped & would end the parameter early. Equality with the received
        // parameter thus also checks the escaping.
        const std::string body = R"({"CommandName":"ReqBuyGold","GoldAmount":5,"Text":"a+b=c&d é"})";
        Outcome out;
        www->StartRoutine(www->Post(server.Url("ReqBuyGold"), body, Recorder(out, www), true));
        // The request counts as in flight as soon as it is started, before any frame has run.
        EXPECT_EQ(www->nWWWingCount, 1);
        ASSERT_TRUE(game_test::RunFramesUntil([&] { return out.calls > 0; }));
        const auto received = server.Requests().back();
        EXPECT_EQ(received.command, "ReqBuyGold");
        if (encrypted) {
            EXPECT_NE(received.param, body);
            EXPECT_EQ(game_test::TestDecrypt(received.param), body);
        } else {
            EXPECT_EQ(received.param, body);
        }
        EXPECT_EQ(received.headers.at("Content-Type"), "application/x-www-form-urlencoded");
        EXPECT_EQ(received.headers.at("Pragma"), "no-cache");
        EXPECT_EQ(received.headers.at("Expires"), "-1");
        EXPECT_EQ(received.headers.at("Cache-Control"), "no-store,no-cache,must-revalidate");
        EXPECT_EQ(out.state, NetRequestState::Success);
        ASSERT_TRUE(out.text.has_value());
        EXPECT_EQ(nlohmann::json::parse(*out.text)["CommandName"], "ReqBuyGold");
        EXPECT_TRUE(www->ins_bOnline);
        EXPECT_EQ(out.inFlightInside, 0);
        EXPECT_FALSE(out.busyInside);
    }
    EXPECT_EQ(failuresReported, 0);
}

TEST_F(CWWWTest, TheReplyToAnEmptyPostIsNotDecrypted) {
    server.SetEncrypted(true);
    www->ins_bEncWWW = true;
    Outcome out;
    www->StartRoutine(www->Post(server.Url("ReqPing"), "", Recorder(out, www), false));
    ASSERT_TRUE(game_test::RunFramesUntil([&] { return out.calls > 0; }));
    EXPECT_EQ(out.state, NetRequestState::Success);
    ASSERT_TRUE(out.text.has_value());
    EXPECT_TRUE(game_test::TestDecrypt(*out.text).has_value());  // still the cipher text
    // The server still got an encrypted parameter, so only the decryption of the reply is left
    // out.
    EXPECT_TRUE(game_test::TestDecrypt(server.Requests().back().param).has_value());
}

TEST_F(CWWWTest, EveryFailureEndsAsFailOrTimeOutAndIsReported) {
    // The value goes to SetMode with the mode and matters here as the status code of the
    // HttpStatus cases. legacy selects the ins_bUsingWWW path, and unreachable swaps the URL for
    // one on a closed port.
    struct Case {
        std::string name;
        Mode mode;
        int value;
        bool legacy;
        bool unreachable;
        NetRequestState state;
    };
    // The same silent server ends as Fail when the engine request times out, but as TimeOut when
    // the frame watch does. The other failures end as Fail on either path.
    const std::vector<Case> cases = {
        {"time-out of the engine request", Mode::Silent, 0, false, false, NetRequestState::Fail},
        {"time-out watched over frames", Mode::Silent, 0, true, false, NetRequestState::TimeOut},
        {"unreachable host", Mode::Answer, 0, false, true, NetRequestState::Fail},
        {"unreachable host, legacy", Mode::Answer, 0, true, true, NetRequestState::Fail},
        {"reply that does not decrypt", Mode::Undecryptable, 0, false, false, NetRequestState::Fail},
        {"reply that does not decrypt, legacy", Mode::Undecryptable, 0, true, false, NetRequestState::Fail},
        {"server error status", Mode::HttpStatus, 503, false, false, NetRequestState::Fail},
        {"not found", Mode::HttpStatus, 404, true, false, NetRequestState::Fail},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case gets its own server, so a request held open by a silent one cannot disturb the
        // next case.
        game_test::TestGameServer local;
        local.SetEncrypted(true);
        local.SetMode(c.mode, c.value);
        www->ins_bEncWWW = true;
        www->ins_bUsingWWW = c.legacy;
        www->ins_fMaxTimeOut = c.legacy ? 12.0f : 1.5f;  // the engine request times out after 1 s
        www->ins_bOnline = true;
        // All cases share one fixture, so the online flag above and this counter are set back for
        // each; otherwise the check for exactly one report would fail from the second case on.
        failuresReported = 0;
        const std::string url = c.unreachable
                                    ? "http://127.0.0.1:" + std::to_string(game_test::ClosedLoopbackPort()) + "/main?param=ReqX"
                                    : local.Url("ReqX");
        Outcome out;
        www->StartRoutine(www->Post(url, R"({"CommandName":"ReqX"})", Recorder(out, www), true));
        // The limit of 20 leaves room for the 12 second time-out of the legacy path.
        ASSERT_TRUE(game_test::RunFramesUntil([&] { return out.calls > 0; }, 20.0));
        EXPECT_EQ(out.state, c.state);
        EXPECT_FALSE(out.text.has_value());
        EXPECT_FALSE(www->ins_bOnline);
        EXPECT_EQ(failuresReported, 1);
        EXPECT_EQ(www->nWWWingCount, 0);
    }
}

TEST_F(CWWWTest, TheFrameWatchCountsUnscaledTimeAndCanBeTurnedOff) {
    server.SetMode(Mode::Silent);
    www->ins_bUsingWWW = true;
    engine::Time::SetTimeScale(0.0f);  // paused game: the watch still runs
    Outcome out;
    www->StartRoutine(www->Post(server.Url("ReqX"), "{}", Recorder(out, www), true));
    // At 64 frames to a second, 12 seconds are 768 frames. After 766 the request must still be
    // waiting, and after 4 more, 770 in all, it must have timed out.
    game_test::RunFrames(12 * 64 - 2);
    EXPECT_EQ(out.calls, 0);
    game_test::RunFrames(4);
    ASSERT_EQ(out.calls, 1);
    EXPECT_EQ(out.state, NetRequestState::TimeOut);

    www->ins_bPassTimeOut = true;
    Outcome waited;
    www->StartRoutine(www->Post(server.Url("ReqX"), "{}", Recorder(waited, www), true));
    ASSERT_TRUE(game_test::RunFramesUntil([&] { return server.InFlight() > 0; }));
    // 13 * 64 is 832 frames, past the 768 at which the first request timed out, so only the pass
    // flag keeps this one waiting.
    game_test::RunFrames(13 * 64);
    EXPECT_EQ(waited.calls, 0);
    // The held request is answered now and still succeeds, however long it has waited.
    server.Release();
    ASSERT_TRUE(game_test::RunFramesUntil([&] { return waited.calls > 0; }));
    EXPECT_EQ(waited.state, NetRequestState::Success);
}

TEST_F(CWWWTest, AParameterThatCannotBeEncryptedIsNotSent) {
    // Replaces the good key from SetUp with one the cipher cannot use, so the failure arises
    // before anything is sent.
    NetCrypto::Configure("too short", *CipherConfig::ParseHex(game_test::kTestCipherIvHex));
    www->ins_bEncWWW = true;
    Outcome out;
    www->StartRoutine(www->Post(server.Url("ReqX"), R"({"CommandName":"ReqX"})", Recorder(out, www), true));
    ASSERT_TRUE(game_test::RunFramesUntil([&] { return out.calls > 0; }));
    EXPECT_EQ(out.state, NetRequestState::Fail);
    EXPECT_EQ(failuresReported, 1);
    EXPECT_EQ(www->nWWWingCount, 0);
    // Ten more frames give a wrongly sent request time to reach the server before its list is
    // checked.
    game_test::RunFrames(10);
    EXPECT_TRUE(server.Requests().empty());
}

TEST_F(CWWWTest, TheSkipFlagSkipsOnlyTheFirstRequestToFinish) {
    game_test::TestGameServer slow;
    // The request started first is made to finish last, which shows that the flag goes by the
    // order of finishing, not of starting.
    slow.SetMode(Mode::Late, 300);
    www->ins_bPassCallBack = true;
    Outcome late, early;
    www->StartRoutine(www->Post(slow.Url("ReqLate"), "{}", Recorder(late, www), true));
    www->StartRoutine(www->Post(server.Url("ReqEarly"), "{}", Recorder(early, www), true));
    // Only the late request can be waited for, because the routine of the early one never runs.
    ASSERT_TRUE(game_test::RunFramesUntil([&] { return late.calls > 0; }));
    EXPECT_EQ(early.calls, 0);  // finished first: skipped
    EXPECT_EQ(late.state, NetRequestState::Success);
    // The flag was used up by the early request, which is why the late one got its result.
    EXPECT_FALSE(www->ins_bPassCallBack);
}

TEST_F(CWWWTest, RequestsInFlightAreCountedAcrossOverlappingRequests) {
    game_test::TestGameServer slow;
    slow.SetMode(Mode::Late, 400);
    server.SetFile("/icon.png", kPng);
    server.SetFile("/bundle", "bundle bytes");
    Outcome a, b, get;
    ImageOutcome image;
    std::optional<std::string> bundle;
    NetRequestState bundleState = NetRequestState::Ing;
    www->StartRoutine(www->Post(slow.Url("ReqA"), "{}", Recorder(a, www), true));
    www->StartRoutine(www->Post(slow.Url("ReqB"), "{}", Recorder(b, www), true));
    www->StartRoutine(www->Get(server.Base() + "/bundle", Recorder(get, www)));
    www->StartRoutine(www->DownloadImage(
        4, server.Base() + "/icon.png", nullptr,
        [&image](int index, std::shared_ptr<engine::Texture2D> texture, NetRequestState state) {
            return RecordImage(&image, index, std::move(texture), state);
        }));
    www->StartRoutine(www->DownloadBundle(server.Base() + "/bundle", 5.0f,
                                          [&bundle, &bundleState](std::optional<std::string> bytes, NetRequestState state) {
                                              bundle = std::move(bytes);
                                              bundleState = state;
                                              // This lambda is no coroutine: it stores the result
                                              // when it is called and returns an empty routine, so
                                              // there is nothing left to run.
                                              return engine::Routine();
                                          }));
    // Two posts, a GET, an image and a bundle make five, all counted before the first frame.
    EXPECT_EQ(www->nWWWingCount, 5);
    EXPECT_TRUE(www->IsBusy());
    ASSERT_TRUE(game_test::RunFramesUntil([&] { return image.routineCalls > 0 && get.calls > 0 && bundleState != NetRequestState::Ing; }));
    // This holds only while both slow replies are outstanding, so their delay must outlast the
    // three quick requests.
    EXPECT_EQ(www->nWWWingCount, 2);  // the two slow posts
    ASSERT_TRUE(game_test::RunFramesUntil([&] { return a.calls > 0 && b.calls > 0; }));
    EXPECT_EQ(www->nWWWingCount, 0);
    EXPECT_FALSE(www->IsBusy());
    // Either slow post may finish first, so the test compares the smaller and the larger count.
    // The first to finish sees the other one, 1, and the second sees 0.
    EXPECT_EQ(std::min(a.inFlightInside, b.inFlightInside), 0);  // the last one sees none left
    EXPECT_EQ(std::max(a.inFlightInside, b.inFlightInside), 1);
    EXPECT_EQ(bundleState, NetRequestState::Success);
    EXPECT_EQ(bundle, "bundle bytes");
    EXPECT_EQ(get.text, "bundle bytes");
    // The GET carried a random number after the cache-buster prefix.
    const std::vector<std::string> paths = server.GetPaths();
    ASSERT_FALSE(paths.empty());
    bool busted = false;
    for (const std::string& path : paths) {
        // The prefix "/bundle?hex=" is 12 characters long, so the search for a character that is
        // no digit starts at index 12, and a size over 12 asks for at least one digit. Two
        // requests fetch /bundle in no fixed order, so one matching path is enough.
        if (path.rfind("/bundle?hex=", 0) == 0 && path.size() > 12 &&
            path.find_first_not_of("0123456789", 12) == std::string::npos)
            busted = true;
    }
    EXPECT_TRUE(busted);
}

// Adds a folder of its own for each case, where downloaded images are cached, and a server with a
// good image, a broken one and a missing one.
class CWWWImageTest : public CWWWTest {
protected:
    void SetUp() override {
        CWWWTest::SetUp();
        folder = game_test::MakeCaseFolder("ostra79_net_images_");
        std::filesystem::create_directories(folder);
        server.SetFile("/icon.png", kPng);
        server.SetFile("/broken.png", "these bytes are no image");
        server.SetFile("/gone.png", "", 404);
    }
    void TearDown() override {
        // With an error code remove_all does not throw, so a failed clean-up cannot keep the base
        // TearDown from running.
        std::error_code ec;
        std::filesystem::remove_all(folder, ec);
        CWWWTest::TearDown();
    }

    // Downloads one image into the folder and returns what was reported. It waits for the
    // callback, which comes after the routine, so both have run by then and neither can write to
    // the local out after it is returned.
    ImageOutcome Download(const std::string& path, const std::string& fileName) {
        ImageOutcome out;
        NetImageRoutine routine = [&out](int index, std::shared_ptr<engine::Texture2D> texture, NetRequestState state) {
            return RecordImage(&out, index, std::move(texture), state);
        };
        NetImageCallback callback = [&out](int, std::shared_ptr<engine::Texture2D>, NetRequestState) {
            EXPECT_EQ(out.routineCalls, 1);  // the routine runs first
            ++out.callbackCalls;
        };
        www->StartRoutine(www->DownloadImageToFile(9, server.Base() + path, folder.string(), fileName, callback, routine));
        EXPECT_TRUE(game_test::RunFramesUntil([&] { return out.callbackCalls > 0; }));
        EXPECT_EQ(www->nWWWingCount, 0);
        return out;
    }
    // A cached file is named by the file name followed directly by the 32 hex digits of the URL's
    // MD5, with no extension: "icon" gives a name of 36 characters. The same name under another
    // URL is therefore another file.
    std::string Cached(const std::string& path, const std::string& fileName) const {
        return (folder / (fileName + NetCrypto::Md5Hex(server.Base() + path))).string();
    }
    void Touch(const std::string& name, const std::string& content = "old") const {
        std::ofstream(folder / name) << content;
    }
    bool Exists(const std::string& name) const { return std::filesystem::exists(folder / name); }

    std::filesystem::path folder;
};

TEST_F(CWWWImageTest, AnImageIsDownloadedOnceAndThenReadFromItsFile) {
    // "icon" and 32 characters that are all hex digits look like a copy cached from another URL,
    // which a new download of "icon" must delete.
    const std::string older = "icon" + std::string(32, 'A');
    Touch(older);
    Touch("iconic.png");             // another image whose name starts alike
    Touch("icon" + std::string(31, 'A'));  // not a copy: one digit short

    const ImageOutcome first = Download("/icon.png", "icon");
    EXPECT_EQ(first.state, NetRequestState::Success);
    EXPECT_EQ(first.index, 9);
    ASSERT_NE(first.texture, nullptr);
    EXPECT_EQ(first.texture->width(), 3);
    EXPECT_EQ(first.texture->height(), 2);
    // Rows count from the bottom: in an image 2 pixels high, y = 1 is the top row.
    EXPECT_EQ(first.texture->GetPixel32(0, 1), 0xFF0000FFu);  // top-left red
    EXPECT_TRUE(std::filesystem::exists(Cached("/icon.png", "icon")));
    EXPECT_FALSE(Exists(older));
    EXPECT_TRUE(Exists("iconic.png"));
    EXPECT_TRUE(Exists("icon" + std::string(31, 'A')));

    // The requests are counted before the second download; an unchanged count afterwards proves
    // that the server was not asked again.
    const std::size_t gets = server.GetPaths().size();
    const ImageOutcome second = Download("/icon.png", "icon");
    EXPECT_EQ(second.state, NetRequestState::Success);
    EXPECT_EQ(second.texture->width(), 3);
    EXPECT_EQ(server.GetPaths().size(), gets);  // read from the file
}

TEST_F(CWWWImageTest, ABrokenImageFailsToLoadAndLeavesNoFile) {
    const ImageOutcome broken = Download("/broken.png", "ad");
    EXPECT_EQ(broken.state, NetRequestState::FailLoadImg);
    ASSERT_NE(broken.texture, nullptr);
    // A failed decode still hands over a texture, 8 pixels wide, so a caller must go by the state
    // and not by a null check.
    EXPECT_EQ(broken.texture->width(), 8);
    EXPECT_FALSE(std::filesystem::exists(Cached("/broken.png", "ad")));

    // A stale cached file that no longer reads as an image is removed.
    std::ofstream(Cached("/icon.png", "stale")) << "garbage";
    // The server has a good image at this URL, yet the call ends as FailLoadImg: the unreadable
    // file is deleted, but not replaced by a download within the same call.
    const ImageOutcome stale = Download("/icon.png", "stale");
    EXPECT_EQ(stale.state, NetRequestState::FailLoadImg);
    EXPECT_FALSE(std::filesystem::exists(Cached("/icon.png", "stale")));

    const ImageOutcome gone = Download("/gone.png", "gone");
    EXPECT_EQ(gone.state, NetRequestState::Fail);
    // When the download itself fails the state is Fail and the texture is null, unlike the broken
    // image above.
    EXPECT_EQ(gone.texture, nullptr);
}

// A download past the request's limit fails whole, even when its first bytes are a good image:
// nothing of it is decoded or kept.
TEST_F(CWWWImageTest, AnImagePastTheSizeLimitFailsAndLeavesNoFile) {
    // The good image comes first and the padding alone is as long as the limit, so the body is 78
    // bytes too long, the size of the image.
    server.SetFile("/huge.png", kPng + std::string(engine::WebRequest::DefaultMaxBodyBytes, '\0'));
    const ImageOutcome huge = Download("/huge.png", "huge");
    EXPECT_EQ(huge.state, NetRequestState::Fail);
    EXPECT_EQ(huge.texture, nullptr);
    EXPECT_FALSE(std::filesystem::exists(Cached("/huge.png", "huge")));
}

TEST_F(CWWWImageTest, AFileNameThatIsNoPlainNameTouchesNothing) {
    Touch("keep");
    // Has the form of an older cached copy of "keep", so a clean-up that wrongly ran for that name
    // would delete it.
    Touch("keep" + std::string(32, 'B'));
    // The names are an empty one, a path out of the folder, a path into a subfolder, and the
    // parent folder itself.
    for (const std::string& name : {std::string(), std::string("../keep"), std::string("sub/keep"), std::string("..")}) {
        SCOPED_TRACE(name);
        const std::size_t gets = server.GetPaths().size();
        const ImageOutcome out = Download("/icon.png", name);
        EXPECT_EQ(out.state, NetRequestState::Fail);
        // The name is refused before any request goes out. The routine and the callback still run,
        // or Download would wait in vain.
        EXPECT_EQ(server.GetPaths().size(), gets);
    }
    EXPECT_TRUE(Exists("keep"));
    EXPECT_TRUE(Exists("keep" + std::string(32, 'B')));
}

}  // namespace
