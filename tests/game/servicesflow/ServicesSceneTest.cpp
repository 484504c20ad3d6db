// The platform services as the scene builds them from data/config: the deployment's keys reach the
// services from the configuration, and none of them turns up in the log, on the log console or in
// the local analytics files while the services start, report and go to the background; the
// settings switch the log console and the frame statistics on.
#include <cstdlib>
#include <fstream>
#include <memory>
#include <sstream>

#include <nlohmann/json.hpp>

#include "engine/sdk/AnalyticsSdk.h"
#include "engine/sdk/FakeAdsSdk.h"
#include "engine/ui/Text.h"
#include "game/common/TestGameServer.h"
#include "game/services/ServicesFixture.h"
#include "scene/ServiceScreens.h"
#include "services/AdsManager.h"
#include "services/AnalyticsManager.h"
#include "framework/FPS_Check.h"
#include "services/OstraBottleneckCheckHUD.h"
#include "services/OstraLogHandler.h"
#include "services/OstraVersionHandler.h"

namespace services_test {
namespace {

// Hands three keys to the services, two through environment variables and one through a local
// settings file, and follows where they go. The setup writes a configuration folder of its own and
// installs a fake ads service and a recording attribution service. The test starts everything,
// provokes an error, makes a trip to the background, and then checks that the two service keys
// arrived and that none of the three stands in the log, on the console or in the analytics files.
constexpr const char* AdsKey = "deploy-ads-key-7f3c9a";
constexpr const char* DevKey = "deploy-dev-key-51be0d";
constexpr const char* LocalSecret = "local-app-token-c0ffee";

// The desktop attribution service, remembering the developer key it was started with.
class KeyRecordingAnalyticsSdk : public engine::DesktopAnalyticsSdk {
public:
    // Writes through a pointer it does not own, so the string has to outlive the service.
    explicit KeyRecordingAnalyticsSdk(std::string* key) : DesktopAnalyticsSdk("attribution"), key_(key) {}
    void Initialize(const std::string& devKey, const std::string& appId, bool debug) override {
        *key_ = devKey;
        // Passes the start on to the desktop service, so its file is still written and can be
        // searched for the key.
        DesktopAnalyticsSdk::Initialize(devKey, appId, debug);
    }

private:
    std::string* key_;
};

class ServicesSceneTest : public ServicesFixture {
protected:
    void SetUp() override {
        ServicesFixture::SetUp();
        // These flags are static and outlive a test, so a value left by an earlier one is cleared
        // before the managers are used.
        OstraKit::MonoSingleton<OstraKit::AdsManager>::appIsClosing = false;
        OstraKit::MonoSingleton<OstraKit::AnalyticsManager>::appIsClosing = false;
        const std::filesystem::path config = dir_ / "config";
        std::filesystem::create_directories(config);
        const std::filesystem::path source = std::filesystem::path(OSTRA_SOURCE_DIR) / "data/config";
        std::filesystem::copy_file(source / "game_setting.json", config / "game_setting.json");
        nlohmann::json services = nlohmann::json::parse(std::ifstream(source / "services.json"));
        // The copy differs from the game's file in two ways: the update check goes to the local
        // server, and all three debug overlays are on.
        services["updateCheck"]["url"] = server_.Url("UpdateCheck");
        services["debugOverlays"] = {{"logConsole", true}, {"frameStats", true}, {"frameTime", true}};
        std::ofstream(config / "services.json") << services.dump();
        // The third key takes another way in, through the local settings file beside the main one.
        std::ofstream(config / "game_setting.local.json") << nlohmann::json{{"sharedInfo", {{"appToken", LocalSecret}}}}.dump();
        // A minimum of 1 demands no update from any build numbered 1 or higher.
        server_.SetReplyMembers("UpdateCheck", {{OstraVersionHandler::LatestMember, 1}, {OstraVersionHandler::MinimumMember, 1}});
        ::setenv("OSTRA79_CONFIG_DIR", config.c_str(), 1);
        ::setenv("OSTRA79_ADS_SDK_KEY", AdsKey, 1);
        ::setenv("OSTRA79_ATTRIBUTION_DEV_KEY", DevKey, 1);
        auto ads = std::make_unique<engine::FakeAdsSdk>();
        // The pointer is taken before ownership moves to the SDK registry, since the unique
        // pointer is empty afterwards; it is valid only while that service stays installed.
        ads_ = ads.get();
        engine::Sdk::SetAds(std::move(ads));
        engine::Sdk::SetAttribution(std::make_unique<KeyRecordingAnalyticsSdk>(&attributionKey_));
    }
    void TearDown() override {
        // Environment variables belong to the process, so they would reach the tests that follow.
        for (const char* name : {"OSTRA79_CONFIG_DIR", "OSTRA79_ADS_SDK_KEY", "OSTRA79_ATTRIBUTION_DEV_KEY"}) ::unsetenv(name);
        ServicesFixture::TearDown();
    }
    // A file that cannot be opened gives an empty text and no error, so a search in it finds
    // nothing.
    static std::string FileText(const std::filesystem::path& path) {
        std::ifstream in(path);
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    }

    game_test::TestGameServer server_;
    engine::FakeAdsSdk* ads_ = nullptr;
    std::string attributionKey_;
};

TEST_F(ServicesSceneTest, TheKeysComeFromTheConfigurationAndAreNeverLoggedShownOrWritten) {
    engine::Scene::BeginConstruction();
    ServiceScreens::Build();
    engine::Scene::EndConstruction();
    Frames(2);
    OstraKit::AdsManager::Instance()->Init([](AdResult, const std::string&) {});
    for (int i = 0; i < 3; ++i) ads_->Poll();
    OstraKit::AdsManager::Instance()->ShowAds(AdType::Rewarded, AdTier::Long);  // no unit: an error is logged
    if (OstraKit::AnalyticsManager* analytics = OstraKit::AnalyticsManager::Instance()) analytics->LevelAchieved(3, 120);
    // The full trip out and back comes before any check, so whatever the services write on leaving
    // is searched as well.
    engine::Application::SendFocus(false);
    engine::Application::SendPause(true);
    engine::Application::SendPause(false);
    engine::Application::SendFocus(true);
    Frames(2);

    EXPECT_EQ(ads_->lastKey, AdsKey);
    EXPECT_EQ(attributionKey_, DevKey);
    OstraLogHandler* handler = engine::Scene::FindObjectOfType<OstraLogHandler>();
    ASSERT_NE(handler, nullptr);
    ASSERT_NE(engine::Scene::FindObjectOfType<OstraBottleneckCheckHUD>(), nullptr);
    const FPS_Check* frameTime = engine::Scene::FindObjectOfType<FPS_Check>();
    ASSERT_NE(frameTime, nullptr);
    ASSERT_NE(frameTime->Label(), nullptr);
    EXPECT_EQ(frameTime->Label()->text(), frameTime->LabelText());
    const std::string console = handler->TxtLog->text();
    // The provoked error must be on the console; this shows that the console was receiving
    // messages, without which the missing keys would prove nothing.
    EXPECT_NE(console.find("Can't Found AdUnitID when ShowAds"), std::string::npos) << console;

    const std::filesystem::path data = engine::Application::PersistentDataPath();
    const std::string attribution = FileText(data / "attribution.jsonl");
    const std::string analytics = FileText(data / "analytics.jsonl");
    // For the same reason the attribution file must hold its start entry, and the log must not be
    // empty.
    EXPECT_NE(attribution.find("init"), std::string::npos);
    ASSERT_FALSE(logged_.empty());
    // Every key is searched for in all four places, and the failure message names the one that was
    // found.
    for (const char* secret : {AdsKey, DevKey, LocalSecret}) {
        EXPECT_FALSE(AnyLogContains(secret)) << secret;
        EXPECT_EQ(console.find(secret), std::string::npos) << secret;
        EXPECT_EQ(attribution.find(secret), std::string::npos) << secret;
        EXPECT_EQ(analytics.find(secret), std::string::npos) << secret;
    }
}

}  // namespace
}  // namespace services_test
