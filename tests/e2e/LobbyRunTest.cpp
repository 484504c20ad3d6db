// The real executable from a first start: it reaches the lobby's battle tab, the battle tab's start
// button starts the stage, and the pause button stops the stage clock until resume.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "e2e/E2eSandbox.h"

namespace {

TEST(LobbyRun, AFirstStartReachesTheBattleTab) {
    E2eSandbox box("lobby");
    std::string err;
    const nlohmann::json line = box.Summary({"--headless", "--frames", "90", "--seed", "3", "--data-dir", box.Path("data")}, &err);
    ASSERT_TRUE(line.is_object()) << err;
    EXPECT_EQ(line["ui"], "Lobby");
    EXPECT_EQ(line["lobby"], "Battle");
    EXPECT_EQ(line["stage"], 1);
    EXPECT_EQ(err.find("[error]"), std::string::npos) << err;
}

// The start button at 3 s; the pause button at 8 s; resumed at 10 s, or not; the run ends at 12 s.
TEST(LobbyRun, PauseStopsTheStageClockAndResumeLetsItRunOn) {
    const std::string start = "3.0 press GameUIManager.OnClickGameStart\n8.0 press GameUIManager.OnClickPause\n";
    std::string err;
    E2eSandbox paused("lobby");
    const nlohmann::json held = paused.RunScript(start, 96, &err);
    ASSERT_TRUE(held.is_object()) << err;
    EXPECT_EQ(held["ui"], "InGame") << held.dump();
    EXPECT_EQ(held["missedPresses"], 0) << held.dump();
    E2eSandbox resumed("lobby");
    const nlohmann::json ran = resumed.RunScript(start + "10.0 press UIPopup_Pause.OnClickResume\n", 96, &err);
    ASSERT_TRUE(ran.is_object()) << err;
    EXPECT_EQ(ran["missedPresses"], 0) << ran.dump();
    const float heldTime = held["stageTime"].get<float>();
    const float ranTime = ran["stageTime"].get<float>();
    EXPECT_GT(heldTime, 0.5f) << held.dump();
    // Four seconds of pause left the clock where it was; after resume it ran about two seconds more.
    EXPECT_NEAR(ranTime - heldTime, 2.0f, 0.5f) << held.dump() << " " << ran.dump();
}

}  // namespace
