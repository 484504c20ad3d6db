// The ads manager over the scriptable ad service: registration from the settings asset, load
// retries and the reload permission, readiness, and how each end of a shown ad is reported.
#include <memory>
#include <utility>

#include "ServicesFixture.h"
#include "engine/sdk/FakeAdsSdk.h"
#include "services/AdsManager.h"

namespace services_test {
namespace {

using engine::FakeAdsSdk;
using OstraKit::AdsManager;

// One call of the manager's callback. The defaulted comparison lets a test compare whole lists,
// and so the number and order of the reports too.
struct Result {
    AdResult result;
    std::string unitId;
    bool operator==(const Result&) const = default;
};

// Runs the manager against a fake service that delivers its events only when polled, so a test
// decides when a load or a show ends. The service is owned by engine::Sdk; ads_ only points to it
// and must not be used once another service is installed.
class AdsManagerTest : public ServicesFixture {
protected:
    void SetUp() override {
        ServicesFixture::SetUp();
        // The flag is static and outlives a single test, so it is put back before a new manager is
        // placed.
        OstraKit::MonoSingleton<AdsManager>::appIsClosing = false;
        auto fake = std::make_unique<FakeAdsSdk>();
        // Must be taken before the move below, which leaves fake empty.
        ads_ = fake.get();
        engine::Sdk::SetAds(std::move(fake));
        auto setting = std::make_shared<OstraKit::GameSetting>();
        setting->SharedInfo.adsSdkKey = "k-secret";
        setting->SharedInfo.adsUnitId_AOS_Reward = "rew";
        setting->SharedInfo.adsUnitId_AOS_Interstitial = "int";
        setting->SharedInfo.adsUnitId_AOS_Banner = "ban";
        // The settings and the flags are filled in while the manager is being placed. The banner
        // flag is left alone, so the banner id in the settings is not registered by default.
        manager_ = Place<AdsManager>("AdsManager", [&](AdsManager& m) {
            m.ScObjGameSetting = setting;
            m.IsActiveInterstitialAds = true;
            m.IsActiveRewardedAds = true;
        });
    }
    // Inits the manager and lets the service come up and load.
    void StartUp() {
        manager_->Init([this](AdResult r, const std::string& id) { results_.push_back({r, id}); });
        Poll(2);
    }
    void Poll(int times = 1) {
        for (int i = 0; i < times; ++i) ads_->Poll();
    }
    // Counts exact matches in the fake's call log. An entry such as "load rewarded rew" names the
    // action, the kind of ad and the unit id.
    int CallsOf(const std::string& call) const {
        int n = 0;
        for (const std::string& c : ads_->calls()) n += c == call ? 1 : 0;
        return n;
    }

    FakeAdsSdk* ads_ = nullptr;
    AdsManager* manager_ = nullptr;
    std::vector<Result> results_;
};

TEST_F(AdsManagerTest, RegistersOneUnitPerActiveKindAndLoadsItsNormalTier) {
    StartUp();
    EXPECT_EQ(ads_->lastKey, "k-secret");
    ASSERT_EQ(manager_->AdUnits.size(), 2u);
    EXPECT_EQ(manager_->AdUnits.at("rew").Type, AdType::Rewarded);
    EXPECT_TRUE(manager_->AdUnits.at("rew").IsLoaded);
    EXPECT_TRUE(manager_->AdUnits.at("int").IsLoaded);
    EXPECT_EQ(manager_->GetAdUnitId(AdType::Banner, AdTier::Normal), "");  // banners are not active
    // The settings above fill only the ids of the normal tier, so the other two tiers answer with
    // an empty id.
    for (AdType type : {AdType::Interstitial, AdType::Rewarded}) {
        EXPECT_EQ(manager_->GetAdUnitId(type, AdTier::Short), "");
        EXPECT_EQ(manager_->GetAdUnitId(type, AdTier::Long), "");
    }
    EXPECT_TRUE(manager_->IsReady(AdType::Rewarded, AdTier::Normal));
    EXPECT_FALSE(manager_->IsReady(AdType::Rewarded, AdTier::Long));
    // The key has to reach the service, as checked at the top, but must not appear in a log.
    EXPECT_FALSE(AnyLogContains("k-secret"));
}

TEST_F(AdsManagerTest, FourFailedLoadsThenReloadOnlyByAShowMoreThanThirtySecondsLater) {
    ads_->SetLoadsSucceed(false);
    StartUp();
    Poll(6);
    EXPECT_EQ(CallsOf("load rewarded rew"), 4);  // the first load and three retries
    EXPECT_EQ(manager_->AdUnits.at("rew").RetryCount, AdUnitState::MaxRetry);

    // The frames run at 64 per second: 640 make 10 s, and the 21 * 64 further down bring the total
    // to 31 s, just past the 30 s limit.
    Frames(640);  // 10 s
    manager_->ShowAds(AdType::Rewarded, AdTier::Normal);
    Poll(2);
    // This show came too early to start a reload, so the count stays at 4.
    EXPECT_EQ(CallsOf("load rewarded rew"), 4);
    Frames(21 * 64);  // 31 s after the last failure
    manager_->ShowAds(AdType::Rewarded, AdTier::Normal);
    Poll(2);
    // The late show starts one load, and its failure does not bring another round of retries in
    // these polls.
    EXPECT_EQ(CallsOf("load rewarded rew"), 5);
    // Both shows fail because nothing is loaded, and they report an empty unit id although "rew"
    // is registered.
    EXPECT_EQ(results_, (std::vector<Result>{{AdResult::Failed, ""}, {AdResult::Failed, ""}}));
}

TEST_F(AdsManagerTest, ASuccessfulLoadGivesLaterFailuresTheirRetriesAgain) {
    ads_->SetLoadsSucceed(false);
    StartUp();
    Poll(6);
    ads_->SetLoadsSucceed(true);
    manager_->LoadNextAds("rew");
    Poll();
    EXPECT_EQ(manager_->AdUnits.at("rew").RetryCount, 0);
    ads_->SetLoadsSucceed(false);
    manager_->LoadNextAds("rew");
    Poll(6);
    // Four failed loads at the start, one that succeeds and sets RetryCount back to 0, then a
    // failed one with its three retries.
    EXPECT_EQ(CallsOf("load rewarded rew"), 4 + 1 + 4);
}

TEST_F(AdsManagerTest, EachEndOfAShownAdIsReported) {
    struct Case {
        FakeAdsSdk::ShowOutcome outcome;
        AdType type;
        std::vector<Result> expect;
    };
    // A rewarded ad watched to the end reports Complete twice, so code that pays out on Complete
    // has to expect both calls. An interstitial has no reward to miss, so closing it early still
    // counts as Complete, once.
    const Case cases[] = {
        // Watched to the end: once for the reward, once for the closing.
        {FakeAdsSdk::ShowOutcome::Complete, AdType::Rewarded, {{AdResult::Complete, "rew"}, {AdResult::Complete, "rew"}}},
        // Closed before the reward: not paid for.
        {FakeAdsSdk::ShowOutcome::ClosedEarly, AdType::Rewarded, {{AdResult::Failed, "rew"}}},
        {FakeAdsSdk::ShowOutcome::DisplayFailed, AdType::Rewarded, {{AdResult::Failed, "rew"}}},
        {FakeAdsSdk::ShowOutcome::Complete, AdType::Interstitial, {{AdResult::Complete, "int"}}},
        {FakeAdsSdk::ShowOutcome::ClosedEarly, AdType::Interstitial, {{AdResult::Complete, "int"}}},
    };
    StartUp();
    for (const Case& c : cases) {
        results_.clear();
        ads_->SetShowOutcome(c.outcome);
        // Gives each case a loaded ad of its own, whatever the case before it left behind.
        manager_->LoadAds(c.type, AdTier::Normal);
        Poll();
        manager_->ShowAds(c.type, AdTier::Normal);
        EXPECT_TRUE(results_.empty());  // the ends come with the service's events
        Poll();
        EXPECT_EQ(results_, c.expect) << static_cast<int>(c.outcome) << " " << AdTypeName(c.type);
    }
}

TEST_F(AdsManagerTest, AShowWithoutAUnitIdFailsAtOnce) {
    StartUp();
    manager_->ShowAds(AdType::Rewarded, AdTier::Short);
    // There is no poll before this check: the failure is reported from within ShowAds, with an
    // empty id.
    EXPECT_EQ(results_, (std::vector<Result>{{AdResult::Failed, ""}}));
    EXPECT_TRUE(LoggedContaining("Can't Found AdUnitID when ShowAds!!", engine::LogLevel::Error));
}

TEST_F(AdsManagerTest, ASecondInitLogsAndKeepsTheNewCallback) {
    StartUp();
    int second = 0;
    manager_->Init([&](AdResult, const std::string&) { ++second; });
    EXPECT_TRUE(LoggedContaining("Already FakeAds was Initialized!!, Please Try Once!", engine::LogLevel::Error));
    // The second Init must not reach the service again; it only swaps the callback, as the two
    // counts below show.
    EXPECT_EQ(CallsOf("initialize"), 1);
    manager_->ShowAds(AdType::Banner, AdTier::Normal);  // no banner unit: fails at once
    EXPECT_EQ(second, 1);
    EXPECT_TRUE(results_.empty());
}

TEST_F(AdsManagerTest, ReadinessBeforeTheServiceIsUp) {
    // Set before Init, so that the service stays down through the poll that follows.
    ads_->HoldInitialization(true);
    manager_->Init(nullptr);
    Poll();
    EXPECT_FALSE(manager_->IsReady(AdType::Rewarded, AdTier::Normal));
    EXPECT_TRUE(LoggedContaining("FakeAds가 초기화되지 않았습니다.", engine::LogLevel::Error));
    // Units are registered only once the service is up, so none exist yet.
    EXPECT_TRUE(manager_->AdUnits.empty());
}

TEST_F(AdsManagerTest, BannerUnitIsRegisteredLoadedAndCreated) {
    // Has to be set before Init, since the active kinds decide which units are registered.
    manager_->IsActiveBannerAds = true;
    StartUp();
    EXPECT_EQ(manager_->BannerUnitId, "ban");
    EXPECT_EQ(CallsOf("load banner ban"), 1);
    EXPECT_TRUE(manager_->IsReady(AdType::Banner, AdTier::Normal));
}

}  // namespace
}  // namespace services_test
