// The settings asset and the services' settings from data/config: the build's values, the local
// file and the environment over them, refusals of malformed values, and no secret in the log.
#include <cstdlib>
#include <fstream>
#include <set>

#include "ServicesFixture.h"
#include "services/GameSetting.h"
#include "services/ServicesConfig.h"

namespace services_test {
namespace {

// Loads settings from a private copy of the build's config folder, so a test can replace or add
// files without touching the source tree.
class SettingsTest : public ServicesFixture {
protected:
    void SetUp() override {
        // The base comes first because it creates dir_, under which the config copy is placed.
        ServicesFixture::SetUp();
        configDir_ = dir_ / "config";
        std::filesystem::create_directories(configDir_);
        // These are the build's real files, so the tests that do not overwrite them check what is
        // actually delivered in data/config.
        for (const char* name : {"game_setting.json", "services.json"}) {
            std::filesystem::copy_file(std::filesystem::path(OSTRA_SOURCE_DIR) / "data/config" / name, configDir_ / name);
        }
        ::setenv("OSTRA79_CONFIG_DIR", configDir_.c_str(), 1);
    }
    // Environment variables belong to the whole process, so both are removed even when a test set
    // just one; a leftover would change what later tests load.
    void TearDown() override {
        ::unsetenv("OSTRA79_CONFIG_DIR");
        ::unsetenv("OSTRA79_ADS_SDK_KEY");
        ServicesFixture::TearDown();
    }
    // Replaces the whole file. The temporary stream closes at the end of the statement, so the
    // text is on disk before the next load reads it.
    void Write(const std::string& name, const std::string& text) { std::ofstream(configDir_ / name) << text; }

    std::filesystem::path configDir_;
};

TEST_F(SettingsTest, TheBuildsAssetHasThreeDistinctAdUnitsAndKeysThatAreNeverLogged) {
    const OstraKit::GameSetting setting = OstraKit::GameSetting::LoadConfigured();
    const OstraKit::GameSettingSharedInfo& info = setting.SharedInfo;
    EXPECT_EQ(setting.BuildTarget, BuildTargetType::DEV);
    // A set drops duplicates, so a size of 3 proves that no two ad units share an id.
    const std::set<std::string> ids = {info.adsUnitId_AOS_Reward, info.adsUnitId_AOS_Interstitial, info.adsUnitId_AOS_Banner};
    EXPECT_EQ(ids.size(), 3u);
    EXPECT_EQ(info.adsSdkKey.size(), 86u);
    EXPECT_FALSE(info.attributionDevKey.empty());
    EXPECT_EQ(setting.StoreURL(), info.playStoreURL);
    EXPECT_FALSE(setting.StoreURL().empty());
    EXPECT_EQ(info.altAdsUnitId_IOS_Banner, "Banner_iOS");  // a default the file does not set
    // The base fixture has been collecting since SetUp, so an empty list means that loading wrote
    // no message at all, and hence no key.
    EXPECT_TRUE(logged_.empty());
}

TEST_F(SettingsTest, TheLocalFileAndTheEnvironmentReplaceTheSecrets) {
    // The local file names just two members. The others keep the build's values, as the banner id
    // shows at the end of this test.
    Write("game_setting.local.json", R"({"sharedInfo": {"attributionDevKey": "local-dev-key", "appSecretID": 77}})");
    ::setenv("OSTRA79_ADS_SDK_KEY", "env-ads-key", 1);
    const OstraKit::GameSetting setting = OstraKit::GameSetting::LoadConfigured();
    // The key comes from the environment alone here: the local file does not set it, and the
    // build's own value gives way.
    EXPECT_EQ(setting.SharedInfo.adsSdkKey, "env-ads-key");
    EXPECT_EQ(setting.SharedInfo.attributionDevKey, "local-dev-key");
    EXPECT_EQ(setting.SharedInfo.appSecretID, 77);
    EXPECT_EQ(setting.SharedInfo.adsUnitId_AOS_Banner, "test-banner-aos-0003");
}

TEST_F(SettingsTest, AMalformedAssetIsRefusedWholeAndNamesOnlyTheMember) {
    OstraKit::GameSetting setting;
    std::string error;
    // The valid ad unit stands before the malformed key on purpose. A reader that assigned members
    // as it went would already have stored "new" when it met the number.
    EXPECT_FALSE(setting.ReadJson(R"({"sharedInfo": {"adsUnitId_AOS_Reward": "new", "adsSdkKey": 12345}})", &error));
    // The message carries the path and the expected kind but not the value 12345, so a mistyped
    // key cannot leak through the error text.
    EXPECT_EQ(error, "sharedInfo.adsSdkKey is not a text");
    EXPECT_EQ(setting.SharedInfo.adsUnitId_AOS_Reward, "Rewarded_Android");  // nothing half-read
    // A list at the top level and an unknown build target are refused as well.
    EXPECT_FALSE(setting.ReadJson("[1]", &error));
    EXPECT_FALSE(setting.ReadJson(R"({"buildTarget": "BETA"})", &error));

    Write("game_setting.json", R"({"sharedInfo": {"adsSdkKey": ["secret-in-a-list"]}})");
    // The returned setting is ignored; this load is run for what it logs. The error must name the
    // member so the mistake can be found, while the value stays out of texts and tags.
    OstraKit::GameSetting::LoadConfigured();
    EXPECT_TRUE(LoggedContaining("sharedInfo.adsSdkKey", engine::LogLevel::Error));
    EXPECT_FALSE(AnyLogContains("secret-in-a-list"));
}

TEST_F(SettingsTest, TheServicesSettingsOfTheBuild) {
    const ServicesConfig config = ServicesConfig::LoadConfigured();
    EXPECT_TRUE(logged_.empty());
    EXPECT_FALSE(config.UpdateCheckUrl.empty());
    EXPECT_TRUE(config.NoticeUrl.empty()) << "no notice service runs for this build";
    EXPECT_FALSE(config.PrivacyUrl.empty());
    EXPECT_FALSE(config.TermsUrl.empty());
    // The package name passed in becomes the last part of the configured store address.
    EXPECT_EQ(config.StorePage("com.ostra79.game"), "https://store.ostra79.example/app/com.ostra79.game");
    EXPECT_EQ(config.Review.ConditionType, ReviewConditionType::Time);
    EXPECT_GT(config.Review.MaxRequestCount, 0);
    EXPECT_EQ(config.Review.StrPopupText.find('\n'), std::string::npos);  // breaks are written as backslash-n
    EXPECT_NE(config.Review.StrPopupText.find("\\n"), std::string::npos);
    EXPECT_FALSE(config.InterstitialDataList.empty());
    EXPECT_FALSE(config.ShowLogConsole);
    EXPECT_FALSE(config.ShowFrameStats);
    EXPECT_FALSE(config.ShowFrameTime);

    // Starts from defaults instead of the build's file, so the values checked next must come from
    // this text.
    ServicesConfig other;
    std::string error;
    EXPECT_TRUE(other.ReadJson(R"({"updateCheck": {"url": "http://127.0.0.1:1/v"}, "debugOverlays": {"frameStats": true, "frameTime": true}})", &error));
    EXPECT_EQ(other.UpdateCheckUrl, "http://127.0.0.1:1/v");
    EXPECT_TRUE(other.ShowFrameStats);
    EXPECT_TRUE(other.ShowFrameTime);
    EXPECT_FALSE(other.ReadJson(R"({"review": {"ConditionType": "Often"}})", &error));
    EXPECT_FALSE(other.ReadJson(R"({"interstitial": {"DataList": [{"Day": "one"}]}})", &error));
    // The two refused reads in between left the address from the earlier successful read in place.
    EXPECT_EQ(other.UpdateCheckUrl, "http://127.0.0.1:1/v");
}

}  // namespace
}  // namespace services_test
