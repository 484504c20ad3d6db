/*
 * Drives the ad, analytics, store, game-service and notification back ends, desktop and scripted
 * fakes alike, and compares what they report through callbacks, log files and getters. Ad results
 * arrive only on Poll, so each request is followed by a poll before its outcome is checked. Store
 * and sign-in callbacks answer within the call, except for a fake purchase in pending mode, which
 * waits for AnswerPending. Sdk is a registry shared by the whole process, so the tests that change
 * it call Reset to bring the desktop back ends back.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/sdk/DesktopAdsSdk.h"
#include "engine/sdk/FakeAdsSdk.h"
#include "engine/sdk/Sdk.h"

namespace engine {
namespace {

// Flattens the separate ad callbacks into one list, which makes their order relative to each other
// testable. The callbacks hold this probe's address, so it must stay in place while the SDK may
// still call them.
struct AdsProbe {
  std::vector<std::string> log;
  void Wire(AdsSdk& ads) {
    AdsListener l;
    l.OnInitialized = [this] { log.push_back("initialized"); };
    // The format and the error code are dropped; an entry holds the kind of event and, where there
    // is one, the ad unit id.
    l.OnLoaded = [this](AdFormat, const std::string& id) { log.push_back("loaded " + id); };
    l.OnLoadFailed = [this](AdFormat, const std::string& id, int) { log.push_back("loadfailed " + id); };
    l.OnDisplayed = [this](AdFormat, const std::string& id) { log.push_back("displayed " + id); };
    l.OnDisplayFailed = [this](AdFormat, const std::string& id, int) { log.push_back("displayfailed " + id); };
    l.OnHidden = [this](AdFormat, const std::string& id) { log.push_back("hidden " + id); };
    l.OnRewardReceived = [this](const std::string& id) { log.push_back("reward " + id); };
    ads.SetListener(l);
  }
};

TEST(AdsSdkTest, DesktopAdsSucceedThroughPolledEvents) {
  DesktopAdsSdk ads;
  AdsProbe p;
  p.Wire(ads);
  ads.Initialize("key");
  EXPECT_FALSE(ads.IsInitialized());  // events wait for the poll
  ads.Poll();
  EXPECT_TRUE(ads.IsInitialized());
  ads.Load(AdFormat::Rewarded, "r1");
  EXPECT_FALSE(ads.IsReady(AdFormat::Rewarded, "r1"));
  ads.Poll();
  EXPECT_TRUE(ads.IsReady(AdFormat::Rewarded, "r1"));
  ads.Show(AdFormat::Rewarded, "r1");
  // One poll delivers the whole show: displayed, reward, hidden.
  ads.Poll();
  EXPECT_FALSE(ads.IsReady(AdFormat::Rewarded, "r1"));  // used: load again
  // Nothing is loaded any more, so this show adds only "displayfailed r1" to the log.
  ads.Show(AdFormat::Rewarded, "r1");
  ads.Poll();
  EXPECT_EQ(p.log, (std::vector<std::string>{"initialized", "loaded r1", "displayed r1", "reward r1", "hidden r1", "displayfailed r1"}));
}

TEST(AdsSdkTest, FakeScriptsOutcomes) {
  struct Case {
    FakeAdsSdk::ShowOutcome outcome;
    bool loads;
    std::vector<std::string> expect;
  };
  // Each row scripts a show outcome and whether loading works. In the last row the show is
  // scripted to complete, but the load failed, so the show fails as well and gives no reward.
  const Case cases[] = {
      {FakeAdsSdk::ShowOutcome::Complete, true, {"loaded u", "displayed u", "reward u", "hidden u"}},
      {FakeAdsSdk::ShowOutcome::ClosedEarly, true, {"loaded u", "displayed u", "hidden u"}},
      {FakeAdsSdk::ShowOutcome::DisplayFailed, true, {"loaded u", "displayfailed u"}},
      {FakeAdsSdk::ShowOutcome::Complete, false, {"loadfailed u", "displayfailed u"}},
  };
  for (const Case& c : cases) {
    FakeAdsSdk ads;
    AdsProbe p;
    p.Wire(ads);
    // While held, neither Initialize nor a poll completes the start-up; it takes
    // FinishInitialization and then another poll.
    ads.HoldInitialization(true);
    ads.Initialize("secret");
    ads.Poll();
    EXPECT_FALSE(ads.IsInitialized());
    ads.FinishInitialization();
    ads.Poll();
    // Drops the start-up entries, so the expected lists begin with the load.
    p.log.clear();
    ads.SetLoadsSucceed(c.loads);
    ads.SetShowOutcome(c.outcome);
    ads.Load(AdFormat::Rewarded, "u");
    ads.Poll();
    ads.Show(AdFormat::Rewarded, "u");
    ads.Poll();
    EXPECT_EQ(p.log, c.expect);
    EXPECT_EQ(ads.calls().front(), "initialize");
    EXPECT_EQ(ads.lastKey, "secret");
  }
}

TEST(AnalyticsSdkTest, EventsAppendToALocalLogWithoutTheKey) {
  // The process id keeps test processes running at the same time out of each other's folder.
  const auto dir = std::filesystem::temp_directory_path() / ("ostra_sdk_" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir);
  Sdk::Reset();
  Sdk::SetAnalyticsLogFolder(dir.string());
  Sdk::Attribution().Initialize("dev-key-123", "com.ostra79.game", false);
  Sdk::Attribution().LogEvent("af_level_achieved", {{"af_level", "7"}, {"af_score", "350"}});
  // A score of -1 stands for no score: the field is left out of the log line, as checked below.
  Sdk::GameAnalytics().ProgressionEvent(ProgressionStatus::Start, "Level_007", "Level_Progress", -1);
  // The files are read while the back ends are still installed, so a line must have reached the
  // file by the time the logging call returns.
  std::ifstream in(dir / "attribution.jsonl");
  std::string first, second;
  std::getline(in, first);
  std::getline(in, second);
  // Initialize writes the first line of the attribution log and the event the second, so the first
  // is where the key could have appeared.
  EXPECT_EQ(first.find("dev-key-123"), std::string::npos);
  const auto event = nlohmann::json::parse(second);
  EXPECT_EQ(event["name"], "af_level_achieved");
  EXPECT_EQ(event["values"]["af_score"], "350");
  std::ifstream progress(dir / "analytics.jsonl");
  std::string line;
  std::getline(progress, line);
  const auto p = nlohmann::json::parse(line);
  EXPECT_EQ(p["name"], "Level_007");
  EXPECT_EQ(p["values"]["status"], "Start");
  EXPECT_FALSE(p["values"].contains("score"));
  Sdk::Reset();
  std::filesystem::remove_all(dir);
}

TEST(StoreSdkTest, DesktopAndFakePurchases) {
  DesktopStoreSdk store;
  PurchaseResult last;
  // A purchase made before Initialize must not succeed.
  store.Purchase("gems_1", [&](const PurchaseResult& r) { last = r; });
  EXPECT_FALSE(last.Success);  // not ready yet
  bool ready = false;
  store.Initialize([&](bool r) { ready = r; });
  EXPECT_TRUE(ready);
  store.SetPrice("gems_1", "$0.99");
  EXPECT_EQ(store.GetPriceText("gems_1"), "$0.99");
  EXPECT_EQ(store.GetPriceText("nope"), "");
  // The product with a price can be bought; the one without gives an empty price text and a failed
  // purchase.
  store.Purchase("gems_1", [&](const PurchaseResult& r) { last = r; });
  EXPECT_TRUE(last.Success);
  store.Purchase("nope", [&](const PurchaseResult& r) { last = r; });
  EXPECT_FALSE(last.Success);

  FakeStoreSdk fake;
  fake.SetInitializeSucceeds(false);
  // The flag is still true from the desktop store, so reading false proves that the callback ran.
  fake.Initialize([&](bool r) { ready = r; });
  EXPECT_FALSE(ready);
  fake.SetPurchaseMode(FakeStoreSdk::PurchaseMode::Pending);
  int answers = 0;
  // Pending mode keeps the callback until AnswerPending delivers it. That returns true when a
  // purchase was waiting and false once none is left, so a purchase is answered once.
  fake.Purchase("pack", [&](const PurchaseResult& r) { ++answers; last = r; });
  EXPECT_EQ(answers, 0);
  EXPECT_TRUE(fake.AnswerPending(true));
  EXPECT_EQ(answers, 1);
  EXPECT_TRUE(last.Success);
  EXPECT_FALSE(fake.AnswerPending(true));
}

TEST(SdkRegistryTest, FakesInstallAndResetRestoresDesktop) {
  auto fake = std::make_unique<FakeAdsSdk>();
  // Kept only to compare addresses, since the registry takes ownership; do not use it after Reset.
  FakeAdsSdk* raw = fake.get();
  Sdk::SetAds(std::move(fake));
  EXPECT_EQ(&Sdk::Ads(), raw);
  Sdk::SetAds(nullptr);  // ignored
  EXPECT_EQ(&Sdk::Ads(), raw);
  Sdk::Reset();
  EXPECT_STREQ(Sdk::Ads().Name(), "DesktopAds");

  DesktopGameServicesSdk services;
  services.SetSignInSucceeds(false);
  // Starts as true, so that false can only come from the callback.
  bool answer = true;
  services.Authenticate([&](bool ok) { answer = ok; });
  EXPECT_FALSE(answer);  // a failed sign-in still answers
  services.SetSignInSucceeds(true);
  services.Authenticate([&](bool ok) { answer = ok; });
  // Reporting accepts a null callback. The scores go in as 10, 30 and come back highest first.
  services.ReportScore(10, "board", nullptr);
  services.ReportScore(30, "board", nullptr);
  std::vector<std::int64_t> scores;
  services.LoadScores("board", [&](std::vector<std::int64_t> s) { scores = s; });
  EXPECT_EQ(scores, (std::vector<std::int64_t>{30, 10}));

  DesktopNotificationSdk notes;
  notes.Schedule({"t", "x", 60, "", "", ""});
  notes.CancelAllPending();
  EXPECT_TRUE(notes.pending().empty());
}

}  // namespace
}  // namespace engine
