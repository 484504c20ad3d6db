/*
 * Tests the mission book twice: alone on a fake host, and inside the player data manager on a real
 * save file. A request for a period's list checks that period's reset stamp; when a reset is due
 * it rebuilds the records from the table rows, fixes the reward amounts and saves stamp, records
 * and point marks through the host. Progress then moves records from Ing to Complete, a claim
 * moves them to Rewarded, and the points of claimed missions open the tier rewards. The text form
 * is checked exactly, since a restart reads its state back from it.
 */
#include <gtest/gtest.h>

#include "GameDataTestFixture.h"

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "engine/core/Clock.h"
#include "engine/core/DateTime.h"
#include "engine/io/SaveFile.h"
#include "playerdata/GameDataManager.h"
#include "playerdata/PlayerSaveStore.h"
#include "playerdata/MissionBookHost.h"
#include "playerdata/MissionProgressBook.h"
#include "tables/TableMission.h"
#include "tables/TableMissionPointReward.h"

namespace {

using engine::DateTime;

// Reward types of the mission table: 3 Gem, 4 Gold, 6 weapon chips.
constexpr int kGem = 3, kGold = 4, kChip = 6, kPetReward = 7;

Ostra79::TableMission Mission(int index, MissionPeriodType period, MissionType type, int goal, int points,
                              int rewardType, int count) {
    Ostra79::TableMission row;
    row.MISSION_INDEX = index;
    row.MISSION_PERIOD = static_cast<int>(period);
    row.MISSION_TYPE = static_cast<int>(type);
    row.MISSION_CNT = goal;
    row.MISSION_POINT = points;
    row.REWARD_TYPE = rewardType;
    row.REWARD_CNT = count;
    return row;
}

// Builds one tier row. NEED_POINT receives the step number, 1 to 5, and not a point total: step 1
// is the row found for Per20.
Ostra79::TableMissionPointReward PointReward(int index, MissionPeriodType period, int step, int rewardType,
                                             int value) {
    Ostra79::TableMissionPointReward row;
    row.MISSION_PT_REWARD_INDEX = index;
    row.MISSION_PERIOD = static_cast<int>(period);
    row.NEED_POINT = step;
    row.REWARD_TYPE = rewardType;
    row.REWARD_VALUE = value;
    return row;
}

// A host with small tables, a clock the test sets and a save that records what was written.
class FakeHost : public MissionBookHost {
public:
    DateTime now{2026, 12, 25, 13, 5, 9};
    float factor = 1.0f;
    bool equipRoom = true;
    std::vector<Ostra79::TableMission> missions;
    std::vector<Ostra79::TableMissionPointReward> pointRewards;
    std::map<std::string, std::string> saved;
    int saveCount = 0;

    DateTime Now() const override { return now; }
    float GetRewardFactor() const override { return factor; }
    // The pointers lead into the missions vector, so adding a row afterwards can leave them
    // dangling; tests add rows before asking the book for a list.
    std::vector<const Ostra79::TableMission*> GetMissionRows() const override {
        std::vector<const Ostra79::TableMission*> rows;
        for (const auto& row : missions) rows.push_back(&row);
        return rows;
    }
    const Ostra79::TableMissionPointReward* GetMissionPointRewardRow(MissionPeriodType period,
                                                                     MissionPointStep step) const override {
        for (const auto& row : pointRewards)
            if (row.MISSION_PERIOD == static_cast<int>(period) && row.NEED_POINT == static_cast<int>(step)) return &row;
        return nullptr;
    }
    bool HasEquipRoomForPointReward(const Ostra79::TableMissionPointReward&) const override { return equipRoom; }
    void SaveMission(const MissionRecord& record) override {
        saved["mission" + std::to_string(record.MissionIndex)] = MissionRecord::ToText(record);
        ++saveCount;
    }
    void SavePointMarks(bool isDaily, const std::string& text) override {
        saved[isDaily ? "marks1" : "marks2"] = text;
        ++saveCount;
    }
    void SaveResetStamp(MissionPeriodType period, const std::string& stamp) override {
        saved[period == MissionPeriodType::Daily ? "stampDaily" : "stampWeekly"] = stamp;
        ++saveCount;
    }
    const MissionProgressBook* ManagerBook() const override { return nullptr; }
};

class MissionTest : public ::testing::Test {
protected:
    void SetUp() override {
        using P = MissionPeriodType;
        // Daily points add up to 10 + 20 + 15 = 45 and weekly ones to 40 + 60 = 100. KillZombie
        // stands in both lists, so one AddProgress call must move a record in each.
        host.missions = {
            Mission(101, P::Daily, MissionType::Login, 1, 10, kGold, 5),
            Mission(102, P::Daily, MissionType::KillZombie, 300, 20, kGold, 3),
            Mission(103, P::Daily, MissionType::StageClear, 2, 15, kGem, 5),
            Mission(201, P::Weekly, MissionType::KillZombie, 3000, 40, kChip, 50),
            Mission(202, P::Weekly, MissionType::KillBoss, 5, 60, kGold, 1000),
        };
        for (int step = 1; step <= 5; ++step) {
            host.pointRewards.push_back(PointReward(10 + step, P::Daily, step, step == 1 ? 4 : 3, 100 * step + 1));
            host.pointRewards.push_back(PointReward(20 + step, P::Weekly, step, 2, 900 + step));
        }
        book.SetHost(&host);
    }

    // Looks the record up again on each call, because a rebuild replaces the list's contents and
    // an earlier pointer may no longer be valid.
    MissionRecord* Daily(int index) {
        for (auto& m : book.DailyMissions)
            if (m.MissionIndex == index) return &m;
        return nullptr;
    }

    // Declared before the book, which is given a pointer to it: members are destroyed in reverse
    // order, so the host outlives the book.
    FakeHost host;
    MissionProgressBook book;
};

TEST_F(MissionTest, FirstRequestBuildsListsStampsAndMarks) {
    host.factor = 1.5f;
    auto* daily = book.GetMissions(MissionPeriodType::Daily, true);
    ASSERT_NE(daily, nullptr);
    ASSERT_EQ(daily->size(), 3u);
    EXPECT_EQ(book.WeeklyMissions.size(), 0u);  // weekly is built only when asked
    EXPECT_EQ(book.DailyResetStamp, "12/25/2026 13:05:09");
    EXPECT_EQ(host.saved["stampDaily"], "12/25/2026 13:05:09");
    // Gold rewards scaled, halves to even: 5 x 1.5 = 7.5 -> 8, 3 x 1.5 = 4.5 -> 4; gems unscaled.
    EXPECT_EQ((*daily)[0].RewardCount, 8);
    EXPECT_EQ((*daily)[1].RewardCount, 4);
    EXPECT_EQ((*daily)[2].RewardCount, 5);
    EXPECT_EQ(host.saved["mission102"], "102/KillZombie/300/20/Gold/4/Ing/0/");
    // Tier amounts fixed at build time: only the gold tier (type 4) is scaled (101 x 1.5 = 151.5 -> 152).
    EXPECT_EQ(host.saved["marks1"], "152,False/201,False/301,False/401,False/501,False/");
    EXPECT_EQ(book.GetPointRewardAmount(MissionPeriodType::Daily, MissionPointStep::Per20), 152);
    host.factor = 3.0f;
    // The amount comes from the mark made at the build, so a later factor does not reach it: 152
    // stays instead of 303.
    EXPECT_EQ(book.GetPointRewardAmount(MissionPeriodType::Daily, MissionPointStep::Per20), 152);
    EXPECT_EQ(book.GetMissions(MissionPeriodType::None, true), nullptr);
}

TEST_F(MissionTest, RewardTypeOfTheRowBecomesTheGoodsPaid) {
    // Type 7 has no matching goods, so its record carries None. The row is added before the first
    // request, because that request builds the list from the table.
    host.missions.push_back(Mission(104, MissionPeriodType::Daily, MissionType::EquipCraft, 1, 5, kPetReward, 1));
    auto* daily = book.GetMissions(MissionPeriodType::Daily, true);
    ASSERT_EQ(daily->size(), 4u);
    EXPECT_EQ((*daily)[0].RewardGoods, GoodsType::Gold);
    EXPECT_EQ((*daily)[2].RewardGoods, GoodsType::Gem);
    EXPECT_EQ((*daily)[3].RewardGoods, GoodsType::None);
    EXPECT_EQ(book.GetMissions(MissionPeriodType::Weekly, true)->front().RewardGoods, GoodsType::Chip);
}

TEST_F(MissionTest, DailyResetFollowsTheDayOfYear) {
    struct Case {
        DateTime stamp;
        DateTime now;
        bool due;
    };
    const std::vector<Case> cases = {
        {{2026, 12, 25, 13, 5, 9}, {2026, 12, 25, 23, 59, 59}, false},
        {{2026, 12, 25, 23, 59, 59}, {2026, 12, 26, 0, 0, 0}, true},
        {{2026, 12, 31, 12, 0, 0}, {2027, 1, 1, 12, 0, 0}, true},
        // The year is never compared: the same day of year a year later is the same day.
        {{2025, 3, 1, 8, 0, 0}, {2026, 3, 1, 9, 0, 0}, false},
    };
    for (const Case& c : cases) {
        host.now = c.stamp;
        // A new book for each case starts without a stamp, so the first request builds the list
        // and stamps it with c.stamp.
        MissionProgressBook fresh;
        fresh.SetHost(&host);
        EXPECT_TRUE(fresh.IsResetDue(MissionPeriodType::Daily));  // no stamp yet
        fresh.GetMissions(MissionPeriodType::Daily, true);
        // Set by hand as a probe: the state survives only if the second request leaves the list
        // alone.
        fresh.DailyMissions[0].State = MissionState::Rewarded;
        host.now = c.now;
        EXPECT_EQ(fresh.IsResetDue(MissionPeriodType::Daily), c.due);
        fresh.GetMissions(MissionPeriodType::Daily, true);
        // A rebuild drops the old claims; no rebuild keeps them.
        EXPECT_EQ(fresh.DailyMissions[0].State, c.due ? MissionState::Ing : MissionState::Rewarded);
    }
}

// Weeks run Monday to Sunday, but the count starts again on 1 January. 31 December 2026 is a
// Thursday and 1 January 2027 a Friday of the same calendar week, yet the reset is due; the next
// Monday, 4 January, makes it due again after three days.
TEST_F(MissionTest, WeeklyResetOnMondayAndAtTheNewYear) {
    struct Case {
        DateTime stamp;
        DateTime now;
        bool due;
    };
    const std::vector<Case> cases = {
        {{2026, 12, 21, 0, 0, 0}, {2026, 12, 27, 23, 59, 59}, false},  // Monday to Sunday
        {{2026, 12, 27, 23, 59, 59}, {2026, 12, 28, 0, 0, 0}, true},    // Sunday to Monday
        {{2026, 12, 29, 10, 0, 0}, {2026, 12, 31, 10, 0, 0}, false},
        {{2026, 12, 31, 10, 0, 0}, {2027, 1, 1, 10, 0, 0}, true},       // week 1 starts on 1 January
        {{2027, 1, 1, 10, 0, 0}, {2027, 1, 3, 10, 0, 0}, false},        // the short first week
        {{2027, 1, 3, 10, 0, 0}, {2027, 1, 4, 10, 0, 0}, true},
    };
    for (const Case& c : cases) {
        host.now = c.stamp;
        // The book is shared by the cases, so the stamp is emptied to force a rebuild that takes
        // c.stamp as its new stamp.
        book.WeeklyResetStamp.clear();
        book.GetMissions(MissionPeriodType::Weekly, true);
        host.now = c.now;
        EXPECT_EQ(book.IsResetDue(MissionPeriodType::Weekly), c.due)
            << c.stamp.Month() << "/" << c.stamp.Day() << " -> " << c.now.Month() << "/" << c.now.Day();
    }
    // A period without a list is not due, even though a daily or weekly period without a stamp is.
    EXPECT_FALSE(book.IsResetDue(MissionPeriodType::None));
}

TEST_F(MissionTest, DamagedStampMakesTheResetDue) {
    book.GetMissions(MissionPeriodType::Daily, true);
    EXPECT_FALSE(book.IsResetDue(MissionPeriodType::Daily));
    // Text that cannot be read as a date counts like a missing stamp, so a damaged save leads to a
    // fresh list.
    book.DailyResetStamp = "not a date";
    EXPECT_TRUE(book.IsResetDue(MissionPeriodType::Daily));
}

TEST_F(MissionTest, ProgressClampsAtTheGoalAndStopsThere) {
    book.GetMissions(MissionPeriodType::Daily, true);
    book.GetMissions(MissionPeriodType::Weekly, true);
    Daily(102)->Progress = 250;
    // Trace with 500 added: daily 102 goes from 250 to 750 and is cut to its goal 300, weekly 201
    // goes from 0 to 500 of 3000. The result pairs each mission index with the progress it would
    // have.
    const auto preview = book.PreviewProgress(MissionType::KillZombie, 500);
    ASSERT_TRUE(preview);
    EXPECT_EQ(*preview, (std::vector<std::pair<std::int32_t, std::int32_t>>{{102, 300}, {201, 500}}));
    EXPECT_EQ(Daily(102)->Progress, 250);  // the preview changes nothing

    book.AddProgress(MissionType::KillZombie, 500);
    EXPECT_EQ(Daily(102)->Progress, 300);
    EXPECT_EQ(Daily(102)->State, MissionState::Complete);
    EXPECT_EQ(host.saved["mission102"], "102/KillZombie/300/20/Gold/3/Complete/300/");
    EXPECT_EQ(book.WeeklyMissions[0].Progress, 500);
    EXPECT_EQ(book.WeeklyMissions[0].State, MissionState::Ing);

    const int saves = host.saveCount;
    book.AddProgress(MissionType::KillZombie, 500);
    EXPECT_EQ(Daily(102)->Progress, 300);
    EXPECT_EQ(host.saveCount, saves + 1);  // only the weekly mission moved
    EXPECT_EQ(book.WeeklyMissions[0].Progress, 1000);
    EXPECT_FALSE(book.PreviewProgress(MissionType::EquipCraft, 1));
}

TEST_F(MissionTest, ClaimsPayPointsAndTierRewardsOnce) {
    book.GetMissions(MissionPeriodType::Daily, true);
    EXPECT_FALSE(book.ClaimMission(MissionPeriodType::Daily, 101));  // not yet complete
    book.AddProgress(MissionType::Login, 1);
    book.AddProgress(MissionType::KillZombie, 300);
    book.AddProgress(MissionType::StageClear, 2);
    // The false argument asks about the missions themselves; with true, an open tier also answers
    // yes, as seen after the claims.
    EXPECT_TRUE(book.HasClaimableDaily(false));
    for (int index : {101, 102, 103}) EXPECT_TRUE(book.ClaimMission(MissionPeriodType::Daily, index));
    for (int index : {101, 102, 103}) EXPECT_FALSE(book.ClaimMission(MissionPeriodType::Daily, index));
    EXPECT_FALSE(book.ClaimMission(MissionPeriodType::Weekly, 101));
    EXPECT_FALSE(book.ClaimMission(MissionPeriodType::None, 101));
    EXPECT_EQ(host.saved["mission101"], "101/Login/1/10/Gold/5/Rewarded/1/");

    // 10 + 20 + 15 = 45 points of 100: the tiers at 20 and 40 open, the one at 60 does not.
    EXPECT_FLOAT_EQ(book.GetPointRatio(MissionPeriodType::Daily), 0.45f);
    EXPECT_EQ(book.GetPointTotal(MissionPeriodType::Daily), 45);
    EXPECT_EQ(book.CountRewarded(MissionPeriodType::Daily), 3);
    using S = MissionPointStep;
    EXPECT_EQ(book.GetPointRewardState(MissionPeriodType::Daily, S::Per20), MissionState::Complete);
    EXPECT_EQ(book.GetPointRewardState(MissionPeriodType::Daily, S::Per40), MissionState::Complete);
    EXPECT_EQ(book.GetPointRewardState(MissionPeriodType::Daily, S::Per60), MissionState::Ing);
    EXPECT_EQ(book.GetPointRewardState(MissionPeriodType::Daily, S::None), MissionState::Ing);
    EXPECT_TRUE(book.HasClaimableDaily(true));
    EXPECT_FALSE(book.HasClaimableDaily(false));

    host.equipRoom = false;  // an equipment box with no room cannot be claimed
    EXPECT_FALSE(book.ClaimPointReward(MissionPeriodType::Daily, S::Per20));
    host.equipRoom = true;
    EXPECT_TRUE(book.ClaimPointReward(MissionPeriodType::Daily, S::Per20));
    EXPECT_FALSE(book.ClaimPointReward(MissionPeriodType::Daily, S::Per20));
    EXPECT_FALSE(book.ClaimPointReward(MissionPeriodType::Daily, S::Per60));
    EXPECT_EQ(book.GetPointRewardState(MissionPeriodType::Daily, S::Per20), MissionState::Rewarded);
    EXPECT_EQ(host.saved["marks1"], "101,True/201,False/301,False/401,False/501,False/");
    EXPECT_TRUE(book.ClaimPointReward(MissionPeriodType::Daily, S::Per40));
    EXPECT_FALSE(book.HasClaimableDaily(true));
    EXPECT_FALSE(book.HasAnyClaimable());
}

TEST_F(MissionTest, RatioCapsButTotalDoesNot) {
    book.GetMissions(MissionPeriodType::Weekly, true);
    // The states are set directly, and the points below still follow: they are read from the
    // records when asked for, not kept as a running sum.
    for (auto& m : book.WeeklyMissions) m.State = MissionState::Rewarded;
    book.WeeklyMissions[0].MissionPoint = 60;  // 60 + 60 = 120 points
    EXPECT_FLOAT_EQ(book.GetPointRatio(MissionPeriodType::Weekly), 1.0f);
    EXPECT_EQ(book.GetPointTotal(MissionPeriodType::Weekly), 120);
    // Passing 100 does not close the last tier: 120 points still read as Complete.
    EXPECT_EQ(book.GetPointRewardState(MissionPeriodType::Weekly, MissionPointStep::Per100), MissionState::Complete);
    EXPECT_FLOAT_EQ(book.GetPointRatio(MissionPeriodType::Daily), 0.0f);  // empty list
}

TEST_F(MissionTest, CallersReorderTheBooksOwnList) {
    // The pointer leads to the book's own vector and not to a copy, so a caller's sorting changes
    // the book. Lookups therefore have to go by index or type rather than by position.
    auto* daily = book.GetMissions(MissionPeriodType::Daily, true);
    std::reverse(daily->begin(), daily->end());
    EXPECT_EQ(book.DailyMissions.front().MissionIndex, 103);
    EXPECT_EQ(book.FindMission(MissionPeriodType::Daily, MissionType::Login)->MissionIndex, 101);
    EXPECT_EQ(book.FindMission(MissionPeriodType::Weekly, MissionType::Login), nullptr);
}

TEST(MissionTextTest, RecordTextRoundTripsByteForByte) {
    // The pieces are index, type, goal, points, reward type, reward count, state and progress,
    // each closed by a slash. Types, goods and states are written by name, so renaming an enum
    // entry would change the saved form; PosionL has to keep its spelling for that reason.
    const std::vector<std::string> texts = {
        "102/KillZombie/300/20/Gold/4/Ing/0/",
        "7/DailyMissionClear/5/0/PosionL/1/Complete/5/",
        "9/WeaponGradeUp/1/10/None/0/Rewarded/1/",
    };
    for (const std::string& text : texts) EXPECT_EQ(MissionRecord::ToText(MissionRecord::Parse(text)), text);
    // Extra pieces are ignored; the empty text is a default record.
    EXPECT_EQ(MissionRecord::ToText(MissionRecord::Parse("1/Login/1/10/Gold/5/Ing/0/extra/")),
              "1/Login/1/10/Gold/5/Ing/0/");
    EXPECT_EQ(MissionRecord::ToText(MissionRecord::Parse("")), "-1/None/1/0/None/0/None/0/");
}

TEST(MissionTextTest, MarksTextRoundTripsAndReadsAnyCase) {
    const std::string text = "100,False/200,True/300,False/400,False/500,True/";
    MissionPointMarks marks;
    MissionProgressBook::ParsePointMarks(text, marks);
    EXPECT_EQ(MissionProgressBook::PointMarksToText(marks), text);

    MissionPointMarks lower;
    MissionProgressBook::ParsePointMarks("5,true/6,FALSE/", lower);
    ASSERT_EQ(lower.size(), 5u);
    EXPECT_TRUE(lower[0]->IsReceived);
    EXPECT_FALSE(lower[1]->IsReceived);
    EXPECT_FALSE(lower[2]);  // absent entries stay absent and are written as empty pieces
    // Each absent entry writes just its slash: one slash closes the second piece and three more
    // stand for steps 3 to 5, which keeps positions intact on the next read.
    EXPECT_EQ(MissionProgressBook::PointMarksToText(lower), "5,True/6,False////");

    MissionPointMarks none;
    MissionProgressBook::ParsePointMarks("", none);
    EXPECT_EQ(none.size(), 5u);
    // Marks that were never parsed or built hold no entries at all and write nothing, unlike the
    // five absent ones above.
    EXPECT_EQ(MissionProgressBook::PointMarksToText(MissionPointMarks{}), "");
}

TEST(MissionRecordTest, ProgressRatioAndState) {
    MissionRecord record;
    record.GoalCount = 0;
    // A goal of zero gives 0 instead of a division by zero.
    EXPECT_EQ(record.GetProgressRatio(), 0.0f);
    record.GoalCount = 4;
    record.Progress = 6;
    // 6 / 4 = 1.5: the record's ratio is not capped, unlike the book's point ratio.
    EXPECT_EQ(record.GetProgressRatio(), 1.5f);
    record.State = MissionState::Ing;
    // Ing alone is not enough: with 6 of 4 the goal is already passed, so the record is not in
    // progress.
    EXPECT_FALSE(record.IsInProgress());
    record.Progress = 3;
    EXPECT_TRUE(record.IsInProgress());
}

// The book in the player data manager: saved under the manager's keys, read back by the load step.
class MissionBookInManagerTest : public playerdata_test::GameDataTest {
protected:
    void SetUp() override {
        // The base step comes first because it makes the folder; its table file is then replaced
        // by one with mission rows, before a manager is created.
        GameDataTest::SetUp();
        Ostra79::TableSet set = playerdata_test::MakeFixtureTables();
        playerdata_test::Put(set, Mission(101, MissionPeriodType::Daily, MissionType::Login, 1, 30, kGold, 5));
        playerdata_test::Put(set, Mission(102, MissionPeriodType::Daily, MissionType::KillZombie, 300, 20, kGem, 3));
        playerdata_test::Put(set, Mission(103, MissionPeriodType::Daily, MissionType::DailyMissionClear, 2, 10, kGem, 1));
        playerdata_test::Put(set, Mission(201, MissionPeriodType::Weekly, MissionType::KillBoss, 5, 40, kChip, 9));
        for (int step = 1; step <= 5; ++step) {
            playerdata_test::Put(set, PointReward(10 + step, MissionPeriodType::Daily, step, 3, 10 * step));
            playerdata_test::Put(set, PointReward(20 + step, MissionPeriodType::Weekly, step, 3, 100 * step));
        }
        WriteTables(set);
    }
    // The marker default tells a key that was never written from one saved as an empty text.
    std::string Saved(GameDataManager* data, const std::string& key) {
        return data->Save().Load<std::string>(key, std::string("<absent>"));
    }
};

TEST_F(MissionBookInManagerTest, SavedTextsReadBackByteForByte) {
    engine::Clock::SetFixed(DateTime(2026, 12, 25, 13, 5, 9));
    GameDataManager* data = Start();
    ASSERT_TRUE(data->MissionBook);
    MissionProgressBook& book = *data->MissionBook;
    book.GetMissions(MissionPeriodType::Daily, true);
    book.GetMissions(MissionPeriodType::Weekly, true);
    book.AddProgress(MissionType::Login, 1);
    book.AddProgress(MissionType::KillZombie, 120);
    ASSERT_TRUE(book.ClaimMission(MissionPeriodType::Daily, 101));
    // Mission 101 gives 30 points on its claim, enough for Per20 and short of Per40, so the two
    // claims have to run in this order.
    ASSERT_TRUE(book.ClaimPointReward(MissionPeriodType::Daily, MissionPointStep::Per20));

    EXPECT_EQ(Saved(data, data->GetSaveKey(SaveKeyType::MISSION_RECV_DAILY)), "12/25/2026 13:05:09");
    EXPECT_EQ(Saved(data, data->GetMissionKey(101)), "101/Login/1/30/Gold/5/Rewarded/1/");
    EXPECT_EQ(Saved(data, data->GetMissionKey(102)), "102/KillZombie/300/20/Gem/3/Ing/120/");
    EXPECT_EQ(Saved(data, data->GetMissionPointRewardKey(true)), "10,True/20,False/30,False/40,False/50,False/");
    EXPECT_EQ(Saved(data, data->GetMissionPointRewardKey(false)), "100,False/200,False/300,False/400,False/500,False/");

    // Claimed daily missions are the shown progress of a DailyMissionClear mission.
    EXPECT_EQ(book.FindMission(MissionPeriodType::Daily, MissionType::DailyMissionClear)->GetProgress(), 1);

    // Texts are copied out now, because Start clears the scene and removes this manager; data and
    // book must not be used after that.
    std::vector<std::string> dailyTexts;
    for (const MissionRecord& m : book.DailyMissions) dailyTexts.push_back(MissionRecord::ToText(m));
    const std::string marks = MissionProgressBook::PointMarksToText(book.DailyPointMarks);
    const std::string stamp = book.DailyResetStamp;

    GameDataManager* restarted = Start();  // the first manager and its book are gone
    const MissionProgressBook& loaded = *restarted->MissionBook;
    ASSERT_EQ(loaded.DailyMissions.size(), 3u);
    ASSERT_EQ(loaded.WeeklyMissions.size(), 1u);
    for (std::size_t i = 0; i < loaded.DailyMissions.size(); ++i)
        EXPECT_EQ(MissionRecord::ToText(loaded.DailyMissions[i]), dailyTexts[i]);
    EXPECT_EQ(MissionProgressBook::PointMarksToText(loaded.DailyPointMarks), marks);
    EXPECT_EQ(loaded.DailyResetStamp, stamp);
    EXPECT_EQ(restarted->MissionBook->GetPointRewardState(MissionPeriodType::Daily, MissionPointStep::Per20),
              MissionState::Rewarded);
    EXPECT_FALSE(restarted->MissionBook->IsResetDue(MissionPeriodType::Daily));

    // The next day rebuilds the daily list from the table; the claims of the old day are gone.
    engine::Clock::SetFixed(DateTime(2026, 12, 26, 0, 0, 1));
    // The rebuild happens in this request and not by the passing of time; it writes the fresh
    // records over the saved ones, so 101 is Ing with 0 again.
    restarted->MissionBook->GetMissions(MissionPeriodType::Daily, true);
    EXPECT_EQ(Saved(restarted, restarted->GetMissionKey(101)), "101/Login/1/30/Gold/5/Ing/0/");
    EXPECT_FALSE(restarted->MissionBook->IsResetDue(MissionPeriodType::Weekly));  // Saturday, same week
}

// A saved mission value of another type (a damaged save) reads as absent; start-up goes on.
TEST_F(MissionBookInManagerTest, MissionValueOfAnotherTypeReadsAsAbsent) {
    // Create and not Start: the wrong values have to be in the save before the load step runs.
    GameDataManager* data = Create();
    // A number stands where the stamp text belongs, and likewise for mission 101; the marks get a
    // bool. Mission 102 is left well formed to show that one bad value does not take its
    // neighbours with it.
    data->Save().Save(data->GetSaveKey(SaveKeyType::MISSION_RECV_DAILY), 17);
    data->Save().Save(data->GetMissionKey(101), 5);
    data->Save().Save(data->GetMissionKey(102), std::string("102/KillZombie/300/20/Gem/3/Ing/120/"));
    data->Save().Save(data->GetMissionPointRewardKey(true), true);
    ASSERT_NO_THROW(data->LoadAllSavedData());
    EXPECT_TRUE(data->IsInitialized);
    const MissionProgressBook& book = *data->MissionBook;
    EXPECT_TRUE(book.DailyResetStamp.empty());
    EXPECT_TRUE(book.IsResetDue(MissionPeriodType::Daily));
    // 101 is dropped and 103 was never saved, so 102 alone is loaded; the load step does not fill
    // in absent records from the table.
    ASSERT_EQ(book.DailyMissions.size(), 1u);
    EXPECT_EQ(book.DailyMissions[0].MissionIndex, 102);
    EXPECT_EQ(book.DailyMissions[0].Progress, 120);
    EXPECT_TRUE(book.DailyPointMarks.empty());
}

}  // namespace
