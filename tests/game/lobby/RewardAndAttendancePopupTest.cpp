// The reward popup's reveal and close, the attendance board over a week and its wrap, and the mail
// box, driven through their buttons on the real data with the clock set by the test.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "MissionPopupsTestScene.h"
#include "engine/core/Scene.h"
#include "engine/ui/Image.h"
#include "tables/TableStage.h"
#include "ui/lobby/LoopScrollMailItem.h"
#include "ui/lobby/UICtrl_AttendanceSlot.h"
#include "ui/lobby/UIListItem_Mail.h"
#include "ui/lobby/UIPopup_Alert.h"
#include "ui/shop/UIPopup_Mail.h"

namespace lobby_test {
namespace {

// Checks when rewards reach the player data and how the popups that show them open, reveal and
// close. The reward tests open the popup directly or by a mission claim and step frames to catch
// it before and after its reveal. The attendance tests move the clock and the count of access
// days, then compare the board's slots with what a receipt grants. The mail test works on the
// list's cells directly, since nothing supplies mails.
class RewardPopupTest : public MissionPopupsTestScene {
protected:
    void SetUp() override {
        MissionPopupsTestScene::SetUp();
        EnterLobby();
    }
};

TEST_F(RewardPopupTest, CloseButtonAndCountComeWithTheRevealAndTheBackKeyWaitsForThem) {
    int closed = 0;
    ui_->ShowRewardComplete(GoodsType::Gem, 0, [&closed] { ++closed; });
    ASSERT_TRUE(Shown(Reward()));
    EXPECT_FALSE(Reward()->CanClose()) << "before the reveal the back key may not close it";
    // Called directly, not through a button, to show that a close before the reveal is ignored:
    // the popup stays and the callback does not run.
    Reward()->OnClickClose();
    EXPECT_TRUE(Shown(Reward()));
    EXPECT_EQ(closed, 0);
    Frames(5);
    EXPECT_TRUE(Reward()->CanClose()) << "the close button comes three short waits after opening";
    EXPECT_FALSE(Shown(Reward()->TxtCount)) << "the count waits for the icon to grow";
    Seconds(0.5f);
    EXPECT_EQ(TextOf(Reward()->TxtCount), "0");
    EXPECT_FALSE(Shown(Reward()->ImgGrade));
    Press("UIPopup_RewardComplete.OnClickClose");
    EXPECT_FALSE(Shown(Reward()));
    EXPECT_EQ(closed, 1);

    // A negative amount is shown as it is, and this form is given no callback to run at the close.
    ui_->ShowRewardComplete(GoodsType::Gold, -5, nullptr);
    EXPECT_EQ(RewardShown(), "-5");
    Press("UIPopup_RewardComplete.OnClickClose");
    EXPECT_FALSE(Shown(Reward())) << "a missing callback is allowed";
}

TEST_F(RewardPopupTest, TheCallbackRunsAfterHidingSoItMayOpenTheNextReward) {
    std::vector<bool> visibleInCallback;
    // The popup is a single shared object, so hiding must come before the callback. The other way
    // round, the hide would also take away the chip reward opened here, and the 7 below would
    // never be seen.
    ui_->ShowRewardComplete(GoodsType::Gold, 100, [&] {
        visibleInCallback.push_back(Reward()->gameObject()->activeSelf());
        ui_->ShowRewardComplete(GoodsType::Chip, 7, nullptr);
    });
    EXPECT_EQ(RewardShown(), "100");
    Press("UIPopup_RewardComplete.OnClickClose");
    EXPECT_EQ(visibleInCallback, std::vector<bool>{false});
    EXPECT_EQ(RewardShown(), "7");
}

TEST_F(RewardPopupTest, TheEquipmentFormShowsNoCountAndRevealsTheGradeFrame) {
    ui_->ShowRewardComplete(1101001, GradeType::A, nullptr);
    Frames(2);
    // The grade frame belongs to the reveal, so it is still hidden two frames after opening and
    // appears within the half second that follows.
    EXPECT_FALSE(Shown(Reward()->ImgGrade));
    Seconds(0.5f);
    EXPECT_TRUE(Shown(Reward()->ImgGrade));
    EXPECT_EQ(TextOf(Reward()->TxtCount), "");
}

// The mission rewards are in the saved player data at the claim: leaving the lobby with the first
// reward popup still open, and starting again from the save, finds all of them.
TEST_F(RewardPopupTest, ClosingTheChainEarlyLosesNothing) {
    CompleteDaily();
    OpenMissions();
    // Read after the progress is added and before the claim, so the differences below are the
    // mission rewards alone.
    const int gold = data_->GoldCount, gem = data_->GemCount, chip = data_->ChipCount;
    Press("UIListItem_Mission.OnClickClaim");
    ASSERT_TRUE(Shown(Reward()));
    ui_->ChangeUIState(UIStateType::Title, false, nullptr);
    Frames(3);
    EXPECT_FALSE(Shown(Reward()));
    // Loading replaces the balances in memory with the saved ones. Without it the checks below
    // would pass even if the claim had never been saved.
    data_->LoadAllSavedData();
    EXPECT_EQ(data_->GoldCount, gold + 2900);
    EXPECT_EQ(data_->GemCount, gem + 30);
    EXPECT_EQ(data_->ChipCount, chip + 15);
    // One press of the claim button took all eight daily missions, not just the one whose reward
    // was on show.
    EXPECT_EQ(data_->MissionBook->CountRewarded(MissionPeriodType::Daily), 8);
}

// Starts on 10 March with the clock set before the lobby is entered. The helpers read the board's
// state from its slots, so the board has to be opened again after a change of clock or day count
// before they are used.
class AttendancePopupTest : public MissionPopupsTestScene {
protected:
    void SetUp() override {
        MissionPopupsTestScene::SetUp();
        SetNow(2026, 3, 10);
        EnterLobby();
    }
    std::vector<bool> Done() const {
        std::vector<bool> done;
        for (UICtrl_AttendanceSlot* slot : Attendance()->SlotArr) done.push_back(slot->IsDone);
        return done;
    }
    // Index of the first slot marked as today's, from 0, or -1 when no slot is.
    int Today() const {
        for (int i = 0; i < 7; ++i)
            if (Attendance()->SlotArr[static_cast<std::size_t>(i)]->IsToday()) return i;
        return -1;
    }
    // Slot 0 speaks for the whole board, which shows one week at a time.
    int Week() const { return Attendance()->SlotArr[0]->Row->WEEK; }
    int Pieces() const { return static_cast<int>(data_->OwnedEquipList.size()); }
    // Today's receipt through the receive button; what it granted in gold, gems, chips and pieces
    // before anything that shows it could be closed.
    std::vector<int> Receive() {
        // Differences are returned, so the starting balances do not matter. The second reading
        // comes straight after the press, which proves that the grant does not wait for a reward
        // popup to close. The two seconds then let the popups open so that they can be closed.
        const std::vector<int> before{data_->GoldCount, data_->GemCount, data_->ChipCount, Pieces()};
        Press("UIPopup_Attendance.OnClickReceive");
        const std::vector<int> after{data_->GoldCount, data_->GemCount, data_->ChipCount, Pieces()};
        Seconds(2.0f);
        CloseEveryReward();
        return {after[0] - before[0], after[1] - before[1], after[2] - before[2], after[3] - before[3]};
    }
};

TEST_F(AttendancePopupTest, AWeekOfReceiptsThenTheNextWeekAndTheFourthRepeating) {
    OpenAttendance();
    EXPECT_EQ(Week(), 1);
    EXPECT_EQ(Today(), 0);
    EXPECT_EQ(Done(), std::vector<bool>(7, false));
    EXPECT_FALSE(Shown(Attendance()->GoReceiveBtnDim));
    EXPECT_TRUE(Shown(battle_->GoAttendanceRedDot));
    EXPECT_EQ(TextOf(Attendance()->SlotArr[0]->TxtDay), "Day 1");
    EXPECT_EQ(TextOf(Attendance()->SlotArr[0]->TxtCnt), "1,000");
    EXPECT_EQ(TextOf(Attendance()->SlotArr[4]->TxtCnt), "") << "a box shows no amount";

    // Day 1: gold, then the board closes; the same day it offers nothing more.
    EXPECT_EQ(Receive(), (std::vector<int>{1000, 0, 0, 0}));
    EXPECT_FALSE(Shown(Attendance()));
    EXPECT_FALSE(Shown(battle_->GoAttendanceRedDot));
    EXPECT_EQ(data_->AccessDaySum, 1);
    OpenAttendance();
    EXPECT_TRUE(Shown(Attendance()->GoReceiveBtnDim));
    EXPECT_EQ(Today(), 0);
    EXPECT_TRUE(Done()[0]);
    // The slot is clicked directly, past the dimmed receive button, so the refusal has to come
    // from the receipt itself.
    Attendance()->SlotArr[0]->OnClickSlot();
    Frames(2);
    EXPECT_EQ(data_->AccessDaySum, 1) << "a received day is not received again";
    Press("UIPopup_Attendance.OnClickClose");

    // Days 2 to 7, missing a calendar day between two of them: missed days do not move the board.
    const std::vector<std::vector<int>> week1{{0, 0, 10, 0}, {0, 30, 0, 0}, {2000, 0, 0, 0}, {0, 0, 0, 1}, {0, 0, 25, 0}, {0, 0, 0, 1}};
    // The 13th and 14th are left out. Entry i goes with day i + 2 of the board, so the 15th, at i
    // = 2, is still day 4 and gives 2,000 gold.
    const int days[] = {11, 12, 15, 16, 17, 18};
    for (int i = 0; i < 6; ++i) {
        SetNow(2026, 3, days[i]);
        OpenAttendance();
        EXPECT_EQ(Today(), i + 1) << "day " << days[i];
        std::vector<int> got = Receive();
        // A box may hold more than one piece, so its count is checked as at least one and then set
        // to 1 for the comparison with the table.
        if (week1[static_cast<std::size_t>(i)][3] > 0) {
            EXPECT_GE(got[3], 1) << "an equipment box is in the bag at the receipt";
            got[3] = 1;
        }
        EXPECT_EQ(got, week1[static_cast<std::size_t>(i)]) << "day " << days[i];
    }
    EXPECT_EQ(data_->AccessDaySum, 7);
    // D = 7 and received today: still week 1, slot 6 today's, every slot received.
    OpenAttendance();
    EXPECT_EQ(Week(), 1);
    EXPECT_EQ(Today(), 6);
    EXPECT_EQ(Done(), std::vector<bool>(7, true));
    Press("UIPopup_Attendance.OnClickClose");
    // The next day: week 2, slot 0.
    SetNow(2026, 3, 19);
    OpenAttendance();
    EXPECT_EQ(Week(), 2);
    EXPECT_EQ(Today(), 0);
    EXPECT_EQ(Done(), std::vector<bool>(7, false));
    // Closed without receiving, so the 19th still has its receipt to give in the next case.
    Press("UIPopup_Attendance.OnClickClose");

    // D = 30 on a new day: week 5 clamped to 4, slot 2; past week 4 its days come round again.
    data_->SetAccessDaySum(30);
    OpenAttendance();
    EXPECT_EQ(Week(), 4);
    EXPECT_EQ(Today(), 2);
    EXPECT_EQ(Done(), (std::vector<bool>{true, true, false, false, false, false, false}));
    EXPECT_EQ(Receive(), (std::vector<int>{0, 75, 0, 0}));
    // The receipt of the 19th is used up, so a new day is needed. 35 days are five full weeks: the
    // remainder 0 gives slot 0, and week 6 is held at 4.
    SetNow(2026, 3, 20);
    data_->SetAccessDaySum(35);
    OpenAttendance();
    EXPECT_EQ(Week(), 4);
    EXPECT_EQ(Today(), 0);
    EXPECT_EQ(Receive(), (std::vector<int>{2500, 0, 0, 0}));
    EXPECT_EQ(MissedPresses(), 0);
}

TEST_F(AttendancePopupTest, ReceivingTwiceTheSameDayGivesTheAlert) {
    OpenAttendance();
    UICtrl_AttendanceSlot* today = Attendance()->SlotArr[0];
    // Two taps before the board refreshes: the second receipt finds the day received.
    main_->StartRoutine(UIPopup_Attendance::AttendanceReceiveRoutine(today->Row));
    // One frame lets the first receipt go through. The gold read next already includes it, so any
    // further change would come from the second receipt.
    Frames(1);
    const int gold = data_->GoldCount;
    main_->StartRoutine(UIPopup_Attendance::AttendanceReceiveRoutine(today->Row));
    Frames(2);
    EXPECT_EQ(data_->GoldCount, gold);
    EXPECT_EQ(data_->AccessDaySum, 1);
    ASSERT_TRUE(Shown(ui_->PopupAlert));
    EXPECT_EQ(TextOf(ui_->PopupAlert->TxtDesc), data_->GetText(UIPopup_Attendance::AlreadyReceivedTextIndex));
}

TEST_F(AttendancePopupTest, AFullBagRefusesAnEquipmentBoxDayAndTheDayIsNotCounted) {
    data_->SetAccessDaySum(4);  // today is day 5, an equipment box
    // Fills the bag up to 300 records, numbering the new ones on from those already there.
    for (int slot = static_cast<int>(data_->OwnedEquipList.size()) + 1; slot <= 300; ++slot) {
        data_->OwnedEquipList.push_back(std::make_shared<OwnedEquipRecord>(slot, 1101001, 1, false));
    }
    OpenAttendance();
    ASSERT_EQ(Today(), 4);
    Press("UIPopup_Attendance.OnClickReceive");
    Frames(2);
    EXPECT_TRUE(Shown(ui_->PopupAlert));
    EXPECT_EQ(data_->AccessDaySum, 4);
    // The refused day stays open: neither the count nor the mark for today has moved, so the box
    // is not lost.
    EXPECT_FALSE(data_->IsAttendanceReceivedOn(engine::Clock::LocalNow()));
}

TEST_F(AttendancePopupTest, GoldIsScaledByTheProgressMultiplierWithHalvesToEvenAndTheSlotAgrees) {
    struct Case {
        float Factor;
        // The gold the receipt must grant; Text is the same amount as the slot writes it.
        int Shown;
        const char* Text;
    };
    // Day 1 is worth 1,000 gold, and both factors are exact in binary, so the products are true
    // halves: 1062.5 goes down to the even 1062 and 1187.5 up to the even 1188. Rounding halves up
    // would give 1063 in the first case.
    const Case cases[] = {{17.0f / 16.0f, 1062, "1,062"}, {19.0f / 16.0f, 1188, "1,188"}};
    // Stage 1 is made the cleared stage, so that its row supplies the multiplier that the loop
    // changes.
    main_->CurrStage = 1;
    data_->UpdateStageBestValue(300.0f);
    data_->MarkStageCleared(1, 1);
    data_->SetUnlockedStage(2);
    int day = 10;
    for (const Case& c : cases) {
        const_cast<Ostra79::TableStage*>(data_->TableStage.Find(1))->GOLD_VAR = c.Factor;
        // Back to day 1 for each factor, on a new date because the receipt of the date before is
        // used up.
        data_->SetAccessDaySum(0);
        SetNow(2026, 3, day++);
        OpenAttendance();
        EXPECT_EQ(TextOf(Attendance()->SlotArr[0]->TxtCnt), c.Text);
        EXPECT_EQ(Receive()[0], c.Shown);
    }
}

class MailPopupTest : public MissionPopupsTestScene {};

TEST_F(MailPopupTest, OpensEmptyAndReusesReturnedCells) {
    EnterLobby();
    EXPECT_FALSE(Shown(battle_->GoMailBtn)) << "no source of mails: the battle tab hides its button";
    // Activated directly, since the button that would open it is hidden.
    lobby_->PopupMail->gameObject()->SetActive(true);
    Frames(2);
    LoopScrollMailItem* list = lobby_->PopupMail->ScrollMail;
    EXPECT_TRUE(Shown(list->GoEmpty));
    EXPECT_TRUE(list->MailItems.empty());
    EXPECT_EQ(list->LoopScrRect->totalCount, 0);
    EXPECT_EQ(TextOf(list->GoEmpty->GetComponent<engine::Text>()), "No mail yet.");

    // The index given to GetObject does not bind the cell: ProvideData sets both the list index
    // and the name, here 3 for a cell asked for as 0.
    engine::GameObject* first = list->GetObject(0);
    ASSERT_NE(first, nullptr);
    list->ProvideData(first->transform(), 3);
    EXPECT_EQ(first->GetComponent<UIListItem_Mail>()->ListIndex, 3);
    EXPECT_EQ(first->name(), "MailItem_3");
    list->ReturnObject(first->transform());
    EXPECT_FALSE(first->activeSelf());
    EXPECT_EQ(list->GetObject(1), first) << "a returned cell is used again before a new one is made";
    EXPECT_EQ(list->CellsMade, 1);

    // Lit by hand so that there is something for the close to hide. activeSelf reads the dot's own
    // flag, so a hidden parent cannot make the check pass.
    battle_->GoMailRedDot->SetActive(true);
    Press("UIPopup_Mail.OnClickClose");
    EXPECT_FALSE(Shown(lobby_->PopupMail));
    EXPECT_FALSE(battle_->GoMailRedDot->activeSelf()) << "closing the mail box hides its red dot";
}

}  // namespace
}  // namespace lobby_test
