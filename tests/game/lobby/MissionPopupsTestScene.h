#pragma once
// The lobby on the real data with the reward, missions, attendance and mail popups, a clock set by
// the test, and helpers that bring missions to their goals the way the game counts them.
#include <string>

#include "LobbyTestScene.h"
#include "engine/core/DateTime.h"
#include "playerdata/MissionProgressBook.h"
#include "ui/shop/UIPopup_RewardComplete.h"
#include "ui/shop/UIPopup_Attendance.h"
#include "ui/shop/UIPopup_Mission.h"

namespace lobby_test {

class MissionPopupsTestScene : public LobbyTestScene {
protected:
    // The lobby as start-up leaves it: these tests run longer than the start-up's wait for the
    // entity scene, which this scene has none of.
    void SetUp() override {
        LobbyTestScene::SetUp();
        main_->IsSubSceneReady = true;
    }

    static void SetNow(int year, int month, int day, int hour = 12, int minute = 0) {
        engine::Clock::SetFixed(engine::DateTime(year, month, day, hour, minute, 0));
    }

    UIPopup_Mission* Missions() const { return lobby_->PopupMission; }
    UIPopup_Attendance* Attendance() const { return lobby_->PopupAttendance; }
    UIPopup_RewardComplete* Reward() const { return lobby_->PopupRewardComplete; }
    MissionProgressBook& Book() const { return *data_->MissionBook; }

    // Every daily mission of the data set at its goal (the weekly ones advance with them).
    void CompleteDaily() const {
        for (auto [type, amount] : {std::pair{MissionType::Login, 1}, {MissionType::KillZombie, 300}, {MissionType::KillBoss, 1},
                                    {MissionType::StageClear, 2}, {MissionType::ChipGacha, 1}, {MissionType::EquipGacha, 1},
                                    {MissionType::WeaponLvUp, 1}, {MissionType::EquipCraft, 1}}) {
            data_->MissionBook->AddProgress(type, amount);
        }
    }
    void CompleteWeekly() const {
        for (auto [type, amount] : {std::pair{MissionType::Login, 5}, {MissionType::KillZombie, 3000}, {MissionType::KillBoss, 10},
                                    {MissionType::StageClear, 15}, {MissionType::ChipGacha, 7}, {MissionType::EquipGacha, 5},
                                    {MissionType::WeaponGradeUp, 1}, {MissionType::EquipCraft, 5}}) {
            data_->MissionBook->AddProgress(type, amount);
        }
    }

    // The reward popup as it stands once its reveal has ended: its count text.
    std::string RewardShown() {
        Seconds(0.5f);
        return Shown(Reward()) ? TextOf(Reward()->TxtCount) : std::string("<closed>");
    }
    // Closes reward popups one by one as a player would, collecting what each showed.
    std::vector<std::string> CloseEveryReward(int limit = 20) {
        std::vector<std::string> shown;
        for (int i = 0; i < limit && Shown(Reward()); ++i) {
            shown.push_back(RewardShown());
            Press("UIPopup_RewardComplete.OnClickClose");
        }
        return shown;
    }
    void OpenMissions() {
        Press("UISubPanel_Battle.OnClickMission");
        Frames(2);
    }
    void OpenAttendance() {
        Press("UISubPanel_Battle.OnClickAttendance");
        Frames(2);
    }
};

}  // namespace lobby_test
