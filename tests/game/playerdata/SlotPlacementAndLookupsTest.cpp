// Player-data operations that no screen calls yet: placing a piece at a given slot, moving a piece
// inside its family, showing a chip count, spending chips, stat look-ups by id and for the selected
// character, and the mission row look-ups.
#include "GameDataTestFixture.h"

#include "playerdata/OwnedEquipRecord.h"
#include "tables/TableMission.h"
#include "tables/TableMissionPointReward.h"

namespace playerdata_test {
namespace {

// Adds mission rows and a point reward to the fixture tables before a test calls Start, so that
// the look-ups have rows to find, including two of the same period and type.
class SlotPlacementAndLookupsTest : public GameDataTest {
protected:
    void SetUp() override {
        GameDataTest::SetUp();
        Ostra79::TableSet set = MakeFixtureTables();
        // Only index, period and type differ between the rows; the count and the reward are filled
        // with the same values, as the look-ups below do not depend on them.
        auto mission = [&](int index, int period, int type) {
            Ostra79::TableMission row;
            row.MISSION_INDEX = index;
            row.MISSION_PERIOD = period;
            row.MISSION_TYPE = type;
            row.MISSION_CNT = 1;
            row.REWARD_TYPE = 3;
            row.REWARD_CNT = 1;
            Put(set, row);
        };
        mission(11, 1, 4);
        mission(12, 1, 5);
        mission(13, 1, 4);  // the same type again: the first row is the one found
        // Type 4 again but in period 2, which shows that a look-up must match both numbers.
        mission(21, 2, 4);
        Ostra79::TableMissionPointReward point;
        point.MISSION_PT_REWARD_INDEX = 301;
        point.MISSION_PERIOD = 1;
        point.NEED_POINT = 40;
        point.REWARD_TYPE = 3;
        point.REWARD_VALUE = 5;
        Put(set, point);
        WriteTables(set);
    }
};

// The order matters: the first placement fills an occupied slot, then come the refusals, and last
// a free slot. The list size tells them apart: unchanged after a replacement or a refusal, one
// more after a new piece.
TEST_F(SlotPlacementAndLookupsTest, PlacingAtASlotReplacesItsPieceAndRefusesWhatCannotBePlaced) {
    GameDataManager* data = Start();
    auto first = data->AddEquipment(1001001, 1);
    ASSERT_NE(first, nullptr);
    const int slot = first->Slot;
    const std::size_t count = data->OwnedEquipList.size();

    auto placed = data->PlaceEquipmentAtSlot(slot, 2003005, 3);
    ASSERT_NE(placed, nullptr);
    EXPECT_EQ(placed->Slot, slot);
    EXPECT_EQ(placed->TableId, 2003005);
    EXPECT_EQ(placed->Grade, 3);
    EXPECT_FALSE(placed->Equipped);
    EXPECT_EQ(data->OwnedEquipList.size(), count);  // the old piece of the slot went
    // Replacing the piece shows one message that names the slot; the count is checked again after
    // the refusals, which must add none.
    ASSERT_EQ(scene_->Toasts.size(), 1u);
    EXPECT_NE(scene_->Toasts[0].find(std::to_string(slot)), std::string::npos);

    EXPECT_EQ(data->PlaceEquipmentAtSlot(-1, 1001001, 1), nullptr);
    EXPECT_EQ(data->PlaceEquipmentAtSlot(slot + 50, 9999999, 1), nullptr);  // no such row
    EXPECT_EQ(data->OwnedEquipList.size(), count);
    // An id without a row at an occupied slot leaves its piece where it is.
    EXPECT_EQ(data->PlaceEquipmentAtSlot(slot, 9999999, 1), nullptr);
    EXPECT_EQ(data->OwnedEquipList.size(), count);
    // Compares the pointers, so the slot must still hold the very same record and not a new one
    // with equal values.
    EXPECT_EQ(data->FindOwnedEquipBySlot(slot), placed);
    EXPECT_EQ(scene_->Toasts.size(), 1u);
    // A free slot far beyond the used ones is accepted as given, and the new piece goes to the end
    // of the list.
    auto fresh = data->PlaceEquipmentAtSlot(slot + 50, 1002001, 1);
    ASSERT_NE(fresh, nullptr);
    EXPECT_EQ(data->OwnedEquipList.size(), count + 1);
    EXPECT_EQ(data->OwnedEquipList.back(), fresh);
}

TEST_F(SlotPlacementAndLookupsTest, MovingAPieceStaysInsideItsFamily) {
    GameDataManager* data = Start();
    auto piece = data->AddEquipment(1001001, 1);
    ASSERT_NE(piece, nullptr);
    // The held record is changed in place, so the pointer from AddEquipment sees the new id, and
    // the level follows it: 1001003 gives level 3.
    data->SetOwnedEquipTableId(piece->Slot, 1001003);
    EXPECT_EQ(piece->TableId, 1001003);
    EXPECT_EQ(piece->Level, 3);
    data->SetOwnedEquipTableId(piece->Slot, 1002001);  // another set class
    EXPECT_EQ(piece->TableId, 1001003);
    data->SetOwnedEquipTableId(piece->Slot + 77, 1001002);  // no piece there: nothing
    EXPECT_EQ(piece->TableId, 1001003);
}

TEST_F(SlotPlacementAndLookupsTest, ChipCountsShownAndSpent) {
    GameDataManager* data = Start();
    data->SetChip(10);
    // Taken after SetChip, so that an update made by that call does not count.
    const int updates = lobby_->Chip.Updates;
    data->SetChipShown(10, true);  // unchanged: the lobby is not told
    EXPECT_EQ(lobby_->Chip.Updates, updates);
    // A negative count is shown and stored as 0. The lobby receives the bounded number, not the -4
    // passed in.
    data->SetChipShown(-4, true);
    EXPECT_EQ(data->ChipCount, 0);
    EXPECT_EQ(lobby_->Chip.Value, 0);
    EXPECT_TRUE(lobby_->Chip.Animated);
    data->SetChipShown(25, false);
    EXPECT_EQ(data->ChipCount, 25);
    EXPECT_FALSE(lobby_->Chip.Animated);

    // Spending more than is held or a negative amount is refused and takes nothing. Without the
    // second refusal, spending -1 could add a chip.
    EXPECT_FALSE(data->TrySpendChip(26));
    EXPECT_FALSE(data->TrySpendChip(-1));
    EXPECT_EQ(data->ChipCount, 25);
    // Spending the exact amount is allowed and leaves 0.
    EXPECT_TRUE(data->TrySpendChip(25));
    EXPECT_EQ(data->ChipCount, 0);
    EXPECT_EQ(data->GetLoginType(), LoginType::None);  // nothing writes the channel
}

TEST_F(SlotPlacementAndLookupsTest, StatLookUpsByIdAndForTheSelectedCharacter) {
    GameDataManager* data = Start();
    const StatMap armour = data->GetEquipmentStatMapById(2003005);
    ASSERT_TRUE(armour.has_value());
    EXPECT_FLOAT_EQ(armour->at(StatType::Hp), 50.0f);
    EXPECT_FLOAT_EQ(armour->at(StatType::Critical), 0.5f);
    // An id without a row gives no map, which a caller can tell apart from a map without entries.
    EXPECT_FALSE(data->GetEquipmentStatMapById(4242).has_value());

    EXPECT_FLOAT_EQ(data->GetSelectedPlayerStat(StatType::Hp), 100.0f);
    auto head = data->AddEquipment(1001001, 1);
    // Equipping is what makes the piece count: the selected character's Hp goes from 100 to 150.
    data->EquipItem(head.get());
    EXPECT_FLOAT_EQ(data->GetSelectedPlayerStat(StatType::Hp), 150.0f);
    EXPECT_FLOAT_EQ(data->GetSelectedPlayerStat(StatType::Atk), 10.0f + 15.0f);  // row + pistol level 1
    // Writes the field directly to get a character without a row; the stat then reads as 0 instead
    // of failing.
    data->SelectPlayer = 9;  // no such character
    EXPECT_EQ(data->GetSelectedPlayerStat(StatType::Hp), 0.0f);
}

TEST_F(SlotPlacementAndLookupsTest, MissionRowLookUps) {
    GameDataManager* data = Start();
    const Ostra79::TableMission* row = data->FindMissionRow(1, 4);
    ASSERT_NE(row, nullptr);
    // Rows 11 and 13 both match period 1 and type 4; the first one wins, so the order of the rows
    // decides.
    EXPECT_EQ(row->MISSION_INDEX, 11);
    EXPECT_EQ(data->FindMissionRow(2, 4)->MISSION_INDEX, 21);
    EXPECT_EQ(data->FindMissionRow(2, 5), nullptr);
    std::vector<int> daily;
    for (const Ostra79::TableMission* r : data->GetMissionRows(MissionPeriodType::Daily))
        daily.push_back(r->MISSION_INDEX);
    // All rows of the period come back in table order, with both rows of type 4 kept.
    EXPECT_EQ(daily, (std::vector<int>{11, 12, 13}));
    // A period without rows gives an empty list.
    EXPECT_TRUE(data->GetMissionRows(static_cast<MissionPeriodType>(3)).empty());
    EXPECT_EQ(data->FindMissionPointRewardIndex(1, 40), 301);
    // The needed points must match exactly: 41 does not fall back to the reward for 40, and -1
    // means none was found.
    EXPECT_EQ(data->FindMissionPointRewardIndex(1, 41), -1);
    ASSERT_NE(data->GetMissionPointRewardRowById(301), nullptr);
    EXPECT_EQ(data->GetMissionPointRewardRowById(301)->REWARD_VALUE, 5);
    EXPECT_EQ(data->GetMissionPointRewardRowById(302), nullptr);
}

}  // namespace
}  // namespace playerdata_test
