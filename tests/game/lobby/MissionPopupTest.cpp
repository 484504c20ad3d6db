// The missions popup driven through its buttons on the real data set, with the clock set across a
// daily and a weekly reset: claims of missions and of every point tier, the opening tab, the bar that
// counts claimed missions only, the countdowns, and gold scaled by the progress multiplier.
#include <gtest/gtest.h>

#include <vector>

#include "MissionPopupsTestScene.h"
#include "playerdata/MissionRecord.h"
#include "tables/TableStage.h"
#include "ui/lobby/UICtrl_MissionPointRewardSlot.h"
#include "ui/lobby/UIListItem_Mission.h"
#include "ui/lobby/UIPopup_Alert.h"
#include "widgets/graphics/SlicedFilledImage.h"

namespace lobby_test {
namespace {

class MissionPopupTest : public MissionPopupsTestScene {
protected:
    void SetUp() override {
        MissionPopupsTestScene::SetUp();
        SetNow(2026, 3, 10);  // a Tuesday
        EnterLobby();
    }

    std::vector<MissionState> TierStates(MissionPeriodType period) const {
        std::vector<MissionState> states;
        for (int tier = 1; tier <= 5; ++tier) states.push_back(Book().GetPointRewardState(period, static_cast<MissionPointStep>(tier)));
        return states;
    }
    static std::vector<MissionState> All(MissionState state) { return std::vector<MissionState>(5, state); }
    int Pieces() const { return static_cast<int>(data_->OwnedEquipList.size()); }
    // The progress multiplier: the GOLD_VAR of the last stage cleared (stage 1 here), set exactly.
    void SetRewardFactor(float factor) {
        main_->CurrStage = 1;
        data_->UpdateStageBestValue(300.0f);
        data_->MarkStageCleared(1, 1);
        data_->SetUnlockedStage(2);
        const_cast<Ostra79::TableStage*>(data_->TableStage.Find(1))->GOLD_VAR = factor;
        ASSERT_EQ(data_->GetRewardFactor(), factor);
    }
};

TEST_F(MissionPopupTest, DailyAndWeeklyClaimsOfMissionsAndEveryTierAcrossBothResets) {
    CompleteDaily();
    OpenMissions();
    ASSERT_TRUE(Shown(Missions()));
    EXPECT_TRUE(Shown(Missions()->DailyBundle.GoListFrame)) << "claimable daily missions open the daily tab";
    // Completed but unclaimed missions do not move the bar.
    EXPECT_EQ(TextOf(Missions()->DailyBundle.TxtPoint), "0");
    EXPECT_EQ(Missions()->DailyBundle.ImgPointRewardProgress->fillAmount(), 0.0f);
    EXPECT_EQ(TierStates(MissionPeriodType::Daily), All(MissionState::Ing));

    // One tap claims every daily mission; all of it is received before the first popup shows.
    const int gold = data_->GoldCount, gem = data_->GemCount, chip = data_->ChipCount;
    Press("UIListItem_Mission.OnClickClaim");
    EXPECT_EQ(data_->GoldCount, gold + 500 + 1000 + 800 + 600);
    EXPECT_EQ(data_->GemCount, gem + 20 + 10);
    EXPECT_EQ(data_->ChipCount, chip + 10 + 5);
    EXPECT_EQ(Book().CountRewarded(MissionPeriodType::Daily), 8);
    EXPECT_EQ(CloseEveryReward(), (std::vector<std::string>{"500", "1000", "20", "10", "800", "10", "600", "5"}));
    EXPECT_EQ(MissedPresses(), 0);

    // The bar runs to 100 points; then every tier is reached and one tap claims all five.
    Seconds(2.0f);
    EXPECT_EQ(TextOf(Missions()->DailyBundle.TxtPoint), "100");
    EXPECT_FLOAT_EQ(Missions()->DailyBundle.ImgPointRewardProgress->fillAmount(), 1.0f);
    EXPECT_EQ(TierStates(MissionPeriodType::Daily), All(MissionState::Complete));
    for (UICtrl_MissionPointRewardSlot* slot : Missions()->DailyBundle.PointRewardSlotList) EXPECT_TRUE(Shown(slot->GoGlow));
    const int gold2 = data_->GoldCount, gem2 = data_->GemCount, chip2 = data_->ChipCount, pieces = Pieces();
    Press("UICtrl_MissionPointRewardSlot.OnClickSlot");
    EXPECT_EQ(data_->GoldCount, gold2 + 1000 + 2000);
    EXPECT_EQ(data_->ChipCount, chip2 + 10);
    EXPECT_EQ(data_->GemCount, gem2 + 20);
    EXPECT_GT(Pieces(), pieces) << "the equipment box of the last tier is in the bag at once";
    EXPECT_EQ(TierStates(MissionPeriodType::Daily), All(MissionState::Rewarded));
    EXPECT_EQ(CloseEveryReward(), (std::vector<std::string>{"1000", "10", "20", "2000"}));
    Seconds(2.0f);  // the chest's fade
    for (UICtrl_MissionPointRewardSlot* slot : Missions()->DailyBundle.PointRewardSlotList) EXPECT_TRUE(Shown(slot->GoComplete));
    EXPECT_FALSE(Book().HasClaimableDaily(true));

    // The next day: new daily missions and tiers; the week's missions keep their progress.
    const int weeklyLogins = Book().FindMission(MissionPeriodType::Weekly, MissionType::Login)->Progress;
    Press("UIPopup_Mission.OnClickClose");
    SetNow(2026, 3, 11, 9);
    OpenMissions();
    EXPECT_EQ(Book().CountRewarded(MissionPeriodType::Daily), 0);
    EXPECT_EQ(TierStates(MissionPeriodType::Daily), All(MissionState::Ing));
    EXPECT_EQ(TextOf(Missions()->DailyBundle.TxtPoint), "0");
    EXPECT_EQ(Book().FindMission(MissionPeriodType::Weekly, MissionType::Login)->Progress, weeklyLogins);

    // The week's missions done: the weekly tab claims them and its five tiers, boxes included.
    CompleteWeekly();
    Press("UIPopup_Mission.OnClickTab#1");
    ASSERT_TRUE(Shown(Missions()->WeeklyBundle.GoListFrame));
    EXPECT_TRUE(Shown(Missions()->DailyBundle.GoTabRedDot)) << "the daily tab has missions to claim";
    const int gold3 = data_->GoldCount, gem3 = data_->GemCount, chip3 = data_->ChipCount;
    Press("UIListItem_Mission.OnClickClaim");
    EXPECT_EQ(data_->GoldCount, gold3 + 5000 + 4000 + 3000);
    EXPECT_EQ(data_->GemCount, gem3 + 50 + 80 + 100);
    EXPECT_EQ(data_->ChipCount, chip3 + 60 + 40);
    EXPECT_EQ(CloseEveryReward().size(), 8u);
    Seconds(2.0f);
    EXPECT_EQ(TierStates(MissionPeriodType::Weekly), All(MissionState::Complete));
    const int gold4 = data_->GoldCount, pieces2 = Pieces();
    Press("UICtrl_MissionPointRewardSlot.OnClickSlot");
    EXPECT_EQ(data_->GoldCount, gold4 + 5000);
    EXPECT_GE(Pieces(), pieces2 + 2) << "both equipment boxes are in the bag at once";
    EXPECT_EQ(TierStates(MissionPeriodType::Weekly), All(MissionState::Rewarded));
    EXPECT_EQ(CloseEveryReward(), (std::vector<std::string>{"5000", "50", "100"}));
    Seconds(4.0f);

    // Sunday is still the same week; Monday starts a new one.
    Press("UIPopup_Mission.OnClickClose");
    SetNow(2026, 3, 15, 20);
    OpenMissions();
    Press("UIPopup_Mission.OnClickTab#1");  // a period's list is renewed when its tab is shown
    EXPECT_EQ(Book().CountRewarded(MissionPeriodType::Weekly), 8);
    Press("UIPopup_Mission.OnClickClose");
    SetNow(2026, 3, 16, 8);
    OpenMissions();
    Press("UIPopup_Mission.OnClickTab#1");
    EXPECT_EQ(Book().CountRewarded(MissionPeriodType::Weekly), 0);
    EXPECT_EQ(TierStates(MissionPeriodType::Weekly), All(MissionState::Ing));
    EXPECT_EQ(MissedPresses(), 0);
}

TEST_F(MissionPopupTest, OpensOnTheTabThatHasSomethingToClaim) {
    OpenMissions();
    EXPECT_TRUE(Shown(Missions()->DailyBundle.GoListFrame)) << "nothing to claim: daily";
    Press("UIPopup_Mission.OnClickClose");
    // A weekly-only goal: the weapon grade-up mission exists only in the week's list.
    data_->MissionBook->AddProgress(MissionType::WeaponGradeUp, 1);
    ASSERT_FALSE(Book().HasClaimableDaily(true));
    OpenMissions();
    EXPECT_TRUE(Shown(Missions()->WeeklyBundle.GoListFrame));
    EXPECT_FALSE(Shown(Missions()->DailyBundle.GoListFrame));
    Press("UIPopup_Mission.OnClickClose");
    data_->MissionBook->AddProgress(MissionType::Login, 1);
    OpenMissions();
    EXPECT_TRUE(Shown(Missions()->DailyBundle.GoListFrame)) << "claimable daily missions win";
    EXPECT_TRUE(Shown(Missions()->WeeklyBundle.GoTabRedDot));
}

TEST_F(MissionPopupTest, ListShowsCompleteFirstThenInProgressThenClaimed) {
    data_->MissionBook->AddProgress(MissionType::StageClear, 2);  // 104
    data_->MissionBook->AddProgress(MissionType::Login, 1);       // 101
    OpenMissions();
    Press("UIListItem_Mission.OnClickClaim");
    CloseEveryReward();
    data_->MissionBook->AddProgress(MissionType::KillBoss, 1);  // 103
    Press("UIPopup_Mission.OnClickClose");
    OpenMissions();
    std::vector<int> order;
    std::vector<MissionState> states;
    for (UIListItem_Mission* item : Missions()->DailyBundle.MissionItemList) {
        if (!Shown(item)) continue;
        order.push_back(item->Data()->MissionIndex);
        states.push_back(item->Data()->State);
    }
    EXPECT_EQ(order, (std::vector<int>{103, 102, 105, 106, 107, 108, 101, 104}));
    EXPECT_EQ(states.front(), MissionState::Complete);
    EXPECT_EQ(states.back(), MissionState::Rewarded);
    UIListItem_Mission* first = Missions()->DailyBundle.MissionItemList.front();
    EXPECT_FALSE(Shown(first->GoClaimBtnDim));
    EXPECT_EQ(TextOf(first->TxtProgress), "1/1");
    EXPECT_EQ(TextOf(first->TxtDesc), "Defeat 1 boss(es)");
    UIListItem_Mission* last = Missions()->DailyBundle.MissionItemList[7];
    EXPECT_TRUE(Shown(last->GoComplete));
    EXPECT_TRUE(Shown(last->GoClaimBtnDim));
    EXPECT_EQ(TextOf(Missions()->DailyBundle.TxtPoint), "25");
    Seconds(2.0f);
    EXPECT_FLOAT_EQ(Missions()->DailyBundle.ImgPointRewardProgress->fillAmount(), 0.25f);
    EXPECT_EQ(TierStates(MissionPeriodType::Daily),
              (std::vector<MissionState>{MissionState::Complete, MissionState::Ing, MissionState::Ing, MissionState::Ing, MissionState::Ing}));
}

struct Countdown {
    int Month, Day, Hour, Minute;
    const char* Daily;
    const char* Weekly;
};

TEST_F(MissionPopupTest, CountdownTextsToTheDailyAndWeeklyResets) {
    const Countdown cases[] = {
        {3, 10, 12, 0, "Resets in 11h 59m", "Resets in 5d 11h"},  // Tuesday noon
        {3, 15, 22, 30, "Resets in 1h 29m", "Resets in 0d 1h"},   // Sunday: the week ends with the day
        {3, 16, 0, 0, "Resets in 23h 59m", "Resets in 6d 23h"},   // Monday, midnight
        {3, 14, 23, 59, "Resets in 0h 0m", "Resets in 1d 0h"},    // Saturday's last minute
    };
    OpenMissions();
    for (const Countdown& c : cases) {
        SetNow(2026, c.Month, c.Day, c.Hour, c.Minute);
        Frames(1);
        EXPECT_EQ(TextOf(Missions()->DailyBundle.TxtRefresh), c.Daily) << c.Month << "/" << c.Day << " " << c.Hour << ":" << c.Minute;
        EXPECT_EQ(UIPopup_Mission::RefreshText(MissionPeriodType::Weekly, engine::Clock::LocalNow()), c.Weekly);
    }
    Press("UIPopup_Mission.OnClickTab#1");
    EXPECT_EQ(TextOf(Missions()->WeeklyBundle.TxtRefresh), "Resets in 1d 0h");
}

TEST_F(MissionPopupTest, GoldIsScaledByTheProgressMultiplierWithHalvesToEven) {
    SetRewardFactor(17.0f / 16.0f);
    SetNow(2026, 3, 11);  // the next day's missions and tiers are made with the factor
    OpenMissions();
    Press("UIPopup_Mission.OnClickClose");
    CompleteDaily();
    OpenMissions();
    EXPECT_EQ(Book().FindMission(MissionPeriodType::Daily, MissionType::KillZombie)->RewardCount, 1062);  // 1062.5
    EXPECT_EQ(Book().FindMission(MissionPeriodType::Daily, MissionType::WeaponLvUp)->RewardCount, 638);   // 637.5
    EXPECT_EQ(Book().GetPointRewardAmount(MissionPeriodType::Daily, MissionPointStep::Per20), 1062);
    const int gold = data_->GoldCount;
    Press("UIListItem_Mission.OnClickClaim");
    EXPECT_EQ(data_->GoldCount, gold + 531 + 1062 + 850 + 638);
    EXPECT_EQ(CloseEveryReward()[1], "1062");
    Seconds(2.0f);
    EXPECT_EQ(TextOf(Missions()->DailyBundle.PointRewardSlotList[0]->TxtCnt), "1,062");
    EXPECT_EQ(TextOf(Missions()->DailyBundle.PointRewardSlotList[4]->TxtCnt), "") << "a box shows no amount";
    const int gold2 = data_->GoldCount;
    Press("UICtrl_MissionPointRewardSlot.OnClickSlot");
    EXPECT_EQ(data_->GoldCount, gold2 + 1062 + 2125);
}

TEST_F(MissionPopupTest, AFullBagRefusesTheBoxTierAndClaimsNothing) {
    CompleteDaily();
    OpenMissions();
    Press("UIListItem_Mission.OnClickClaim");
    CloseEveryReward();
    Seconds(2.0f);
    for (int slot = static_cast<int>(data_->OwnedEquipList.size()) + 1; slot <= 300; ++slot) {
        data_->OwnedEquipList.push_back(std::make_shared<OwnedEquipRecord>(slot, 1101001, 1, false));
    }
    // The full bag: tapping the box tier warns and claims nothing.
    const int gold = data_->GoldCount;
    Press("UICtrl_MissionPointRewardSlot.OnClickSlot#4");
    EXPECT_TRUE(Shown(ui_->PopupAlert));
    EXPECT_EQ(data_->GoldCount, gold);
    EXPECT_EQ(TierStates(MissionPeriodType::Daily), All(MissionState::Complete));
    // Tapping a goods tier claims every tier that fits and leaves the box for later.
    ui_->PopupAlert->gameObject()->SetActive(false);
    Press("UICtrl_MissionPointRewardSlot.OnClickSlot#0");
    EXPECT_EQ(data_->GoldCount, gold + 3000);
    EXPECT_EQ(TierStates(MissionPeriodType::Daily),
              (std::vector<MissionState>{MissionState::Rewarded, MissionState::Rewarded, MissionState::Rewarded, MissionState::Rewarded,
                                         MissionState::Complete}));
}

// Two box tiers claimed at once: the first box's pieces count against the second's room, so only
// what fits is claimed and the bag never overflows.
TEST_F(MissionPopupTest, BoxTiersClaimedTogetherReserveTheBagCumulatively) {
    OpenMissions();
    Press("UIPopup_Mission.OnClickTab#1");
    CompleteWeekly();
    Press("UIPopup_Mission.OnClickTab#1");
    Press("UIListItem_Mission.OnClickClaim");
    CloseEveryReward();
    Seconds(2.0f);
    ASSERT_EQ(TierStates(MissionPeriodType::Weekly), All(MissionState::Complete));
    // Room for two pieces: tier 4's box holds one, tier 5's two.
    for (int slot = static_cast<int>(data_->OwnedEquipList.size()) + 1; slot <= 298; ++slot) {
        data_->OwnedEquipList.push_back(std::make_shared<OwnedEquipRecord>(slot, 1001001, 1, false));
    }
    Press("UICtrl_MissionPointRewardSlot.OnClickSlot");
    EXPECT_EQ(Pieces(), 299);
    EXPECT_EQ(TierStates(MissionPeriodType::Weekly),
              (std::vector<MissionState>{MissionState::Rewarded, MissionState::Rewarded, MissionState::Rewarded, MissionState::Rewarded,
                                         MissionState::Complete}));
}

}  // namespace
}  // namespace lobby_test
