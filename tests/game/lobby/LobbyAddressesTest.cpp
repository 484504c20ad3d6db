// The lobby reaches the addresses of the services settings (services.json), the one file that
// names them: the notice endpoint and the policy pages of the pause popup.
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include <nlohmann/json.hpp>

#include "LobbyTestScene.h"
#include "ui/lobby/UIPopup_Pause.h"

namespace lobby_test {
namespace {

// Runs the lobby on a private copy of the configuration in which three addresses are replaced by
// values made up here, so a match shows that they came from the file.
class LobbyAddressesTest : public LobbyTestScene {
protected:
    void SetUp() override {
        namespace fs = std::filesystem;
        config_ = game_test::MakeCaseFolder("ostra79_lobby_config_");
        // The whole folder is copied because the variable set below redirects the folder, not the
        // one file.
        fs::copy(std::string(OSTRA_BINARY_DIR) + "/resources/config", config_, fs::copy_options::recursive);
        const fs::path services = config_ / "services.json";
        nlohmann::json settings = nlohmann::json::parse(std::ifstream(services));
        settings["noticeUrl"] = "http://127.0.0.1:9/daily-notice";
        settings["privacyUrl"] = "https://privacy.ostra79.example/from-services";
        settings["termsUrl"] = "https://terms.ostra79.example/from-services";
        // The temporary stream is flushed and closed at the end of this statement, so the file is
        // complete before the base SetUp builds the scene.
        std::ofstream(services) << settings.dump(2);
        setenv("OSTRA79_CONFIG_DIR", config_.c_str(), 1);
        LobbyTestScene::SetUp();
    }
    void TearDown() override {
        LobbyTestScene::TearDown();
        unsetenv("OSTRA79_CONFIG_DIR");
        // With an error code, a failed removal does not throw out of TearDown.
        std::error_code ec;
        std::filesystem::remove_all(config_, ec);
    }

    std::filesystem::path config_;
};

TEST_F(LobbyAddressesTest, TheLobbyTakesItsAddressesFromTheServicesSettings) {
    EXPECT_EQ(configuredNoticeUrl_, "http://127.0.0.1:9/daily-notice");
    ASSERT_NE(ui_->PopupPause, nullptr);
    EXPECT_EQ(ui_->PopupPause->PrivacyUrl, "https://privacy.ostra79.example/from-services");
    EXPECT_EQ(ui_->PopupPause->TermsUrl, "https://terms.ostra79.example/from-services");
}

}  // namespace
}  // namespace lobby_test
