// The real executable: from the lobby's settings popup the player turns the music and the sound off,
// switches vibration, and picks Japanese, confirming in Japanese; a restart on the same save keeps
// every switch and brings the lobby up in Japanese.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "e2e/E2eSandbox.h"
#include "e2e/SavedPlayerData.h"
#include "playerdata/GameDataManager.h"
#include "tables/TableEnums.h"
#include "tables/TableStage.h"
#include "ui/lobby/UISubPanel_Battle.h"

namespace {

// The language buttons in table order; the current language's button takes no taps, so while
// English is chosen Japanese is the second that does.
const char* kChange =
    "2.0 press GameUIManager.OnClickPause\n"
    "2.5 press UIPopup_Pause.ToggleBgm\n"
    "3.0 press UIPopup_Pause.ToggleSfx\n"
    "3.5 press UIPopup_Pause.ToggleVibration\n"
    "4.0 press UIPopup_Pause.OnClickActivateLanguagePopup\n"
    "4.5 press UIPopup_Pause.OnClickLanguage#1\n"
    "5.0 press UIPopup_Alert.OnClickYes\n"
    "5.5 press UIPopup_Pause.OnClickResume\n";

struct SavedSettings {
    bool bgmMute = false;
    bool sfxMute = false;
    bool vibration = false;
    int language = -1;
    std::string stageTitle;  // the battle tab's title of stage 1 in the saved language
};

SavedSettings ReadSaved(const E2eSandbox& box) {
    SavedSettings saved;
    SavedPlayerData::With(box.Path("data"), [&saved](GameDataManager& data) {
        saved = {data.BgmMute, data.SfxMute, data.Vibration, data.Language, {}};
        if (const Ostra79::TableStage* stage = data.GetStageRow(1)) {
            saved.stageTitle = data.GetText(UISubPanel_Battle::StageTitleTextIndex, {1, data.GetText(stage->STAGE_NAME_IDX)});
        }
    });
    return saved;
}

TEST(SettingsRun, SwitchesAndLanguageAreKeptAndTheLobbyComesBackInTheChosenLanguage) {
    E2eSandbox box("settings");
    std::string err;
    const nlohmann::json first = box.RunScript("", 16, &err);
    ASSERT_TRUE(first.is_object()) << err;
    const SavedSettings before = ReadSaved(box);
    ASSERT_EQ(before.language, static_cast<int>(LanguageType::EN));
    ASSERT_FALSE(before.bgmMute);
    ASSERT_FALSE(before.sfxMute);
    EXPECT_EQ(first["stageTitle"], before.stageTitle) << first.dump();

    const nlohmann::json changed = box.RunScript(kChange, 56, &err);
    ASSERT_TRUE(changed.is_object()) << err;
    EXPECT_EQ(changed["missedPresses"], 0) << changed.dump() << "\n" << err;
    EXPECT_EQ(err.find("[error]"), std::string::npos) << err;

    const nlohmann::json restarted = box.RunScript("", 16, &err);
    ASSERT_TRUE(restarted.is_object()) << err;
    EXPECT_EQ(restarted["ui"], "Lobby");
    const SavedSettings after = ReadSaved(box);
    EXPECT_TRUE(after.bgmMute);
    EXPECT_TRUE(after.sfxMute);
    EXPECT_NE(after.vibration, before.vibration);
    EXPECT_EQ(after.language, static_cast<int>(LanguageType::JP));
    // The lobby shows the Japanese title, not the English one it showed at first.
    EXPECT_EQ(restarted["stageTitle"], after.stageTitle) << restarted.dump();
    EXPECT_NE(restarted["stageTitle"], first["stageTitle"]) << restarted.dump();
}

}  // namespace
