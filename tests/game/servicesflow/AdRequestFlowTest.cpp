// The ad request flow on the real managers over the scriptable ad service: an ad shown to the end,
// one that fails to display, one closed before its reward, a request without a unit id, an ad that
// is not ready and the ad-free player; whatever the end, the loading panel is down afterwards.
#include <memory>

#include "engine/io/PlayerPrefs.h"
#include "engine/sdk/FakeAdsSdk.h"
#include "engine/sdk/Sdk.h"
#include "flow/GameAdsHelper.h"
#include "game/hud/HudTestScene.h"
#include "services/AdsManager.h"
#include "services/OstraInterstitialAdsController.h"

namespace hud_test {
namespace {

using engine::FakeAdsSdk;

// Puts the real ads manager, frequency gate and request helper over a scripted ad service. The
// fake reports its results when polled, so a test can look at the state between a request and its
// end.
class AdRequestFlowTest : public HudTestScene {
protected:
    void SetUp() override {
        // The base comes first because it provides the folder, canvas, UI and player data used
        // below.
        HudTestScene::SetUp();
        engine::PlayerPrefs::SetStorePath((dir_ / "prefs.db").string());
        engine::PlayerPrefs::DeleteAll();
        // A static flag that outlives each test, so it is cleared before a new manager is built.
        OstraKit::MonoSingleton<OstraKit::AdsManager>::appIsClosing = false;
        auto fake = std::make_unique<FakeAdsSdk>();
        // Kept for scripting and polling, because ownership passes to Sdk in the next step.
        sdk_ = fake.get();
        engine::Sdk::SetAds(std::move(fake));
        // The base scene may have no panel of its own; one is added so that its state can be
        // followed.
        if (ui_->GoLoadingPanel == nullptr) ui_->GoLoadingPanel = engine::Scene::CreateGameObject("LoadingPanel", canvas_->transform());
        ui_->GoLoadingPanel->SetActive(false);

        auto setting = std::make_shared<OstraKit::GameSetting>();
        // Rewarded and interstitial ads each get one unit id. AdTier::Long gets none, which the
        // test of requests that cannot show relies on.
        setting->SharedInfo.adsUnitId_AOS_Reward = "rew";
        setting->SharedInfo.adsUnitId_AOS_Interstitial = "int";
        engine::Scene::BeginConstruction();
        ads_ = engine::Scene::CreateGameObject("OstraKit.AdsManager")->AddComponent<OstraKit::AdsManager>();
        ads_->ScObjGameSetting = setting;
        ads_->IsActiveRewardedAds = true;
        ads_->IsActiveInterstitialAds = true;
        gate_ = engine::Scene::CreateGameObject("Gate")->AddComponent<OstraInterstitialAdsController>();
        gate_->ProjectKey = "gate";
        gate_->DataList = {{1, 2, 3, 60.0f}};
        helper_ = engine::Scene::CreateGameObject("GameAdsHelper")->AddComponent<GameAdsHelper>();
        engine::Scene::EndConstruction();
        helper_->InitAds();
        Poll(2);
        // A fatal failure here skips the test body, so no test runs with an ad that never loaded.
        // Two polls are enough to get from InitAds to a ready ad.
        ASSERT_TRUE(ads_->IsReady(AdType::Rewarded, AdTier::Normal));
    }
    void TearDown() override {
        engine::Sdk::Reset();
        HudTestScene::TearDown();
        engine::PlayerPrefs::Close();
    }
    void Poll(int times = 1) {
        for (int i = 0; i < times; ++i) sdk_->Poll();
    }
    bool PanelUp() const { return ui_->GoLoadingPanel->activeSelf(); }
    // Counts exact matches of a recorded call, name and unit id together, so loads of other units
    // are not included.
    int Loads(const std::string& call) const {
        int n = 0;
        for (const std::string& c : sdk_->calls()) n += c == call ? 1 : 0;
        return n;
    }
    // A request through the shop's call, counting how it ends.
    void Request(bool rewardOnSkip = true, AdTier tier = AdTier::Normal) {
        helper_->ShowRewardedAds(tier, rewardOnSkip, [this] { ++successes_; }, [this] { ++failures_; });
    }

    FakeAdsSdk* sdk_ = nullptr;
    OstraKit::AdsManager* ads_ = nullptr;
    OstraInterstitialAdsController* gate_ = nullptr;
    GameAdsHelper* helper_ = nullptr;
    int successes_ = 0;
    int failures_ = 0;
};

TEST_F(AdRequestFlowTest, EachEndOfAShownAdRunsOneCallbackAndTakesThePanelDown) {
    struct Case {
        FakeAdsSdk::ShowOutcome outcome;
        int successes;
        int failures;
    };
    const Case cases[] = {
        {FakeAdsSdk::ShowOutcome::Complete, 1, 0},
        {FakeAdsSdk::ShowOutcome::DisplayFailed, 0, 1},
        {FakeAdsSdk::ShowOutcome::ClosedEarly, 0, 1},  // closed before the reward: no reward
    };
    for (const Case& c : cases) {
        // Every case shares the scene, so the counters start from zero again each time.
        successes_ = failures_ = 0;
        sdk_->SetShowOutcome(c.outcome);
        const int loadsBefore = Loads("load rewarded rew");
        Request();
        // Up at once, before any poll: the panel covers the wait for the ad service and not just
        // the ad.
        EXPECT_TRUE(PanelUp());
        EXPECT_TRUE(helper_->IsPending());
        // One poll delivers the scripted end. The counts below demand exactly one callback, so a
        // success that also reported a failure would be caught.
        Poll();
        EXPECT_EQ(successes_, c.successes) << static_cast<int>(c.outcome);
        EXPECT_EQ(failures_, c.failures) << static_cast<int>(c.outcome);
        EXPECT_FALSE(PanelUp()) << static_cast<int>(c.outcome);
        EXPECT_FALSE(helper_->IsPending());
        EXPECT_GT(Loads("load rewarded rew"), loadsBefore);  // the unit loads its next ad
        // Finishes the load that the end of the ad started; without it the next case would begin
        // with no ad ready.
        Poll();
        ASSERT_TRUE(ads_->IsReady(AdType::Rewarded, AdTier::Normal));
    }
}

TEST_F(AdRequestFlowTest, RequestsThatCannotShowFailAtOnceWithoutLeavingThePanelUp) {
    Request(true, AdTier::Long);  // no unit id for that length
    EXPECT_EQ(failures_, 1);
    EXPECT_FALSE(PanelUp());
    EXPECT_FALSE(helper_->IsPending());

    sdk_->SetShowOutcome(FakeAdsSdk::ShowOutcome::DisplayFailed);
    // Set before the request, because the next load starts as soon as the current ad ends.
    sdk_->SetLoadsSucceed(false);
    Request();
    Poll(5);  // the ad is used up and its next one never loads
    // The second failure is the display error. The request after it fails at once, without a poll,
    // as no ad is loaded.
    EXPECT_EQ(failures_, 2);
    Request();  // not ready
    EXPECT_EQ(failures_, 3);
    EXPECT_EQ(successes_, 0);
    EXPECT_FALSE(PanelUp());
}

TEST_F(AdRequestFlowTest, TheAdFreePlayerSucceedsAtOnceWithoutAnAd) {
    data_->SetAdFree(true);
    // An old view time serves as a marker: had the gate recorded a view, it would have been
    // replaced by the current time.
    engine::PlayerPrefs::SetString("gate_view", "01/01/2026 00:00:00");
    const std::size_t calls = sdk_->calls().size();
    helper_->ShowAds(true, [this] { ++successes_; });
    EXPECT_EQ(successes_, 1);
    EXPECT_FALSE(PanelUp());
    // An unchanged number of calls shows that the service was not asked for anything, neither a
    // show nor a load.
    EXPECT_EQ(sdk_->calls().size(), calls);
    EXPECT_EQ(engine::PlayerPrefs::GetString("gate_view"), "01/01/2026 00:00:00");
}

TEST_F(AdRequestFlowTest, AShownAdIsAViewForTheGate) {
    engine::PlayerPrefs::SetString("gate_view", "01/01/2026 00:00:00");
    helper_->ShowInterstitialAds(AdTier::Normal, [this] { ++successes_; }, [this] { ++failures_; });
    // The new time is stored before the poll that brings the result, so a view counts from the
    // showing and not from how the ad ends.
    EXPECT_EQ(engine::PlayerPrefs::GetString("gate_view"), "03/10/2026 12:00:00");
    Poll();
    EXPECT_EQ(successes_, 1);
    EXPECT_FALSE(PanelUp());
}

TEST_F(AdRequestFlowTest, ResultsMapToTheCallbacksAndALateSecondResultRunsNone) {
    struct Case {
        AdResult result;
        bool rewardOnSkip;
        int successes;
        int failures;
    };
    // Complete succeeds even without rewardOnSkip. That flag decides Skipped alone, while Failed
    // and None fail although it is true.
    const Case cases[] = {
        {AdResult::Complete, false, 1, 0}, {AdResult::Skipped, true, 1, 0}, {AdResult::Skipped, false, 0, 1},
        {AdResult::Failed, true, 0, 1},    {AdResult::None, true, 0, 1},
    };
    sdk_->HoldInitialization(true);
    for (const Case& c : cases) {
        successes_ = failures_ = 0;
        // The callbacks and the panel are set by hand and the result is passed in directly, so the
        // mapping is tested without showing an ad.
        helper_->OnSuccessAdsView = [this] { ++successes_; };
        helper_->OnFailAdsView = [this] { ++failures_; };
        helper_->IsRewardOnSkipped = c.rewardOnSkip;
        ui_->GoLoadingPanel->SetActive(true);
        helper_->OnAdResult(c.result, "");
        // The callbacks must be cleared by the first result. If OnSuccessAdsView were still held,
        // the Failed row would end with one success as well as its failure, and the Complete row
        // with two rewards.
        helper_->OnAdResult(AdResult::Complete, "");  // the closing after the reward finds nothing pending
        EXPECT_EQ(successes_, c.successes) << static_cast<int>(c.result);
        EXPECT_EQ(failures_, c.failures) << static_cast<int>(c.result);
        EXPECT_FALSE(PanelUp());
    }
}

}  // namespace
}  // namespace hud_test
