// The real executable: the game has no mail source, so the battle tab keeps its mail button hidden
// and the mail box never opens; presses on the mail button and on the mail box's buttons reach
// nothing, and a restart finds the save as it was.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "e2e/E2eSandbox.h"
#include "e2e/SavedPlayerData.h"

namespace {

const char* kMailPresses =
    "2.0 press UISubPanel_Battle.OnClickMail\n"
    "3.0 press UIListItem_Mail.OnClickReceive\n"
    "4.0 press UIPopup_Mail.OnClickClose\n";

TEST(MailRun, TheMailBoxStaysClosedAndASaveIsLeftAsItWas) {
    E2eSandbox box("mail");
    std::string err;
    const nlohmann::json first = box.RunScript("", 16, &err);
    ASSERT_TRUE(first.is_object()) << err;
    const nlohmann::json before = SavedPlayerData::WithoutLoginMissions(SavedPlayerData::Values(box.Path("data")));

    const nlohmann::json pressed = box.RunScript(kMailPresses, 48, &err);
    ASSERT_TRUE(pressed.is_object()) << err;
    EXPECT_EQ(pressed["ui"], "Lobby");
    EXPECT_EQ(pressed["lobby"], nlohmann::json("Battle"));
    EXPECT_EQ(pressed["missedPresses"], 3) << pressed.dump();
    EXPECT_EQ(err.find("[error]"), std::string::npos) << err;

    const nlohmann::json restarted = box.RunScript("", 16, &err);
    ASSERT_TRUE(restarted.is_object()) << err;
    EXPECT_EQ(restarted["ui"], "Lobby");
    for (const char* field : {"gold", "gems", "chip", "equipment"}) EXPECT_EQ(restarted[field], first[field]) << field;
    EXPECT_EQ(SavedPlayerData::WithoutLoginMissions(SavedPlayerData::Values(box.Path("data"))), before);
}

}  // namespace
