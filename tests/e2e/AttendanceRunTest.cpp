// The real executable: a new player opens the attendance board from the battle tab and receives the
// first day's reward; a restart on the same save finds the day counted and the reward kept, and a
// second receipt on the same day hands out nothing.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "e2e/E2eSandbox.h"
#include "e2e/SavedPlayerData.h"
#include "engine/core/Clock.h"
#include "playerdata/GameDataManager.h"
#include "tables/TableAttendance.h"
#include "tables/TableEnums.h"

namespace {

// The board, its receive button and the reward popup it leaves.
const char* kReceive =
    "2.0 press UISubPanel_Battle.OnClickAttendance\n"
    "3.0 press UIPopup_Attendance.OnClickReceive\n"
    "4.0 press UIPopup_RewardComplete.OnClickClose\n";
// The board again, its receive button and today's slot itself.
const char* kReceiveAgain =
    "2.0 press UISubPanel_Battle.OnClickAttendance\n"
    "3.0 press UIPopup_Attendance.OnClickReceive\n"
    "4.0 press UICtrl_AttendanceSlot.OnClickSlot#0\n";

struct SavedAttendance {
    int days = -1;
    int lastDay = -2;
    int gold = -1;
};

SavedAttendance ReadSaved(const E2eSandbox& box) {
    SavedAttendance saved;
    SavedPlayerData::With(box.Path("data"), [&saved](GameDataManager& data) {
        saved = {data.AccessDaySum, data.LastRecvAttendanceDate, data.GoldCount};
    });
    return saved;
}

TEST(AttendanceRun, TodaysRewardIsReceivedOnceAndKeptAfterARestart) {
    // The game reads the local calendar day; a run that crosses midnight proves nothing.
    const int today = engine::Clock::LocalNow().DayOfYear();
    E2eSandbox box("attendance");
    std::string err;
    const nlohmann::json first = box.RunScript("", 16, &err);
    ASSERT_TRUE(first.is_object()) << err;
    ASSERT_EQ(first["ui"], "Lobby") << first.dump();
    int rewardGold = 0;
    SavedPlayerData::With(box.Path("data"), [&rewardGold](GameDataManager& data) {
        const Ostra79::TableAttendance* day1 = data.GetAttendanceRow(1);
        ASSERT_NE(day1, nullptr) << "the game's attendance table is missing";
        ASSERT_EQ(day1->REWARD_TYPE, static_cast<int>(RewardType::Gold)) << "the data set's first day pays gold";
        rewardGold = day1->REWARD_VALUE;
        EXPECT_EQ(data.AccessDaySum, 0);
        EXPECT_EQ(data.LastRecvAttendanceDate, -1);
    });
    if (HasFatalFailure()) return;

    const nlohmann::json received = box.RunScript(kReceive, 48, &err);
    ASSERT_TRUE(received.is_object()) << err;
    EXPECT_EQ(received["missedPresses"], 0) << received.dump() << "\n" << err;
    EXPECT_EQ(received["gold"].get<int>(), first["gold"].get<int>() + rewardGold) << first.dump() << " " << received.dump();
    EXPECT_EQ(err.find("[error]"), std::string::npos) << err;

    // After a restart: the board opens, its receive button and today's slot are pressed, and
    // nothing more is paid nor saved.
    const nlohmann::json kept = SavedPlayerData::WithoutLoginMissions(SavedPlayerData::Values(box.Path("data")));
    const nlohmann::json again = box.RunScript(kReceiveAgain, 48, &err);
    ASSERT_TRUE(again.is_object()) << err;
    EXPECT_EQ(again["ui"], "Lobby");
    EXPECT_EQ(again["missedPresses"], 0) << again.dump() << "\n" << err;
    EXPECT_EQ(again["gold"], received["gold"]) << again.dump();
    EXPECT_EQ(SavedPlayerData::WithoutLoginMissions(SavedPlayerData::Values(box.Path("data"))), kept);
    const SavedAttendance saved = ReadSaved(box);
    if (engine::Clock::LocalNow().DayOfYear() != today) GTEST_SKIP() << "the calendar day changed during the runs";
    EXPECT_EQ(saved.days, 1);
    EXPECT_EQ(saved.lastDay, today);
    EXPECT_EQ(saved.gold, received["gold"].get<int>());
}

}  // namespace
