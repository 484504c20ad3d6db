// The battle tab: the stage and difficulty follow the unlock rules and reach the main manager, the
// clear-time rewards open by clear or best time and are taken in order, the red dots.
#include "LobbyTestScene.h"
#include "engine/text/TextRasterizer.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/GameTuningConstants.h"
#include "ui/lobby/UICtrl_LobbyRewardSlot.h"
#include "ui/lobby/UIPopup_Notice.h"
#include "ui/shop/UIPopup_Attendance.h"

namespace lobby_test {
namespace {

// Puts the battle tab into a known state and checks what it shows and what it passes on. Most
// tests write player data first and enter the lobby afterwards, so the panel opens on that data.
// Anything changed later, such as a cursor written directly, is brought to the view by
// SetTabActive, RefreshStageInfo or RefreshRedDots. Clicks go either through Press with a
// handler's name or straight to the handler, and a sound count that stays the same shows that a
// click was ignored.
class BattleTabTest : public LobbyTestScene {
protected:
    // A stage record as the end of a run leaves it.
    void Record(int stage, int difficulty, float best, bool cleared) {
        // UpdateStageBestValue is given no stage, so the record's stage and difficulty pass
        // through the main manager. The old values go back at the end, otherwise writing a record
        // would also move the player's selection.
        const int keepStage = main_->CurrStage;
        const int keepDifficulty = main_->CurrDifficulty;
        main_->CurrStage = stage;
        main_->CurrDifficulty = difficulty;
        data_->UpdateStageBestValue(best);
        // A best time may stand without a clear; the reward cases below rely on having the two
        // apart.
        if (cleared) data_->MarkStageCleared(stage, difficulty);
        main_->CurrStage = keepStage;
        main_->CurrDifficulty = keepDifficulty;
    }
    size_t Sounds() const { return GameSoundManager::Instance()->PlayedCount(); }
};

TEST_F(BattleTabTest, StagesStepWithinTheUnlockedOnesAndTheButtonsShowWhereTheyCanGo) {
    // With three stages unlocked, two steps from stage 1 reach the upper end, so one test meets
    // both limits.
    data_->SetUnlockedStage(3);
    EnterLobby();
    EXPECT_EQ(battle_->CursorStage, 1);
    EXPECT_EQ(TextOf(battle_->TxtSelectStage), data_->GetText(40039, {1, data_->GetText(20001)}));
    EXPECT_FALSE(Shown(battle_->GoPrevStageBtn));
    EXPECT_TRUE(Shown(battle_->GoNextStageBtn));
    EXPECT_FALSE(Shown(battle_->GoNextStageBtn_Disable));

    size_t sounds = Sounds();
    // The button is hidden at stage 1, so the handler is called directly: it has to keep the lower
    // limit itself.
    battle_->OnClickPrevStage();
    EXPECT_EQ(battle_->CursorStage, 1);
    EXPECT_EQ(Sounds(), sounds);
    Press("UISubPanel_Battle.OnClickNextStage");
    Press("UISubPanel_Battle.OnClickNextStage");
    EXPECT_EQ(battle_->CursorStage, 3);
    EXPECT_EQ(main_->CurrStage, 3);
    EXPECT_TRUE(Shown(battle_->GoPrevStageBtn));
    EXPECT_FALSE(Shown(battle_->GoNextStageBtn));
    // Stage 3 is the last unlocked stage but not the last one there is, so the disabled button
    // takes the place of the next button.
    EXPECT_TRUE(Shown(battle_->GoNextStageBtn_Disable));
    sounds = Sounds();
    battle_->OnClickNextStage();
    EXPECT_EQ(battle_->CursorStage, 3);
    EXPECT_EQ(Sounds(), sounds);
    Press("UISubPanel_Battle.OnClickPrevStage");
    EXPECT_EQ(main_->CurrStage, 2);
    EXPECT_EQ(MissedPresses(), 0);

    // At the last stage neither next button shows.
    const int last = data_->GetStageCount();
    data_->SetUnlockedStage(last);
    battle_->CursorStage = last;
    // The cursor was written without a click, so the tab is activated again to draw its buttons
    // from the new value.
    battle_->SetTabActive(true);
    EXPECT_FALSE(Shown(battle_->GoNextStageBtn));
    EXPECT_FALSE(Shown(battle_->GoNextStageBtn_Disable));
}

TEST_F(BattleTabTest, EveryStageTitleStaysOneLineInEveryLanguage) {
    std::string error;
    // Counting lines needs real glyph sizes. Where the rasterizer cannot start, the test is
    // skipped with the reason instead of failing.
    if (!engine::TextRasterizer::Main().Init(&error)) GTEST_SKIP() << error;
    const int last = static_cast<int>(data_->TableStage.Count());
    data_->SetUnlockedStage(last);
    EnterLobby();
    // Languages are walked by number from 0 up to and including HI; one numbered after HI would
    // not be covered.
    for (int language = 0; language <= static_cast<int>(LanguageType::HI); ++language) {
        data_->SetLanguage(language);
        for (int stage = 1; stage <= last; ++stage) {
            SCOPED_TRACE(std::to_string(language) + " stage " + std::to_string(stage));
            battle_->CursorStage = stage;
            battle_->RefreshStageInfo();
            EXPECT_EQ(battle_->TxtSelectStage->Layout().size(), 1u) << TextOf(battle_->TxtSelectStage);
            // The lower limit on the size keeps a title from passing the one-line check merely by
            // shrinking until it is unreadable.
            EXPECT_GE(battle_->TxtSelectStage->fontSize(), UISubPanel_Battle::StageTitleMinFontSize);
        }
    }
}

// Each clear-reward card says what earns it; the first-clear card once showed its reward unlabelled.
TEST_F(BattleTabTest, EveryClearRewardCardSaysWhatEarnsIt) {
    EnterLobby();
    for (UICtrl_LobbyRewardSlot* slot : {battle_->RewardSlot_4m, battle_->RewardSlot_7m, battle_->RewardSlot_Clear}) {
        std::string label;
        for (engine::Text* text : slot->gameObject()->GetComponentsInChildren<engine::Text>(false)) {
            const auto* rect = text->rectTransform();
            // Only texts anchored higher than 60 count as the label, so an amount written lower on
            // the card cannot satisfy the check.
            if (rect != nullptr && rect->anchoredPosition().y > 60.0f) label += text->text();
        }
        EXPECT_FALSE(label.empty()) << slot->gameObject()->name();
    }
}

TEST_F(BattleTabTest, DifficultyChangesOnlyToTheOtherOneAndTintsTheTitle) {
    EnterLobby();
    EXPECT_TRUE(Shown(battle_->GoDifficultyCursorNormal));
    EXPECT_FALSE(Shown(battle_->GoDifficultyCursorHard));
    size_t sounds = Sounds();
    // Normal is already chosen, so the click must do nothing, not even play a sound.
    battle_->OnClickNormalDifficulty();
    EXPECT_EQ(Sounds(), sounds);
    Press("UISubPanel_Battle.OnClickHardDifficulty");
    // Difficulty is 1 for normal and 2 for hard, the same numbers that the stage records are filed
    // under.
    EXPECT_EQ(main_->CurrDifficulty, 2);
    EXPECT_TRUE(Shown(battle_->GoDifficultyCursorHard));
    EXPECT_FALSE(Shown(battle_->GoDifficultyCursorNormal));
    EXPECT_EQ(battle_->TxtSelectStage->color(), GameTuningConstants::HardStageTextColor);
    // The reward slots must follow the change too, since each difficulty has its own record.
    EXPECT_EQ(battle_->RewardSlot_4m->Difficulty, 2);
    sounds = Sounds();
    battle_->OnClickHardDifficulty();
    EXPECT_EQ(Sounds(), sounds);
    Press("UISubPanel_Battle.OnClickNormalDifficulty");
    EXPECT_EQ(battle_->TxtSelectStage->color(), engine::Colors::White);
}

TEST_F(BattleTabTest, ClearTimeRewardsOpenByBestTimeOnStageOneEarlierAndByAnyClear) {
    data_->SetUnlockedStage(3);
    EnterLobby();
    // The rows sit on a limit or one second below it. Stage 1 opens its first reward at 60 s and
    // its second at 180 s, while stage 2 needs 240 s and 420 s. In the last row 10 s is far too
    // short, so only the clear can have opened all three.
    const struct {
        int Stage;
        float Best;
        bool Cleared;
        bool Open4m, Open7m, OpenClear;
    } cases[] = {{1, 59.0f, false, false, false, false}, {1, 60.0f, false, true, false, false},  {1, 180.0f, false, true, true, false},
                 {2, 239.0f, false, false, false, false}, {2, 240.0f, false, true, false, false}, {2, 420.0f, false, true, true, false},
                 {3, 10.0f, true, true, true, true}};
    for (const auto& c : cases) {
        // Within a stage the times rise from row to row, so a record that keeps its highest value
        // still holds the time of the current row.
        Record(c.Stage, 1, c.Best, c.Cleared);
        battle_->CursorStage = c.Stage;
        battle_->SetTabActive(true);
        EXPECT_EQ(battle_->RewardSlot_4m->IsReceivable(), c.Open4m) << c.Stage << " " << c.Best;
        EXPECT_EQ(battle_->RewardSlot_7m->IsReceivable(), c.Open7m) << c.Stage << " " << c.Best;
        EXPECT_EQ(battle_->RewardSlot_Clear->IsReceivable(), c.OpenClear) << c.Stage << " " << c.Best;
        EXPECT_EQ(Shown(battle_->RewardSlot_4m->GoReceiveBtn), c.Open4m);
        EXPECT_FALSE(Shown(battle_->RewardSlot_4m->GoComplete));
    }
    battle_->CursorStage = 1;
    battle_->SetTabActive(true);
    // On stage 1 this slot reads one minute, matching the 60 s limit, whatever its member name
    // says. The second slot on stage 2 reads 7, which is 420 s.
    EXPECT_EQ(TextOf(battle_->RewardSlot_4m->TxtMinute), data_->GetText(5062, {data_->GetText(40040, {1})}));
    // The clear reward depends on no time, so its minute text stays empty.
    EXPECT_EQ(TextOf(battle_->RewardSlot_Clear->TxtMinute), "");
    battle_->CursorStage = 2;
    battle_->SetTabActive(true);
    EXPECT_EQ(TextOf(battle_->RewardSlot_7m->TxtMinute), data_->GetText(5062, {data_->GetText(40040, {7})}));
}

TEST_F(BattleTabTest, ReceivingTakesTheOpenRewardsInOrderOneFrameApartThenOneToast) {
    // 200 s is past both limits of stage 1 and the stage is cleared, so all three rewards are open
    // at once.
    Record(1, 1, 200.0f, true);
    EnterLobby();
    const int gold = data_->GoldCount;
    const int chips = data_->ChipCount;
    const int gems = data_->GemCount;
    Press("UISubPanel_Battle.OnClickReceiveClearReward");
    // The first reward is paid within the press itself. The chips follow one frame later, the gems
    // after two and the toast after three, which is why the frames are stepped singly.
    EXPECT_EQ(data_->GoldCount, gold + 200);
    EXPECT_EQ(data_->ChipCount, chips);
    EXPECT_TRUE(data_->GetStageRecordFlag1(1, 1));
    EXPECT_FALSE(data_->GetStageRecordFlag2(1, 1));
    EXPECT_TRUE(Shown(battle_->RewardSlot_4m->GoComplete));
    EXPECT_FALSE(Shown(battle_->RewardSlot_4m->GoReceiveBtn));
    Frames(1);
    EXPECT_EQ(data_->ChipCount, chips + 10);
    EXPECT_EQ(data_->GemCount, gems);
    // The toast must wait for the last reward, so it may not be there yet while the gems are still
    // due.
    EXPECT_NE(ui_->LastToast(), data_->GetText(1112));
    Frames(1);
    EXPECT_EQ(data_->GemCount, gems + 30);
    EXPECT_TRUE(data_->GetStageRecordFlag3(1, 1));
    Frames(1);
    EXPECT_EQ(ui_->LastToast(), data_->GetText(1112));
    // The check mark fills gradually; after 0.6 s it must be full.
    Seconds(0.6f);
    EXPECT_FLOAT_EQ(battle_->RewardSlot_Clear->ImgRecvCheck->fillAmount(), 1.0f);

    // Nothing left: no sound, no second toast.
    const size_t sounds = Sounds();
    battle_->OnClickReceiveClearReward();
    EXPECT_EQ(Sounds(), sounds);
}

TEST_F(BattleTabTest, StageButtonRedDotsUseTheFlagsOfTheNeighbouringStages) {
    data_->SetUnlockedStage(3);
    // Stage 2 cleared without 240 s of best time: only its first-clear reward lights the next dot.
    Record(2, 1, 100.0f, true);
    EnterLobby();
    EXPECT_TRUE(Shown(battle_->GoNextStageRedDot));
    // Flag 3 marks the first-clear reward as taken. The dot goes out although flags 1 and 2 are
    // unset, so the next button ignores the time rewards.
    data_->SetStageRecordFlag3(2, 1);
    battle_->RefreshRedDots();
    EXPECT_FALSE(Shown(battle_->GoNextStageRedDot));
    battle_->CursorStage = 2;
    battle_->SetTabActive(true);
    // The clear has opened this reward as well, yet it did not light the dot seen from stage 1.
    // The previous button's dot below does count it.
    EXPECT_TRUE(battle_->RewardSlot_4m->IsReceivable());
    // From stage 3, stage 2 behind is cleared with two flags still unset.
    battle_->CursorStage = 3;
    battle_->SetTabActive(true);
    EXPECT_TRUE(Shown(battle_->GoPrevStageRedDot));
    data_->SetStageRecordFlag1(2, 1);
    data_->SetStageRecordFlag2(2, 1);
    battle_->RefreshRedDots();
    EXPECT_FALSE(Shown(battle_->GoPrevStageRedDot));
    EXPECT_FALSE(Shown(battle_->GoNextStageRedDot));
    // The mail button and its dot never show.
    EXPECT_FALSE(Shown(battle_->GoMailBtn));
    EXPECT_FALSE(Shown(battle_->GoMailRedDot));
    EXPECT_TRUE(Shown(battle_->GoAttendanceRedDot));
}

TEST_F(BattleTabTest, ThePopupButtonsOpenTheirPopupsAndLeavingTheTabClosesThem) {
    EnterLobby();
    Press("UISubPanel_Battle.OnClickNotice");
    EXPECT_TRUE(Shown(lobby_->PopupNotice));
    EXPECT_EQ(TextOf(lobby_->PopupNotice->TxtMsg), data_->GetText(5065));
    lobby_->ChangeLobbyState(LobbyStateType::Weapon);
    EXPECT_FALSE(Shown(lobby_->PopupNotice));
    lobby_->ChangeLobbyState(LobbyStateType::Battle);
    Press("UISubPanel_Battle.OnClickNotice");
    ui_->ChangeUIState(UIStateType::InGame, false, nullptr);
    // activeSelf reads the popup's own switch. A hidden parent leaves that switch alone, so this
    // proves that the popup itself was closed and not just covered by the lobby going away.
    EXPECT_FALSE(lobby_->PopupNotice->gameObject()->activeSelf());
    EXPECT_EQ(MissedPresses(), 0);
}

TEST_F(BattleTabTest, TheStartButtonStartsTheChosenStage) {
    data_->SetUnlockedStage(2);
    EnterLobby();
    Press("UISubPanel_Battle.OnClickNextStage");
    Press("GameUIManager.OnClickGameStart");
    EXPECT_EQ(ui_->UIState, UIStateType::InGame);
    // The stage picked in the lobby must survive the change to the game.
    EXPECT_EQ(main_->CurrStage, 2);
    EXPECT_EQ(MissedPresses(), 0);
}

}  // namespace
}  // namespace lobby_test
