// The interstitial frequency gate: played days, the tuning row in force, the free stages of a day,
// the stage and time decisions, and the stored last view.
#include "ServicesFixture.h"
#include "engine/core/Format.h"
#include "services/OstraInterstitialAdsController.h"

namespace services_test {
namespace {

// Runs the gate against the fixed clock and the private settings store. A restart of the game is
// played by building a new gate over the same stored values, and a new day by moving the clock
// between two starts.
class InterstitialGateTest : public ServicesFixture {
protected:
    // Removes the previous gate first, so two never share the stored keys at once. What survives
    // from one start to the next is what was written to PlayerPrefs under the "p" prefix.
    OstraInterstitialAdsController* Start(InterstitialIntervalType kind, std::vector<AdsData> rows) {
        if (gate_ != nullptr) engine::Scene::DestroyImmediate(gate_->gameObject());
        gate_ = Place<OstraInterstitialAdsController>("Gate", [&](OstraInterstitialAdsController& g) {
            g.ProjectKey = "p";
            g.AdsType = kind;
            g.DataList = std::move(rows);
        });
        return gate_;
    }
    // Asks with true, which uses up a stage on each call, so the result is the gate's answer for n
    // stages played in a row.
    static std::vector<bool> Stages(OstraInterstitialAdsController& gate, int n) {
        std::vector<bool> due;
        for (int i = 0; i < n; ++i) due.push_back(gate.IsInterstitialDue(true));
        return due;
    }

    OstraInterstitialAdsController* gate_ = nullptr;
    // A row holds the played day it starts from, the free stages, the stage interval and the
    // seconds between ads. The first serves days 1 and 2, the second takes over from day 3.
    const std::vector<AdsData> rows_ = {{1, 2, 3, 60.0f}, {3, 1, 2, 30.0f}};
};

TEST_F(InterstitialGateTest, FirstStartCountsAsAViewAndADay) {
    OstraInterstitialAdsController* gate = Start(InterstitialIntervalType::Stage, rows_);
    EXPECT_EQ(engine::PlayerPrefs::GetString("p_view"), "03/10/2026 12:00:00");
    EXPECT_EQ(engine::PlayerPrefs::GetInt("p_days"), 1);
    EXPECT_EQ(gate->GetRemain(), 2);
    EXPECT_EQ(gate->CurrData.Day, 1);
}

TEST_F(InterstitialGateTest, StagesCountDownTheFreeOnesThenEveryThirdHasAnAd) {
    OstraInterstitialAdsController* gate = Start(InterstitialIntervalType::Stage, rows_);
    EXPECT_FALSE(gate->IsInterstitialDue(false));
    // The two free stages count 2, 1, 0, and the third stage is due. The count is then refilled to
    // the interval less one, 3 - 1 = 2, so the pattern repeats every three stages and nine of them
    // end on a refill.
    EXPECT_EQ(Stages(*gate, 9), (std::vector<bool>{false, false, true, false, false, true, false, false, true}));
    EXPECT_EQ(gate->GetRemain(), 2);
    gate->CountDownStage();
    // Two countdowns use up the 2 that remained, so the question below is answered with yes but
    // must not trigger the refill.
    gate->CountDownStage();
    EXPECT_TRUE(gate->IsInterstitialDue(false));  // a question changes nothing
    EXPECT_EQ(gate->GetRemain(), 0);
}

TEST_F(InterstitialGateTest, StartsOnOneDayAreOneDayAndANewDayRefillsAndMovesOn) {
    Start(InterstitialIntervalType::Stage, rows_);
    Stages(*gate_, 2);
    Start(InterstitialIntervalType::Stage, rows_);  // same day: no refill
    EXPECT_EQ(engine::PlayerPrefs::GetInt("p_days"), 1);
    // The two stages played before the restart stay used. A refill on each start would let a
    // player restart to get free stages again.
    EXPECT_EQ(gate_->GetRemain(), 0);
    SetNow(engine::DateTime(2026, 3, 11, 9, 0, 0));
    Start(InterstitialIntervalType::Stage, rows_);
    // The second day played has not reached the row for day 3, so the refill comes from the first
    // row again.
    EXPECT_EQ(gate_->GetRemain(), 2);
    SetNow(engine::DateTime(2026, 3, 14, 9, 0, 0));
    Start(InterstitialIntervalType::Stage, rows_);  // the third day played: the later row
    // The 12th and 13th were not played and do not count: the days are those with a start, not
    // those passed on the calendar.
    EXPECT_EQ(engine::PlayerPrefs::GetInt("p_days"), 3);
    EXPECT_EQ(gate_->CurrData.Day, 3);
    EXPECT_EQ(gate_->GetRemain(), 1);
}

TEST_F(InterstitialGateTest, NoRowReachedLeavesZerosSoTheFirstStageHasAnAd) {
    // The single row begins at day 5 while this is day 1, so no row applies and CurrData keeps its
    // zeros.
    OstraInterstitialAdsController* gate = Start(InterstitialIntervalType::Stage, {{5, 4, 4, 10.0f}});
    EXPECT_EQ(gate->CurrData.FreeCnt, 0);
    EXPECT_TRUE(gate->IsInterstitialDue(true));
    EXPECT_EQ(gate->GetRemain(), -1);  // IntervalStage 0 - 1
}

TEST_F(InterstitialGateTest, TimeKindComparesTheTimeSinceTheLastViewOnceTheFreeStagesAreUsed) {
    // One free stage, no stage interval and 60 seconds between ads. The first start also stores
    // 12:00:00 as the last view, which the times below are measured from.
    OstraInterstitialAdsController* gate = Start(InterstitialIntervalType::Time, {{1, 1, 0, 60.0f}});
    EXPECT_FALSE(gate->IsInterstitialDue(true));  // 1 -> 0
    SetNow(engine::DateTime(2026, 3, 10, 12, 2, 0));
    // 120 seconds have passed and no free stage is left, so both conditions hold.
    EXPECT_TRUE(gate->IsInterstitialDue(false));
    EXPECT_TRUE(gate->IsInterstitialDue(true));  // 0 -> -1
    // Moves the last view to 12:02:00. The next two times are then 30 and 61 seconds after it, on
    // either side of the 60 required.
    gate->RecordViewNow();
    SetNow(engine::DateTime(2026, 3, 10, 12, 2, 30));
    EXPECT_FALSE(gate->IsInterstitialDue(true));  // stays -1; 30 s is not enough
    EXPECT_EQ(gate->GetRemain(), -1);
    SetNow(engine::DateTime(2026, 3, 10, 12, 3, 1));
    EXPECT_TRUE(gate->IsInterstitialDue(true));
}

TEST_F(InterstitialGateTest, AnUnreadableLastViewReadsAsNowAndIsRewritten) {
    OstraInterstitialAdsController* gate = Start(InterstitialIntervalType::Time, rows_);
    engine::PlayerPrefs::SetString("p_view", "not a date");
    SetNow(engine::DateTime(2026, 3, 10, 13, 0, 0));
    // The getter also writes: it stores the current time in place of the unreadable text. Without
    // that, each later read would yield the new present and the wait would never end.
    EXPECT_EQ(gate->GetLastViewTime(), engine::DateTime(2026, 3, 10, 13, 0, 0));
    EXPECT_EQ(engine::PlayerPrefs::GetString("p_view"), "03/10/2026 13:00:00");
    engine::PlayerPrefs::DeleteKey("p_view");
    // A missing key takes the same path as an unreadable one.
    EXPECT_EQ(gate->GetLastViewTime(), engine::DateTime(2026, 3, 10, 13, 0, 0));
    EXPECT_TRUE(engine::PlayerPrefs::HasKey("p_view"));
}

TEST_F(InterstitialGateTest, WithoutTuningRowsNothingIsSetUp) {
    Start(InterstitialIntervalType::Stage, {});
    EXPECT_TRUE(LoggedContaining("Invalid Interstitial Ads Controller Data!!", engine::LogLevel::Error));
    // HasKey is asked instead of GetLastViewTime, because that getter would create the very key
    // whose absence is checked.
    EXPECT_FALSE(engine::PlayerPrefs::HasKey("p_view"));
    EXPECT_FALSE(engine::PlayerPrefs::HasKey("p_days"));
}

}  // namespace
}  // namespace services_test
