// The real executable on a player's save: from the lobby the script opens the weapon tab, levels the
// pistol, grades it up through the confirmation, and equips the rifle from its info popup; the save
// file holds the changes, and a restarted process reads them back.
#include <gtest/gtest.h>

#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>

#include "e2e/E2eSandbox.h"

#include "engine/io/SaveFile.h"

namespace {

namespace fs = std::filesystem;

// The pistol's first level-up costs 100 gold and its first grade-up 60 chips; the rifle is owned.
void SeedPlayer(const std::string& path) {
    fs::create_directories(fs::path(path).parent_path());
    engine::SaveFile save(path);
    save.Save("GOLD", 1000);
    save.Save("CHIP", 60);
    save.Save("W_LEVEL_Rifle", 1);
}

TEST(WeaponRun, LevelGradeAndEquipFromTheLobbyAreSavedAndReadBackAfterARestart) {
    E2eSandbox box("weapons");
    SeedPlayer(box.SavePath());
    const std::string script =
        "3.0 press UIPanel_Lobby.OnClickLobbyMode#1\n"
        "4.0 press UIListItem_Weapon.OnClickLevelUp#0\n"
        "5.0 press UIListItem_Weapon.OnClickGradeUp#0\n"
        "5.5 press UIPopup_WGradeUp.OnClickGradeUp\n"
        "6.0 press UIPopup_Alert.OnClickYes\n"
        "10.0 press UIPopup_WGradeUpSucc.OnClickClose\n"
        "11.0 press UIListItem_Weapon.OnClickItem#2\n"
        "11.5 press UIPopup_WInfo.OnClickEquip\n";
    std::string err;
    const nlohmann::json played = box.RunScript(script, 104, &err);
    ASSERT_TRUE(played.is_object()) << err;
    EXPECT_EQ(played["ui"], "Lobby") << played.dump();
    EXPECT_EQ(played["lobby"], "Weapon") << played.dump();
    EXPECT_EQ(played["missedPresses"], 0) << played.dump();
    EXPECT_EQ(played["gold"], 900) << played.dump();
    EXPECT_EQ(played["chip"], 0) << played.dump();
    EXPECT_EQ(played["weapon"], 3) << played.dump();
    EXPECT_EQ(err.find("[error]"), std::string::npos) << err;

    {
        const engine::SaveFile save(box.SavePath());
        EXPECT_EQ(save.Load<int>("W_LEVEL_Pistol"), 2);
        EXPECT_EQ(save.Load<int>("W_GRADE_Pistol"), 2);
        EXPECT_EQ(save.Load<int>("EQ_WEAPON"), 3);
        EXPECT_EQ(save.Load<int>("GOLD"), 900);
        EXPECT_EQ(save.Load<int>("CHIP"), 0);
    }

    // A new process with no script: it starts from the save and reports what it read.
    const nlohmann::json restarted = box.Summary(box.HeadlessArgs(40), &err);
    ASSERT_TRUE(restarted.is_object()) << err;
    EXPECT_EQ(restarted["ui"], "Lobby") << restarted.dump();
    EXPECT_EQ(restarted["weapon"], 3) << restarted.dump();
    EXPECT_EQ(restarted["gold"], 900) << restarted.dump();
    EXPECT_EQ(restarted["chip"], 0) << restarted.dump();
    ASSERT_TRUE(restarted["weaponLevels"].is_array()) << restarted.dump();
    EXPECT_EQ(restarted["weaponLevels"][0], 2) << restarted.dump();
    EXPECT_EQ(restarted["weaponGrades"][0], 2) << restarted.dump();
    EXPECT_EQ(restarted["weaponLevels"][2], 1) << restarted.dump();
}

}  // namespace
