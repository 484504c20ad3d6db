// The whole road a player takes, through the real executable: start-up to the lobby, stage 1 started
// from the battle tab by its button's handler, the floating joystick moved by script, the skill
// choices picked at level-ups, the stage ended, the result's button back to the lobby; then the save
// it left is read by the game's own player-data manager. And the same run replayed on 1, 2 and 8
// workers ends with the same summary line and entity-world hash.
#include <gtest/gtest.h>

#include <cmath>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "e2e/E2eSandbox.h"
#include "e2e/SavedPlayerData.h"
#include "playerdata/GameDataManager.h"
#include "playerdata/MissionProgressBook.h"
#include "tables/TableEnums.h"

namespace {

// What the save holds, read as the game reads it at start-up.
struct SavedState {
    float BestTime = 0.0f;
    int Gold = 0;
    int KillMissionProgress = -1;
    int LoginMissionProgress = -1;
};

SavedState ReadSave(const std::string& dataDir) {
    SavedState out;
    SavedPlayerData::With(dataDir, [&out](GameDataManager& data) {
        out.BestTime = data.GetStageBestValue(1, static_cast<int>(DifficultyType::Normal));
        out.Gold = data.GoldCount;
        if (data.MissionBook) {
            if (MissionRecord* m = data.MissionBook->FindMission(MissionPeriodType::Daily, MissionType::KillZombie))
                out.KillMissionProgress = m->Progress;
            if (MissionRecord* m = data.MissionBook->FindMission(MissionPeriodType::Daily, MissionType::Login))
                out.LoginMissionProgress = m->Progress;
        }
    });
    return out;
}

// A run of the road on `workers` workers, each with its own data folder.
nlohmann::json Play(const E2eSandbox& box, const std::string& script, int frames, const std::string& dataDir, int workers, std::string* err) {
    return box.RunScript(script, frames, err, {.seed = 7, .dataDir = dataDir, .extraArgs = {"--workers", std::to_string(workers)}});
}

// Start at 3 s from the battle tab; the joystick held down from 5 s and swept round for 40 s; the
// first skill offered at the level-up (at 38.5 s on this seed and these frame times); the stage runs
// until the player falls; the result's lobby button at 70 s. Every press finds its button.
std::string RoadScript() {
    std::string s = "3.0 press GameUIManager.OnClickGameStart\n";
    s += "5.0 down 0 540 1500\n";
    const int steps = 40;
    for (int i = 0; i < steps; ++i) {
        const double t = 5.5 + i * 1.0;
        const double angle = i * 0.5;
        s += std::to_string(t) + " move 0 " + std::to_string(540 + static_cast<int>(200 * std::cos(angle))) + " " +
             std::to_string(1500 + static_cast<int>(200 * std::sin(angle))) + "\n";
        if (i == 33) s += "38.5 press UICtrl_SkillSlot.OnClickSelectSkillSlot\n";
    }
    s += std::to_string(5.5 + steps) + " up 0\n";
    s += "70.0 press UIPanel_Result.OnClickLobby\n";
    return s;
}

TEST(StageRoad, StageOneFromTheLobbyToTheResultAndBackSavesItsResults) {
    E2eSandbox box("road");
    std::string err;
    const nlohmann::json line = Play(box, RoadScript(), 720, "data", 2, &err);
    ASSERT_TRUE(line.is_object()) << err;
    EXPECT_EQ(line["ui"], "Lobby") << line.dump();
    EXPECT_EQ(line["missedPresses"], 0) << line.dump();
    EXPECT_GT(line["kills"].get<int>(), 0) << line.dump();
    EXPECT_GE(line["level"].get<int>(), 2) << "the gems gathered gave a level: " << line.dump();
    EXPECT_GT(line["gold"].get<int>(), 0) << line.dump();
    EXPECT_EQ(err.find("[error]"), std::string::npos) << err;

    const SavedState saved = ReadSave(box.Path("data"));
    EXPECT_GT(saved.BestTime, 10.0f);
    EXPECT_EQ(saved.Gold, line["gold"].get<int>());
    EXPECT_EQ(saved.KillMissionProgress, line["kills"].get<int>());
    EXPECT_GE(saved.LoginMissionProgress, 1);
}

TEST(StageRoad, TheSameRunEndsTheSameOnOneTwoAndEightWorkers) {
    E2eSandbox box("road");
    std::string err;
    // Into the stage, with the crowd, the shots and the joystick at work when the run stops.
    const std::string script = RoadScript();
    std::vector<nlohmann::json> lines;
    for (int workers : {1, 2, 8}) {
        lines.push_back(Play(box, script, 250, "data" + std::to_string(workers), workers, &err));
        ASSERT_TRUE(lines.back().is_object()) << err;
    }
    EXPECT_EQ(lines[0]["ui"], "InGame") << lines[0].dump();
    EXPECT_GT(lines[0]["stageTime"].get<float>(), 20.0f) << lines[0].dump();
    ASSERT_TRUE(lines[0]["worldHash"].is_string()) << lines[0].dump();
    EXPECT_EQ(lines[1].dump(), lines[0].dump());
    EXPECT_EQ(lines[2].dump(), lines[0].dump());
}

}  // namespace
