// Equip a piece, merge three into one of the next grade, buy and select another character and a pet
// through the screens of the real executable, quit, start it again on the same data folder and find
// all of it in the lobby's equipment and character tabs.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "e2e/E2eSandbox.h"
#include "e2e/SavedPlayerData.h"
#include "playerdata/GameDataManager.h"

namespace {

constexpr int kHeadLeather = 1001001;
constexpr int kArmorLeather = 2001001;
constexpr int kGradeA = 3;

// A player with three head pieces and one armour piece of grade A and gems for one character and
// one pet, written through the player data into the folder the executable reads.
void SeedSave(const E2eSandbox& box) {
    SavedPlayerData::With(box.Path("data"), [](GameDataManager& data) {
        ASSERT_NE(data.GetEquipmentRow(kHeadLeather), nullptr) << "the game's table file is missing";
        for (int i = 0; i < 3; ++i) ASSERT_NE(data.AddEquipment(kHeadLeather, kGradeA), nullptr);
        ASSERT_NE(data.AddEquipment(kArmorLeather, kGradeA), nullptr);
        data.SetGem(1500);
    });
}

// Tab buttons in bar order: shop 0, weapons 1, battle 2, characters 3, equipment 4. While no piece
// is worn, the grid's squares are the first squares on screen; in craft mode the chosen target and
// its preview come before the grid.
const char* kFirstRun =
    "2.0 press UIPanel_Lobby.OnClickLobbyMode#4\n"
    "2.5 press UIListItem_EquipSlot.OnClickSlot#0\n"
    "3.0 press UIPopup_EInfo.OnClickEquip\n"
    "3.5 press UISubPanel_Equipment.OnClickCraftMode\n"
    "4.0 press UIListItem_EquipSlot.OnClickSlot#0\n"
    "4.5 press UIListItem_EquipSlot.OnClickSlot#2\n"
    "5.0 press UIListItem_EquipSlot.OnClickSlot#3\n"
    "5.5 press UISubPanel_Equipment.OnClickCraft\n"
    "10.0 press UIPopup_EGradeUpSucc.OnClickClose\n"
    "10.5 press UISubPanel_Equipment.OnClickEquipMode\n"
    "11.0 press UIPanel_Lobby.OnClickLobbyMode#3\n"
    "11.5 press UIListItem_PlayerSlot.OnClickSlot#1\n"
    "12.0 press UISubPanel_Character.OnClickUnlockBtn\n"
    "12.5 press UIPopup_Alert.OnClickYes\n"
    "13.0 press UISubPanel_Character.OnClickPetListTab\n"
    "13.5 press UIListItem_PetSlot.OnClickSlot#1\n"
    "14.0 press UISubPanel_Character.OnClickUnlockBtn\n"
    "14.5 press UIPopup_Alert.OnClickYes\n"
    "15.0 press UIPanel_Lobby.OnClickLobbyMode#4\n"
    "15.5 press UIPanel_Lobby.OnClickLobbyMode#2\n";

// After the restart only looking: the equipment tab, the character list, the pet list.
const char* kSecondRun =
    "2.0 press UIPanel_Lobby.OnClickLobbyMode#4\n"
    "3.0 press UIPanel_Lobby.OnClickLobbyMode#3\n"
    "4.0 press UISubPanel_Character.OnClickPetListTab\n";

TEST(CollectionRestart, EquipCraftCharacterAndPetSurviveARestart) {
    E2eSandbox box("collection");
    SeedSave(box);
    if (HasFatalFailure()) return;
    std::string err;
    const nlohmann::json first = box.RunScript(kFirstRun, 128, &err);
    ASSERT_TRUE(first.is_object()) << err;
    EXPECT_EQ(first["missedPresses"], 0) << first.dump() << "\n" << err;
    EXPECT_EQ(first["equipWorn"], nlohmann::json::array({"Head:S:Lv1"})) << first.dump();
    EXPECT_EQ(first["characterInUse"], nlohmann::json::array({2})) << first.dump();
    EXPECT_EQ(first["petInUse"], nlohmann::json::array({2})) << first.dump();

    const nlohmann::json second = box.RunScript(kSecondRun, 48, &err);
    ASSERT_TRUE(second.is_object()) << err;
    EXPECT_EQ(second["missedPresses"], 0) << second.dump() << "\n" << err;
    EXPECT_EQ(second["ui"], "Lobby");
    // The merged head piece is worn at grade S with its level, the two materials are gone.
    EXPECT_EQ(second["equipWorn"], nlohmann::json::array({"Head:S:Lv1"})) << second.dump();
    // The power of character 2 with that piece, as the first run showed it after the choice.
    EXPECT_EQ(second["combatPower"], first["combatPower"]) << first.dump() << " " << second.dump();
    EXPECT_EQ(second["characterInUse"], nlohmann::json::array({2})) << second.dump();
    EXPECT_EQ(second["petInUse"], nlohmann::json::array({2})) << second.dump();
    EXPECT_EQ(second["lobby"], "Character");
}

}  // namespace
