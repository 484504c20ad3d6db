// The analytics manager and its controllers over the desktop analytics services, which append
// their events to local log files; app activations of the social service; notifications and sign-in.
#include <fstream>
#include <memory>

#include <nlohmann/json.hpp>

#include "ServicesFixture.h"
#include "engine/sdk/AnalyticsSdk.h"
#include "engine/sdk/GameServicesSdk.h"
#include "engine/sdk/NotificationSdk.h"
#include "engine/sdk/SocialSdk.h"
#include "services/AnalyticsManager.h"
#include "services/AppActivationController.h"
#include "services/AttributionController.h"
#include "services/NotificationManager.h"
#include "services/ProgressAnalyticsController.h"
#include "services/SocialManager.h"

namespace services_test {
namespace {

using OstraKit::AnalyticsManager;

// Puts the analytics manager and its two controllers on one object and reads the results in two
// ways: from the events the desktop services keep in memory and from the log files they append to.
class AnalyticsTest : public ServicesFixture {
protected:
    void SetUp() override {
        ServicesFixture::SetUp();
        OstraKit::MonoSingleton<AnalyticsManager>::appIsClosing = false;
        // Sends the log files to the test's own folder, so the line counts below include only
        // events of this test. It must be set before a service writes its first event.
        engine::Sdk::SetAnalyticsLogFolder(dir_.string());
    }
    // The settings and both controllers are in place before the frame that runs Start. A null
    // setting is allowed and is used to test a start without the asset.
    AnalyticsManager* Build(std::shared_ptr<const OstraKit::GameSetting> setting) {
        engine::Scene::BeginConstruction();
        engine::GameObject* object = engine::Scene::CreateGameObject("AnalyticsManager");
        auto* manager = object->AddComponent<AnalyticsManager>();
        manager->kGameSetting = std::move(setting);
        object->AddComponent<OstraKit::AttributionController>();
        object->AddComponent<OstraKit::ProgressAnalyticsController>();
        engine::Scene::EndConstruction();
        Frames(1);  // Start
        return manager;
    }
    // The cast is to a reference, so it throws std::bad_cast if another kind of service is
    // installed.
    static const engine::DesktopAnalyticsSdk& Attribution() {
        return dynamic_cast<const engine::DesktopAnalyticsSdk&>(engine::Sdk::Attribution());
    }
    static const engine::DesktopAnalyticsSdk& Progress() {
        return dynamic_cast<const engine::DesktopAnalyticsSdk&>(engine::Sdk::GameAnalytics());
    }
    // Each line of the file is one JSON document. A missing file gives an empty list, while a
    // broken line throws and fails the test.
    std::vector<nlohmann::json> FileLines(const std::string& name) const {
        std::vector<nlohmann::json> lines;
        std::ifstream in(dir_ / name);
        for (std::string line; std::getline(in, line);) lines.push_back(nlohmann::json::parse(line));
        return lines;
    }
};

TEST_F(AnalyticsTest, LevelEventsReachEveryControllerAndTheLocalLogs) {
    auto setting = std::make_shared<OstraKit::GameSetting>();
    setting->SharedInfo.attributionDevKey = "dev-secret";
    setting->SharedInfo.itunesAppID = "42";
    AnalyticsManager* manager = Build(setting);
    ASSERT_EQ(manager->Controllers.size(), 2u);
    EXPECT_TRUE(engine::Sdk::Attribution().IsInitialized());
    EXPECT_TRUE(engine::Sdk::GameAnalytics().IsInitialized());

    manager->Login();
    // A score of 0 reports the level as started, a score above it as completed; the progress
    // events below show "Start" and then "Complete" with 350.
    manager->LevelAchieved(7, 0);
    manager->LevelAchieved(7, 350);
    manager->StartTimer("stage");

    const std::vector<engine::AnalyticsEvent>& a = Attribution().events();
    // The timer is missing here, just as the login is missing from the progress events: each
    // controller passes on only the calls that concern it.
    ASSERT_EQ(a.size(), 4u);  // init, login, two levels
    EXPECT_EQ(a[1].Name, "af_login");
    EXPECT_TRUE(a[1].Values.empty());
    EXPECT_EQ(a[3].Name, "af_level_achieved");
    // Level and score arrive as text, so the expected values are strings.
    EXPECT_EQ(a[3].Values, (std::map<std::string, std::string>{{"af_level", "7"}, {"af_score", "350"}}));

    const std::vector<engine::AnalyticsEvent>& p = Progress().events();
    ASSERT_EQ(p.size(), 4u);  // init, two progressions, a timer
    // The level number is padded to three digits, so 7 becomes 007. Index 0 is the init event.
    EXPECT_EQ(p[1].Name, "Level_007");
    EXPECT_EQ(p[1].Values, (std::map<std::string, std::string>{{"status", "Start"}, {"group", "Level_Progress"}}));
    EXPECT_EQ(p[2].Values.at("status"), "Complete");
    EXPECT_EQ(p[2].Values.at("score"), "350");
    EXPECT_EQ(p[3].Kind, "timer");

    const std::vector<nlohmann::json> file = FileLines("attribution.jsonl");
    ASSERT_EQ(file.size(), 4u);
    EXPECT_EQ(file[3]["name"], "af_level_achieved");
    // Searches the raw text of the file, so the key would be found in whatever field it was
    // written to.
    std::ifstream raw(dir_ / "attribution.jsonl");
    const std::string all((std::istreambuf_iterator<char>(raw)), std::istreambuf_iterator<char>());
    EXPECT_EQ(all.find("dev-secret"), std::string::npos);
    EXPECT_EQ(FileLines("analytics.jsonl").size(), 4u);
}

TEST_F(AnalyticsTest, WithoutTheSettingsAssetNoControllerStartsButEventsStillPass) {
    AnalyticsManager* manager = Build(nullptr);
    EXPECT_TRUE(LoggedContaining("AnalyticsManager에 GameSetting.asset이 등록되어 있지 않습니다.", engine::LogLevel::Error));
    EXPECT_FALSE(engine::Sdk::Attribution().IsInitialized());
    manager->LevelAchieved(3, 10);
    // The single event is the level itself: without settings no init event comes before it, yet
    // the call still reaches the service.
    EXPECT_EQ(Attribution().events().size(), 1u);
    EXPECT_EQ(OstraKit::ProgressAnalyticsController::StageText(123), "Level_123");
    // Three digits are a minimum width, so a longer number is not cut.
    EXPECT_EQ(OstraKit::ProgressAnalyticsController::StageText(1234), "Level_1234");
}

TEST_F(AnalyticsTest, AppActivationsOnceUpAndAtEveryResume) {
    auto social = std::make_unique<engine::FakeSocialSdk>();
    engine::FakeSocialSdk* fake = social.get();
    // Keeps the service down, so that a pause and a resume can happen before it is ready.
    fake->HoldInitialization(true);
    engine::Sdk::SetSocial(std::move(social));
    engine::Scene::CreateGameObject("Activation")->AddComponent<AppActivationController>();
    Frames(1);
    engine::Application::SendPause(true);
    engine::Application::SendPause(false);
    EXPECT_EQ(fake->activations(), 0);  // not up yet
    fake->FinishInitialization();
    // Coming up counts as one activation. The resume that happened earlier is not made up for, or
    // this would be 2.
    EXPECT_EQ(fake->activations(), 1);
    engine::Application::SendPause(true);
    engine::Application::SendPause(false);
    // Only the resume adds one; the pause before it does not.
    EXPECT_EQ(fake->activations(), 2);
}

TEST_F(AnalyticsTest, NotificationsWaitForTheBackgroundAndAreCancelledOnReturn) {
    OstraKit::MonoSingleton<OstraKit::NotificationManager>::appIsClosing = false;
    auto service = std::make_unique<engine::FakeNotificationSdk>();
    engine::FakeNotificationSdk* fake = service.get();
    // Set before the manager starts, because it picks up the opened notification's data by the end
    // of its first frame.
    fake->SetOpenedData("from-note");
    engine::Sdk::SetNotifications(std::move(service));
    auto* manager = engine::Scene::CreateGameObject("Notes")->AddComponent<OstraKit::NotificationManager>();
    Frames(1);
    EXPECT_EQ(manager->OpenedNotificationData, "from-note");
    EXPECT_TRUE(LoggedContaining("from-note", engine::LogLevel::Info));

    // Losing the focus stands for going to the background, and getting it back for the return.
    engine::Application::SendFocus(false);
    EXPECT_TRUE(fake->pending().empty());  // an empty queue schedules nothing
    engine::Application::SendFocus(true);
    // Adding only queues a notification; it is handed to the service when the focus is lost. The
    // second argument is the delay in seconds, here one hour and then one day.
    manager->AddNotification("Your chest is ready", 3600, "small", "large", "chest");
    manager->AddNotification("Come back", 86400, "small", "", "");
    engine::Application::SendFocus(false);
    ASSERT_EQ(fake->pending().size(), 2u);
    // The caller gives only the text; the title is filled in with the product name.
    EXPECT_EQ(fake->pending()[0].Title, engine::Application::productName());
    EXPECT_EQ(fake->pending()[0].Text, "Your chest is ready");
    EXPECT_EQ(fake->pending()[1].DelaySeconds, 86400);
    // The queue is emptied once it is handed over, so the next loss of focus does not schedule the
    // same entries again.
    EXPECT_TRUE(manager->NotificatinoInforList.empty());
    EXPECT_TRUE(LoggedContaining("Come back", engine::LogLevel::Info));  // the desktop logs its schedules
    engine::Application::SendFocus(true);
    EXPECT_TRUE(fake->pending().empty());
}

TEST_F(AnalyticsTest, SignInAlwaysAnswersAndTheDesktopAnswersNo) {
    OstraKit::MonoSingleton<OstraKit::SocialManager>::appIsClosing = false;
    auto* social = engine::Scene::CreateGameObject("Social")->AddComponent<OstraKit::SocialManager>();
    Frames(1);
    std::vector<bool> answers;
    social->SignIn([&](bool ok) { answers.push_back(ok); });
    // The answer is there without another frame, and a refused sign-in still calls back, so a
    // caller waiting for it is not left hanging.
    EXPECT_EQ(answers, std::vector<bool>{false});
    EXPECT_TRUE(LoggedContaining("Failed to authenticate", engine::LogLevel::Info));
    social->ShowLeaderboardUI();
    auto& services = dynamic_cast<engine::DesktopGameServicesSdk&>(engine::Sdk::GameServices());
    EXPECT_EQ(services.shownScreens(), 0);  // only after a sign-in

    services.SetSignInSucceeds(true);
    int progressed = 0;
    // Runs once over the sign-in, the progress report and the leaderboard call together.
    social->CallBack = [&] { ++progressed; };
    social->SignIn([&](bool ok) { answers.push_back(ok); });
    social->ReportProgress("first-clear", 100.0);
    social->ShowLeaderboardUI();
    // The list keeps the first answer, so this also shows that the earlier callback was not called
    // a second time.
    EXPECT_EQ(answers, (std::vector<bool>{false, true}));
    EXPECT_EQ(progressed, 1);
    EXPECT_EQ(services.shownScreens(), 1);
}

}  // namespace
}  // namespace services_test
