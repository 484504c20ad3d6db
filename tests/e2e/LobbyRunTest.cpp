// The real executable from a first start: it reaches the lobby's battle tab, each tab button opens
// its tab and a walk through all five saves nothing but the shop pack it saw, the battle tab's
// start button starts the stage, and the pause button stops the stage clock until resume.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "e2e/E2eSandbox.h"
#include "e2e/SavedPlayerData.h"
#include "playerdata/GameDataManager.h"
#include "playerdata/PlayerDataEnums.h"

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

// Tab buttons in bar order: shop 0, weapons 1, battle 2, characters 3, equipment 4.
TEST(LobbyRun, EveryTabOpensByItsButtonAndARestartAfterAWalkThroughAllComesBackToTheBattleTab) {
    E2eSandbox box("lobby");
    std::string err;
    const nlohmann::json first = box.RunScript("", 16, &err);
    ASSERT_TRUE(first.is_object()) << err;
    const nlohmann::json saved = SavedPlayerData::WithoutLoginMissions(SavedPlayerData::Values(box.Path("data")));

    const struct {
        int button;
        const char* tab;
    } tabs[] = {{0, "Shop"}, {1, "Weapon"}, {3, "Character"}, {4, "Equipment"}, {2, "Battle"}};
    std::string walk;
    double at = 2.0;
    for (const auto& t : tabs) {
        const std::string press = std::to_string(at) + " press UIPanel_Lobby.OnClickLobbyMode#" + std::to_string(t.button) + "\n";
        const nlohmann::json one = box.RunScript(press, 32, &err);
        ASSERT_TRUE(one.is_object()) << err;
        EXPECT_EQ(one["lobby"], t.tab) << one.dump();
        EXPECT_EQ(one["missedPresses"], 0) << one.dump();
        walk += press;
        at += 0.5;
    }
    // All five in one run, back to the shop at the end.
    walk += std::to_string(at) + " press UIPanel_Lobby.OnClickLobbyMode#0\n";
    const nlohmann::json walked = box.RunScript(walk, 64, &err);
    ASSERT_TRUE(walked.is_object()) << err;
    EXPECT_EQ(walked["lobby"], "Shop") << walked.dump();
    EXPECT_EQ(walked["missedPresses"], 0) << walked.dump();
    // The character and equipment tabs published what they showed, so both were drawn.
    EXPECT_TRUE(walked["characterInUse"].is_array()) << walked.dump();
    EXPECT_TRUE(walked["equipWorn"].is_array()) << walked.dump();
    EXPECT_EQ(err.find("[error]"), std::string::npos) << err;

    // No tab choice is kept: a restart opens the battle tab. The one thing the walk saved is that
    // the shop's daily pack was seen, so its new mark stays off.
    const nlohmann::json restarted = box.RunScript("", 16, &err);
    ASSERT_TRUE(restarted.is_object()) << err;
    EXPECT_EQ(restarted["lobby"], "Battle");
    EXPECT_EQ(restarted["stageTitle"], first["stageTitle"]);
    nlohmann::json expected = saved;
    SavedPlayerData::With(box.Path("data"), [&expected](GameDataManager& data) {
        expected[data.GetShopPackRedDotKey(PackageType::ShopPack_Daily)] = false;
    });
    EXPECT_EQ(SavedPlayerData::WithoutLoginMissions(SavedPlayerData::Values(box.Path("data"))), expected);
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
