// The real executable: a player one kill short of the day's kill mission plays one stage, returns to
// the lobby, opens the missions popup and claims what the stage completed; a restart on the same save
// finds the reward and the claim kept.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "e2e/E2eSandbox.h"
#include "e2e/SavedPlayerData.h"
#include "playerdata/GameDataManager.h"
#include "playerdata/MissionProgressBook.h"
#include "tables/TableEnums.h"

namespace {

constexpr int kKillGoal = 300;      // the day's kill mission of the data set
constexpr int kKillReward = 1000;   // its gold
constexpr int kLoginReward = 500;   // the day's login mission, complete once the lobby opens

// A first start up to the lobby, then the day's kill mission one kill short of its goal.
bool OneKillShort(const E2eSandbox& box, std::string* err) {
    if (!box.RunScript("", 16, err).is_object()) return false;
    bool seeded = false;
    SavedPlayerData::With(box.Path("data"), [&seeded](GameDataManager& data) {
        MissionRecord* kills = data.MissionBook ? data.MissionBook->FindMission(MissionPeriodType::Daily, MissionType::KillZombie) : nullptr;
        if (kills == nullptr) return;
        data.MissionBook->AddProgress(MissionType::KillZombie, kKillGoal - 1 - kills->Progress);
        seeded = kills->Progress == kKillGoal - 1;
    });
    return seeded;
}

MissionState SavedKillMission(const E2eSandbox& box) {
    MissionState state = MissionState::None;
    SavedPlayerData::With(box.Path("data"), [&state](GameDataManager& data) {
        if (!data.MissionBook) return;
        if (MissionRecord* kills = data.MissionBook->FindMission(MissionPeriodType::Daily, MissionType::KillZombie)) state = kills->State;
    });
    return state;
}

// The stage from the battle tab and, once it is over and its result revealed, the way back to the
// lobby's battle tab. The result's button is pressed at several times, since how long the stage
// lasts is the stage's own affair (the player's death, or its last period at 330 s): the presses
// before the result and after the return find no button and change nothing.
std::string StageAndBack() {
    std::string script = "3.0 press GameUIManager.OnClickGameStart\n";
    for (int t : {30, 60, 120, 200, 280, 350, 380}) script += std::to_string(t) + ".0 press UIPanel_Result.OnClickLobby\n";
    return script;
}
// The missions popup, one tap on a claim button, and every reward popup closed.
const std::string kClaim =
    "400.0 press UISubPanel_Battle.OnClickMission\n"
    "401.0 press UIListItem_Mission.OnClickClaim\n"
    "402.0 press UIPopup_RewardComplete.OnClickClose\n"
    "403.0 press UIPopup_RewardComplete.OnClickClose\n"
    "404.0 press UIPopup_RewardComplete.OnClickClose\n"
    "405.0 press UIPopup_RewardComplete.OnClickClose\n";
constexpr int kFrames = 3264;  // 408 s

TEST(MissionRun, AStageThenTheMissionClaimIsKeptAfterARestart) {
    std::string err;
    // The same run without the claim tells what the stage itself paid.
    E2eSandbox unclaimed("missions");
    ASSERT_TRUE(OneKillShort(unclaimed, &err)) << err;
    const nlohmann::json before = unclaimed.RunScript(StageAndBack(), kFrames, &err);
    ASSERT_TRUE(before.is_object()) << err;
    ASSERT_EQ(before["ui"], "Lobby") << before.dump();
    ASSERT_GE(before["kills"].get<int>(), 1) << "the stage completes the kill mission";
    EXPECT_EQ(SavedKillMission(unclaimed), MissionState::Complete);

    E2eSandbox box("missions");
    ASSERT_TRUE(OneKillShort(box, &err)) << err;
    const nlohmann::json claimed = box.RunScript(StageAndBack() + kClaim, kFrames, &err);
    ASSERT_TRUE(claimed.is_object()) << err;
    EXPECT_EQ(claimed["ui"], "Lobby") << claimed.dump();
    EXPECT_GT(claimed["stageTime"].get<float>(), 0.0f) << "the stage was played";
    EXPECT_EQ(err.find("[error]"), std::string::npos) << err;
    // The kill mission the stage completed and the day's login mission were claimed.
    const int gained = claimed["gold"].get<int>() - before["gold"].get<int>();
    EXPECT_GE(gained, kKillReward + kLoginReward) << before.dump() << " " << claimed.dump();
    EXPECT_EQ(SavedKillMission(box), MissionState::Rewarded);

    // A restart on the same save: the gold is there, and the claimed missions cannot pay again.
    const nlohmann::json restarted =
        box.RunScript("3.0 press UISubPanel_Battle.OnClickMission\n4.0 press UIListItem_Mission.OnClickClaim\n", 64, &err);
    ASSERT_TRUE(restarted.is_object()) << err;
    EXPECT_EQ(restarted["ui"], "Lobby");
    EXPECT_EQ(restarted["gold"], claimed["gold"]) << restarted.dump();
}

}  // namespace
