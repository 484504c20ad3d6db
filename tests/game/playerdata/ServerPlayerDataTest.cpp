/*
 * Feeds ApplyServerPlayerData a map of JSON replies, one per data section, and checks the
 * manager's fields as well as the values in the save. FullAccount gives a complete set of replies,
 * and a test replaces or erases sections of it to get its case. The rule behind the tests is all
 * or nothing: a missing or unreadable section makes the call return false and leaves the save, the
 * loaded values and the migration flag as they were. Out-of-range numbers and unknown rows, in
 * contrast, are bounded or skipped, and the move still succeeds.
 */
#include <gtest/gtest.h>

#include "GameDataTestFixture.h"

#include <map>
#include <string>
#include <vector>

#include "engine/io/SaveFile.h"
#include "playerdata/GameDataManager.h"
#include "playerdata/PlayerSaveStore.h"
#include "playerdata/PlayerDataSection.h"

namespace {

using Replies = std::map<PlayerDataSection, std::string>;

// Every data section of one account, as the migration service answers.
Replies FullAccount() {
    // Besides good values the replies hold some that must be dropped or corrected: character 13,
    // pets 0 and 40, a purchase count of 0, a best time of -7 and the weapon index 999999.
    // Changing them here takes away what WholeAccountIsWrittenMarkedAndLoaded checks.
    return {
        {PlayerDataSection::Validation, R"({"IsValid": true})"},
        {PlayerDataSection::Goods, R"({"gold": 1000, "chip": 50, "gem": 30, "freeGem": 20})"},
        {PlayerDataSection::Character, R"({"characters": [1, 3, 13]})"},
        {PlayerDataSection::Pet, R"({"pets": [2, 12, 0, 40]})"},
        {PlayerDataSection::Player,
         R"({"unlockedStage": 2, "selectPlayer": 3, "selectPet": 2, "equipWeapon": 2, "accessDays": 12,
             "lastAttendanceDay": 40})"},
        {PlayerDataSection::PurchaseList,
         R"({"purchases": [{"productIndex": 5001, "count": 2}, {"productIndex": 5002, "count": 0}]})"},
        {PlayerDataSection::RecommendList,
         R"({"packages": [{"packageId": 5001, "start": "2026-03-09T08:30:00"},
                          {"packageId": 5005, "start": "2026-03-10T10:00:00"},
                          {"packageId": 5099, "start": "2026-03-10T10:00:00"}]})"},
        {PlayerDataSection::Equipment,
         R"({"equipments": [{"slot": 4, "tableId": 1001002, "grade": 3, "equipped": true}]})"},
        {PlayerDataSection::StageNormal,
         R"({"stages": [{"stageIndex": 1, "cleared": true, "bestTime": -7, "reward4m": true, "reward7m": false,
                         "firstClear": true}]})"},
        {PlayerDataSection::StageHard,
         R"({"stages": [{"stageIndex": 2, "cleared": true, "bestTime": 300, "reward4m": false, "reward7m": true,
                         "firstClear": false}]})"},
        {PlayerDataSection::Weapon,
         R"({"weapons": [{"weaponType": 1, "weaponIndex": 101003, "grade": 2},
                         {"weaponType": 2, "weaponIndex": 999999, "grade": 3}]})"},
    };
}

class ServerPlayerDataTest : public playerdata_test::GameDataTest {
protected:
    void SetUp() override {
        GameDataTest::SetUp();
        // Twelve character rows, so the unlock flags have a place for every listed character.
        Ostra79::TableSet set = playerdata_test::MakeFixtureTables();
        // Starts at 2 because the fixture set already brings character 1; the eleven rows added
        // here make twelve.
        for (int i = 2; i <= 12; ++i) {
            Ostra79::TablePlayer row;
            row.PLAYER_INDEX = i;
            playerdata_test::Put(set, row);
        }
        // The tables must be written before Start, since the manager takes its character rows from
        // them.
        WriteTables(set);
        data = Start();
    }
    std::string Key(SaveKeyType type) { return data->GetSaveKey(type); }
    // Reads straight from the save, past the manager's loaded fields. Pass a fallback that differs
    // from the expected value, or a key that was never written would go unnoticed.
    template <class T>
    T Saved(const std::string& key, T fallback) {
        return data->Save().Load<T>(key, fallback);
    }

    // Set by Start in SetUp; the fixture's pointer is not to be deleted by a test.
    GameDataManager* data = nullptr;
};

TEST_F(ServerPlayerDataTest, WholeAccountIsWrittenMarkedAndLoaded) {
    // Gives the device its own gold and a free product receipt first, so the checks below show
    // that the move replaces the one and clears the other.
    data->SetGold(5);
    data->SetFreeProductReceived(10, "03/01/2026 10:00:00");
    const Replies replies = FullAccount();
    EXPECT_TRUE(data->ApplyServerPlayerData(&replies));

    EXPECT_TRUE(data->HasMigrationOnRemoveServer);
    EXPECT_TRUE(Saved<bool>(Key(SaveKeyType::HASMIGRATIONONREMOVESERVER), false));
    EXPECT_TRUE(data->IsInitialized);
    EXPECT_TRUE(data->RecvFreeDict.empty());  // every free product counts as not received

    EXPECT_EQ(data->GoldCount, 1000);
    EXPECT_EQ(data->ChipCount, 50);
    // Paid and free gems end up in one count: 30 + 20 = 50.
    EXPECT_EQ(data->GemCount, 50);
    std::vector<bool> players(12, false);
    // Character numbers count from 1 and the flags from 0, so characters 1 and 3 set flags 0 and
    // 2.
    players[0] = players[2] = true;  // 13 is outside the list
    EXPECT_EQ(data->UnlockedPlayerList, players);
    std::vector<bool> pets(12, false);
    // Pets 2 and 12 set flags 1 and 11; 0 and 40 have no flag and are ignored without failing the
    // move.
    pets[1] = pets[11] = true;
    EXPECT_EQ(data->UnlockedPetList, pets);
    EXPECT_EQ(data->UnlockedStage, 2);
    EXPECT_EQ(data->SelectPlayer, 3);
    EXPECT_EQ(data->SelectPet, 2);
    EXPECT_EQ(data->EquippedWeapon, 2);
    EXPECT_EQ(data->AccessDaySum, 12);
    EXPECT_EQ(data->LastRecvAttendanceDate, 40);

    EXPECT_EQ(Saved<int>(data->GetPurchaseRecordKey(5001), -1), 2);
    // A count of 0 writes no key at all, so an unbought product leaves no trace in the save.
    EXPECT_FALSE(data->Save().KeyExists(data->GetPurchaseRecordKey(5002)));
    EXPECT_EQ(data->GetPurchaseCount(5001), 2);
    // Package timers with the product's sale time; bought after a purchase of that product.
    EXPECT_EQ(Saved<std::string>(data->GetRecommendPackageKey(PackageType::FirstPack), ""),
              "5001|03/09/2026 08:30:00|3600|True");
    EXPECT_EQ(Saved<std::string>(data->GetRecommendPackageKey(PackageType::WPack_ShotGun), ""),
              "5005|03/10/2026 10:00:00|3600|False");

    ASSERT_EQ(data->OwnedEquipList.size(), 1u);
    EXPECT_EQ(data->OwnedEquipList[0]->Slot, 4);
    EXPECT_EQ(data->OwnedEquipList[0]->Grade, 3);
    EXPECT_TRUE(data->OwnedEquipList[0]->Equipped);

    const StageClearRecord* normal = data->FindStageRecord(1, 1);
    ASSERT_NE(normal, nullptr);
    EXPECT_TRUE(normal->Cleared);
    // The reply's best time of -7 is raised to 0.
    EXPECT_EQ(normal->BestPlayTime, 0.0f);
    EXPECT_TRUE(normal->Flag1);
    const StageClearRecord* hard = data->FindStageRecord(2, 2);
    ASSERT_NE(hard, nullptr);
    EXPECT_EQ(hard->BestPlayTime, 300.0f);
    EXPECT_TRUE(hard->Flag2);

    // The reply sends a weapon row, not a level: index 101003 stands for the pistol at level 3.
    // The grade comes from its own member.
    EXPECT_EQ(data->GetWeaponLevel(WeaponType::Pistol), 3);
    EXPECT_EQ(data->GetWeaponGrade(WeaponType::Pistol), 2);
    // A weapon row that does not exist writes neither level nor grade.
    EXPECT_FALSE(data->Save().KeyExists(data->GetWeaponLevelKey(WeaponType::Katana)));
    EXPECT_FALSE(data->Save().KeyExists(data->GetWeaponGradeKey(WeaponType::Katana)));

    // The next start takes the device's own save.
    GameDataManager* restarted = Create();
    EXPECT_TRUE(restarted->HasMigrationOnRemoveServer);
}

// Each player value has its own lower bound, and the unlocked stage an upper one too. The results
// are read from the save, which shows that the bounded numbers are what gets stored.
TEST_F(ServerPlayerDataTest, PlayerValuesAreBounded) {
    Replies replies = FullAccount();
    replies[PlayerDataSection::Player] =
        R"({"unlockedStage": 99, "selectPlayer": 0, "selectPet": -5, "equipWeapon": 0, "accessDays": -3,
            "lastAttendanceDay": -9})";
    data->ApplyServerPlayerData(&replies);
    EXPECT_EQ(Saved<int>(Key(SaveKeyType::UNLOCKED_STAGE), 0), 3);  // three stage rows
    EXPECT_EQ(Saved<int>(Key(SaveKeyType::SELECT_PLAYER), 0), 1);
    // The lowest pet value is -1, not 1 as for the character and the weapon: -5 becomes -1.
    EXPECT_EQ(Saved<int>(Key(SaveKeyType::SELECT_PET), 0), -1);
    EXPECT_EQ(Saved<int>(Key(SaveKeyType::EQWEAPON), 0), 1);
    // Negative access days become 0. The fallback is 9 so that a missing key cannot pass for the
    // bounded value.
    EXPECT_EQ(Saved<int>(Key(SaveKeyType::ACCESSDAYSUM), 9), 0);
    EXPECT_EQ(Saved<int>(Key(SaveKeyType::LASTRECVATTENDANCEDATE), 0), -1);
    replies[PlayerDataSection::Player] =
        R"({"unlockedStage": 0, "selectPlayer": 2, "selectPet": 1, "equipWeapon": 3, "accessDays": 1,
            "lastAttendanceDay": 1})";
    data->ApplyServerPlayerData(&replies);
    // The lower bound of the unlocked stage is 1, so 0 is raised to it.
    EXPECT_EQ(Saved<int>(Key(SaveKeyType::UNLOCKED_STAGE), 0), 1);
}

TEST_F(ServerPlayerDataTest, BadSectionLeavesTheWholeDeviceSaveAndTheAccountUnmoved) {
    struct Case {
        std::string name;
        PlayerDataSection section;
        std::string body;
    };
    // The device held gold 77, chip 8 and gem 6; no section of a failed move reaches the save, also
    // not the amounts read before the bad member, nor the sections before or after it.
    const std::vector<Case> cases = {
        {"goods not JSON", PlayerDataSection::Goods, "<html>502</html>"},
        {"goods not an object", PlayerDataSection::Goods, "[1000, 50]"},
        {"goods gold of the wrong kind", PlayerDataSection::Goods, R"({"gold": "lots", "chip": 1, "gem": 1, "freeGem": 1})"},
        {"goods chip missing", PlayerDataSection::Goods, R"({"gold": 1000})"},
        {"goods second gem amount missing", PlayerDataSection::Goods, R"({"gold": 1000, "chip": 50, "gem": 30})"},
        {"section missing", PlayerDataSection::Goods, ""},
        {"last section bad", PlayerDataSection::Weapon, R"({"weapons": 3})"},
        {"last section missing", PlayerDataSection::Weapon, ""},
    };
    // All cases share one manager, so the device state is set again before each of them; otherwise
    // a case could pass on what an earlier one left behind.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        data->SetHasMigrationOnRemoveServer(false);
        data->SetGold(77);
        data->SetChip(8);
        data->SetGem(6);
        data->SetFreeProductReceived(10, "03/01/2026 10:00:00");
        // These three are not set by the test, so their present values are noted before the move
        // and compared after it. FullAccount would change the selected character to 3 and the
        // pistol to level 3.
        const int selected = data->SelectPlayer;
        const int pistol = data->GetWeaponLevel(WeaponType::Pistol);
        const std::string stage = Saved<std::string>(data->GetStageRecordKey(1, 1), "");
        Replies replies = FullAccount();
        // An empty body stands for a section without a reply: its entry is taken out of the map,
        // which is a different case from a reply with empty text.
        if (c.body.empty()) {
            replies.erase(c.section);
        } else {
            replies[c.section] = c.body;
        }
        EXPECT_FALSE(data->ApplyServerPlayerData(&replies));
        EXPECT_FALSE(data->HasMigrationOnRemoveServer);
        // The fallback is true, so this holds only if the save really contains false.
        EXPECT_FALSE(Saved<bool>(Key(SaveKeyType::HASMIGRATIONONREMOVESERVER), true));
        EXPECT_EQ(data->GoldCount, 77);
        EXPECT_EQ(data->ChipCount, 8);
        EXPECT_EQ(data->GemCount, 6);
        EXPECT_EQ(data->SelectPlayer, selected);
        EXPECT_EQ(data->GetWeaponLevel(WeaponType::Pistol), pistol);
        // Purchases and package timers come from good sections of the same account; finding none
        // shows that good sections are held back as well when another one fails.
        EXPECT_EQ(data->GetPurchaseCount(5001), 0);
        EXPECT_FALSE(data->Save().KeyExists(data->GetRecommendPackageKey(PackageType::FirstPack)));
        EXPECT_EQ(Saved<std::string>(data->GetStageRecordKey(1, 1), ""), stage);
        EXPECT_TRUE(data->RecvFreeDict.contains(10));  // the free products' receipts stay
        // A refused move still leaves the manager ready for use.
        EXPECT_TRUE(data->IsInitialized);
    }
}

// An object without its list is accepted and read as an empty list, unlike a list member of the
// wrong kind, such as "weapons": 3, which fails the move.
TEST_F(ServerPlayerDataTest, ListsTheServiceLeavesOutReadAsEmpty) {
    data->AddEquipment(1002001, 1);  // slot 1 on the device
    Replies replies = FullAccount();
    for (PlayerDataSection section :
         {PlayerDataSection::Character, PlayerDataSection::Pet, PlayerDataSection::PurchaseList,
          PlayerDataSection::RecommendList, PlayerDataSection::Equipment, PlayerDataSection::StageNormal,
          PlayerDataSection::StageHard, PlayerDataSection::Weapon})
        replies[section] = "{}";
    EXPECT_TRUE(data->ApplyServerPlayerData(&replies));
    EXPECT_TRUE(data->HasMigrationOnRemoveServer);
    // Goods and Player keep their full replies here, so their values still arrive next to the
    // empty lists.
    EXPECT_EQ(data->GoldCount, 1000);
    EXPECT_EQ(data->SelectPlayer, 3);
    std::vector<bool> players(12, false);
    players[0] = true;  // the first character is always there
    EXPECT_EQ(data->UnlockedPlayerList, players);
    EXPECT_EQ(data->UnlockedPetList, std::vector<bool>(12, false));
    ASSERT_EQ(data->OwnedEquipList.size(), 1u);  // the device's own piece stays
    EXPECT_EQ(data->OwnedEquipList[0]->Slot, 1);
    EXPECT_EQ(data->GetPurchaseCount(5001), 0);
}

// The grades are pulled to the nearest bound: 7 becomes 3 and -4 becomes 0. A weapon type outside
// the known ones drops that entry alone, and the call still returns true.
TEST_F(ServerPlayerDataTest, WeaponGradesStayWithinZeroToThreeAndUnknownTypesAreSkipped) {
    Replies replies = FullAccount();
    replies[PlayerDataSection::Weapon] =
        R"({"weapons": [{"weaponType": 1, "weaponIndex": 101003, "grade": 7},
                        {"weaponType": 2, "weaponIndex": 102001, "grade": -4},
                        {"weaponType": 0, "weaponIndex": 101002, "grade": 1},
                        {"weaponType": 11, "weaponIndex": 101002, "grade": 1},
                        {"weaponType": -3, "weaponIndex": 101002, "grade": 1}]})";
    EXPECT_TRUE(data->ApplyServerPlayerData(&replies));
    EXPECT_EQ(Saved<int>(data->GetWeaponGradeKey(WeaponType::Pistol), -1), 3);
    EXPECT_EQ(Saved<int>(data->GetWeaponGradeKey(WeaponType::Katana), -1), 0);
    // Neither key may exist for these types, although their entries name a weapon row that is
    // valid for the pistol's family.
    for (const int type : {0, 11, -3}) {
        SCOPED_TRACE(type);
        EXPECT_FALSE(data->Save().KeyExists(data->GetWeaponLevelKey(static_cast<WeaponType>(type))));
        EXPECT_FALSE(data->Save().KeyExists(data->GetWeaponGradeKey(static_cast<WeaponType>(type))));
    }
}

// The second piece has no grade, which fails the whole move. The good piece before it, in slot 4,
// must not stay behind in the list or in the save.
TEST_F(ServerPlayerDataTest, FailingEntryKeepsNothingOfTheMove) {
    Replies replies = FullAccount();
    replies[PlayerDataSection::Equipment] =
        R"({"equipments": [{"slot": 4, "tableId": 1001002, "grade": 3, "equipped": true},
                           {"slot": 5, "tableId": 1001001, "equipped": false}]})";
    EXPECT_FALSE(data->ApplyServerPlayerData(&replies));
    EXPECT_TRUE(data->OwnedEquipList.empty());
    EXPECT_FALSE(data->Save().KeyExists(data->GetEquipSlotKey(4)));
    EXPECT_FALSE(data->HasMigrationOnRemoveServer);
}

// Equipment is merged by slot instead of replaced as a whole: the device's piece in slot 1 stays
// and the account's piece in slot 4 joins it.
TEST_F(ServerPlayerDataTest, EntriesTheDeviceHasAndTheReplyLacksStay) {
    data->AddEquipment(1002001, 1);  // slot 1 on the device
    const Replies replies = FullAccount();
    EXPECT_TRUE(data->ApplyServerPlayerData(&replies));
    ASSERT_EQ(data->OwnedEquipList.size(), 2u);
    EXPECT_EQ(data->OwnedEquipList[0]->Slot, 1);
    EXPECT_EQ(data->OwnedEquipList[1]->Slot, 4);
}

// A null pointer counts as no reply at all: the call returns false and the gold of 9 stays in the
// save.
TEST_F(ServerPlayerDataTest, NoRepliesDoNothing) {
    data->SetGold(9);
    EXPECT_FALSE(data->ApplyServerPlayerData(nullptr));
    EXPECT_EQ(Saved<int>(Key(SaveKeyType::GOLD), 0), 9);
    EXPECT_FALSE(data->HasMigrationOnRemoveServer);
}

}  // namespace
