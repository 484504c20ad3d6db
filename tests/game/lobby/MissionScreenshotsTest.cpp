// Pictures of the missions popup (daily with missions to claim, weekly part-way), the attendance
// board and the reward popup as a player sees them, drawn headless in English and Arabic.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "game/common/GalleryShots.h"

#include "MissionPopupsTestScene.h"
#include "LobbyScreenshotScene.h"

namespace lobby_test {
namespace {

// Stages lobby states on the real data and shoots each as a picture, once for each language or
// gallery entry. SetUp fixes the clock and the balances before the lobby is entered, so a picture
// does not depend on the day it is taken. DayUnderWay builds the mission state that the mission
// shots share, while the attendance shots set the count of access days instead.
class MissionScreenshotsTest : public LobbyScreenshotScene<MissionPopupsTestScene> {
protected:
    void SetUp() override {
        LobbyScreenshotScene<MissionPopupsTestScene>::SetUp();
        // A fatal assertion in the base SetUp only returns from that function, so the failure is
        // checked here before data_ and the lobby are used.
        if (HasFatalFailure()) return;
        SetNow(2026, 3, 10, 15, 20);
        data_->SetGold(12450);
        data_->SetGem(320);
        data_->SetChip(48);
        EnterLobby();
    }
    // A day under way: two missions claimed, three more done, the others on their way.
    void DayUnderWay() {
        Book().AddProgress(MissionType::Login, 1);
        Book().AddProgress(MissionType::StageClear, 2);
        OpenMissions();
        Press("UIListItem_Mission.OnClickClaim");
        CloseEveryReward();
        Book().AddProgress(MissionType::KillBoss, 1);
        Book().AddProgress(MissionType::WeaponLvUp, 1);
        // 180 of the 300 kills the daily goal asks for, so this mission stays part-way while the
        // three added around it are done.
        Book().AddProgress(MissionType::KillZombie, 180);
        Book().AddProgress(MissionType::EquipCraft, 1);
        Press("UIPopup_Mission.OnClickClose");
        OpenMissions();
        Seconds(2.0f);
    }
};

TEST_P(MissionScreenshotsTest, MissionsDaily) {
    DayUnderWay();
    ASSERT_TRUE(Shown(Missions()->DailyBundle.GoListFrame));
    Shoot("missions_daily");
}

TEST_P(MissionScreenshotsTest, MissionsWeekly) {
    DayUnderWay();
    Press("UIPopup_Mission.OnClickTab#1");
    Seconds(0.5f);
    ASSERT_TRUE(Shown(Missions()->WeeklyBundle.GoListFrame));
    Shoot("missions_weekly");
}

TEST_P(MissionScreenshotsTest, MissionReward) {
    DayUnderWay();
    Press("UIListItem_Mission.OnClickClaim");
    Seconds(0.6f);
    ASSERT_TRUE(Shown(Reward()));
    Shoot("mission_reward");
}

TEST_P(MissionScreenshotsTest, Attendance) {
    // Three days received puts today on slot 3, which is day 4, with the slots before it done.
    data_->SetAccessDaySum(3);
    OpenAttendance();
    Seconds(0.3f);
    ASSERT_TRUE(Shown(Attendance()));
    Shoot("attendance");
}

TEST_P(MissionScreenshotsTest, AttendanceReceived) {
    data_->SetAccessDaySum(3);
    OpenAttendance();
    Press("UIPopup_Attendance.OnClickReceive");
    Seconds(0.6f);
    CloseEveryReward();
    // The receipt closes the board, so it is opened again to show day 4 as received.
    OpenAttendance();
    Seconds(0.3f);
    Shoot("attendance_received");
}

INSTANTIATE_TEST_SUITE_P(Languages, MissionScreenshotsTest,
                         ::testing::Values(Shot{"en", LanguageType::EN}, Shot{"ar", LanguageType::AR}),
                         [](const auto& info) { return std::string(info.param.Suffix); });

INSTANTIATE_TEST_SUITE_P(Gallery, MissionScreenshotsTest, ::testing::ValuesIn(gallery::Shots<Shot>()),
                         [](const auto& info) { return std::string(info.param.Suffix); });

}  // namespace
}  // namespace lobby_test
