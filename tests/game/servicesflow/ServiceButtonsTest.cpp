// The review and update popups as the scene builds them answer to their buttons' handler names: a
// star, the review button (to the store page, accepted), and the update button (store page, quit).

#include "game/services/ServicesFixture.h"
#include "engine/core/Format.h"
#include "engine/core/Input.h"
#include "engine/ui/EventSystem.h"
#include "flow/OstraRequestReviewController.h"
#include "scene/ServiceScreens.h"
#include "services/OstraVersionHandler.h"

namespace services_test {
namespace {

// Builds the service screens from copies of the game's configuration and presses their buttons by
// handler name through the input queue. Each test finds its screen in the scene, opens the popup
// by hand, queues a press and lets one frame deliver it. The missed-press counter then shows
// whether the names led to a handler, and the page opened last shows what the handler did.
class ServiceButtonsTest : public ServicesFixture {
protected:
    void SetUp() override {
        ServicesFixture::SetUp();
        engine::EventSystem::Install();
        // The event system is shared by the whole process, so state and missed presses from an
        // earlier test are cleared; otherwise the checks for zero could fail here.
        engine::EventSystem::Main().Reset();
        engine::EventSystem::Main().ResetMissedPresses();
        const std::filesystem::path config = dir_ / "config";
        std::filesystem::create_directories(config);
        const std::filesystem::path source = std::filesystem::path(OSTRA_SOURCE_DIR) / "data/config";
        for (const char* name : {"game_setting.json", "services.json"})
            std::filesystem::copy_file(source / name, config / name);
        ::setenv("OSTRA79_CONFIG_DIR", config.c_str(), 1);
        // Built only now, because the configuration folder must be filled and the variable must
        // point to it before the screens are made from it.
        engine::Scene::BeginConstruction();
        ServiceScreens::Build();
        engine::Scene::EndConstruction();
        Frames(2);
    }
    void TearDown() override {
        ::unsetenv("OSTRA79_CONFIG_DIR");
        ServicesFixture::TearDown();
    }
    static void Press(const std::string& target) {
        // The press carries a target name in place of a real position, and the frame that follows
        // lets the event system handle it.
        engine::Input::Queue({engine::InputEventType::Press, 0, {}, engine::Key::Other, target});
        Frames(1);
    }
    static int Missed() { return engine::EventSystem::Main().MissedPresses(); }
};

TEST_F(ServiceButtonsTest, AStarAndTheReviewButtonByTheirHandlerNames) {
    auto* review = engine::Scene::FindObjectOfType<OstraRequestReviewController>();
    ASSERT_NE(review, nullptr);
    review->GoReqReviewPopup->SetActive(true);
    Frames(1);
    // The number after the hash is passed to the handler as a zero-based index, so 3 shows four
    // stars.
    Press("OstraRequestReviewController.OnClickStar#3");
    std::vector<bool> shown;
    for (engine::GameObject* star : review->GoStarList) shown.push_back(star->activeSelf());
    EXPECT_EQ(shown, (std::vector<bool>{true, true, true, true, false}));
    Press("OstraRequestReviewController.OnClickReview");
    EXPECT_EQ(Missed(), 0);
    EXPECT_FALSE(review->GoReqReviewPopup->activeSelf());
    EXPECT_TRUE(review->IsAccepted());
    // Without this, the next comparison would also hold for two empty addresses.
    EXPECT_FALSE(review->StorePageUrl.empty());
    EXPECT_EQ(engine::Application::LastOpenedURL(), review->StorePageUrl);
}

TEST_F(ServiceButtonsTest, TheUpdateButtonOpensTheStorePageAndQuits) {
    auto* update = engine::Scene::FindObjectOfType<OstraVersionHandler>();
    ASSERT_NE(update, nullptr);
    update->GoPopup->SetActive(true);
    // Both the popup and the handler's own object are switched on, since a button is active only
    // if all its parents are.
    update->gameObject()->SetActive(true);
    Frames(1);
    Press("OstraVersionHandler.OnClickUpdate");
    EXPECT_EQ(Missed(), 0);
    // The page address is a format filled with the application's identifier, so the expected value
    // is formed in the same way.
    EXPECT_EQ(engine::Application::LastOpenedURL(),
              engine::Format::String(update->StorePageFormat, engine::Application::identifier()));
    EXPECT_TRUE(engine::Application::IsQuitRequested());
}

}  // namespace
}  // namespace services_test
