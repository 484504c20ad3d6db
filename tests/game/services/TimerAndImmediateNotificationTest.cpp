// Stage timers pass through every analytics controller to the progression service, and an immediate
// notification is scheduled at once with its own title, leaving the background queue alone.
#include <memory>

#include "ServicesFixture.h"
#include "engine/sdk/AnalyticsSdk.h"
#include "engine/sdk/NotificationSdk.h"
#include "services/AnalyticsManager.h"
#include "services/AttributionController.h"
#include "services/GameSetting.h"
#include "services/NotificationManager.h"
#include "services/ProgressAnalyticsController.h"

namespace services_test {
namespace {

// Needs nothing beyond the base; the name of its own groups these tests.
class TimerAndNotificationTest : public ServicesFixture {};

TEST_F(TimerAndNotificationTest, PauseAndResumeReachTheProgressionServiceInOrder) {
    // The flag is static and so outlives a test. A true left behind by an earlier one in the same
    // process would carry over into this one.
    OstraKit::MonoSingleton<OstraKit::AnalyticsManager>::appIsClosing = false;
    // Puts the log files into the test's folder, which TearDown deletes.
    engine::Sdk::SetAnalyticsLogFolder(dir_.string());
    engine::Scene::BeginConstruction();
    engine::GameObject* object = engine::Scene::CreateGameObject("AnalyticsManager");
    auto* manager = object->AddComponent<OstraKit::AnalyticsManager>();
    // Set before EndConstruction, so the settings are there when the manager and the two
    // controllers wake.
    manager->kGameSetting = std::make_shared<OstraKit::GameSetting>();
    object->AddComponent<OstraKit::AttributionController>();
    object->AddComponent<OstraKit::ProgressAnalyticsController>();
    engine::Scene::EndConstruction();
    // Lets the components start before the timers are used; the progression service's first event
    // below is its init.
    Frames(1);

    manager->StartTimer("stage");
    manager->PauseTimer("stage");
    manager->ResumeTimer("stage");
    // The manager is the one object called, so whatever is found in this service's events has
    // passed through the progression controller.
    const auto& progress = dynamic_cast<const engine::DesktopAnalyticsSdk&>(engine::Sdk::GameAnalytics()).events();
    ASSERT_EQ(progress.size(), 4u);  // init and three timer steps
    const char* steps[] = {"start", "pause", "resume"};
    for (int i = 0; i < 3; ++i) {
        // Event 0 is the init, so step i is found at i + 1: "start" at 1, "pause" at 2, "resume"
        // at 3.
        EXPECT_EQ(progress[static_cast<std::size_t>(i + 1)].Kind, "timer");
        EXPECT_EQ(progress[static_cast<std::size_t>(i + 1)].Name, steps[i]);
        EXPECT_EQ(progress[static_cast<std::size_t>(i + 1)].Values.at("key"), "stage");
    }
    // The attribution controller ignores timers.
    const auto& attribution = dynamic_cast<const engine::DesktopAnalyticsSdk&>(engine::Sdk::Attribution()).events();
    EXPECT_EQ(attribution.size(), 1u);
}

TEST_F(TimerAndNotificationTest, AnImmediateNotificationIsScheduledAtOnceWithItsOwnTitle) {
    OstraKit::MonoSingleton<OstraKit::NotificationManager>::appIsClosing = false;
    auto service = std::make_unique<engine::FakeNotificationSdk>();
    // The pointer is taken before ownership moves to Sdk, since the unique_ptr is empty
    // afterwards. It is usable as long as the fake stays installed.
    engine::FakeNotificationSdk* fake = service.get();
    engine::Sdk::SetNotifications(std::move(service));
    auto* manager = engine::Scene::CreateGameObject("Notes")->AddComponent<OstraKit::NotificationManager>();
    Frames(1);

    // Goes into the manager's queue and must not reach the service yet. Together with the call
    // below it shows that the two paths are separate: one pending entry, one queued.
    manager->AddNotification("queued", 60, "small", "", "");
    manager->SendNotification("Reward", "Your chest is open", 5, "small", "large", "chest");
    ASSERT_EQ(fake->pending().size(), 1u);  // the game is still in front
    EXPECT_EQ(fake->pending()[0].Title, "Reward");
    EXPECT_EQ(fake->pending()[0].Text, "Your chest is open");
    EXPECT_EQ(fake->pending()[0].DelaySeconds, 5);
    EXPECT_EQ(fake->pending()[0].LargeIcon, "large");
    EXPECT_EQ(fake->pending()[0].CustomData, "chest");
    EXPECT_EQ(manager->NotificatinoInforList.size(), 1u);  // the queue waits for the background
}

}  // namespace
}  // namespace services_test
