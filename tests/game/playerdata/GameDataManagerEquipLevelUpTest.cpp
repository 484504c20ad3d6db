// Owned equipment (slots, equipping, levelling, crafting) and the level-up choices.
#include <algorithm>
#include <set>

#include "GameDataTestFixture.h"
#include "engine/io/SaveFile.h"
#include "playerdata/PlayerSaveStore.h"

using playerdata_test::GameDataTest;

// The constructor gets only a slot, a table id, a grade and a worn flag, so part, set class and
// level have to come from the digits of the id. In 2013005 the leading 2 is the part, the 3 in
// front of the last three digits is the set class, and the closing 5 is the level.
TEST_F(GameDataTest, EquipmentIdsDecode) {
    const OwnedEquipRecord piece(1, 2013005, 1, false);
    EXPECT_EQ(piece.Part, 2);
    EXPECT_EQ(piece.SetClass, 3);
    EXPECT_EQ(piece.Level, 5);
}

TEST_F(GameDataTest, SlotsTakeTheLowestFreeNumber) {
    GameDataManager* data = Start();
    for (int i = 0; i < 4; ++i) data->AddEquipment(1001001, 1);
    data->RemoveEquipment(3);
    // The key has to go along with the piece, since loading rebuilds the list from these keys and
    // a key left behind would bring the piece back on the next start.
    EXPECT_FALSE(data->Save().KeyExists("FMT_EQLIST_3"));
    const std::vector<int> reserved{3};
    // Slots 1, 2 and 4 are held and 3 is reserved, which leaves 5. The reservation counts for this
    // one call only: the next AddEquipment takes slot 3.
    EXPECT_EQ(data->FindFreeEquipSlot(&reserved), 5);
    EXPECT_EQ(data->AddEquipment(1001001, 1)->Slot, 3);
    EXPECT_EQ(data->AddEquipment(999, 1), nullptr);  // no such row
    // Empties only the list in memory and leaves the saved keys alone. That slot 1 then counts as
    // free shows that the search goes by the list.
    data->OwnedEquipList.clear();
    EXPECT_EQ(data->FindFreeEquipSlot(&reserved), 1);
}

TEST_F(GameDataTest, FullListAddsNothing) {
    GameDataManager* data = Start();
    for (int i = 0; i < 300; ++i) ASSERT_NE(data->AddEquipment(1001001, 1), nullptr);
    EXPECT_TRUE(data->IsEquipmentFull());
    EXPECT_EQ(data->GetFreeEquipSlotCount(), 0);
    EXPECT_EQ(data->AddEquipment(1001001, 1), nullptr);
    // A product that is not an equipment box needs no room; an equipment box of reward 2 needs 1 + 2.
    EXPECT_TRUE(data->HasEquipRoomForProduct(*data->GetProductRow(10)));
    Ostra79::TableProduct box;
    box.ProductType = static_cast<int>(RewardType::EquipBox);
    box.RewardIndex = 2;
    EXPECT_FALSE(data->HasEquipRoomForProduct(box));
    // Three removals leave 297 of 300 held, so exactly the 3 places the box needs are free. One
    // more piece brings that down to 2 and the box is refused again.
    for (int slot = 1; slot <= 3; ++slot) data->RemoveEquipment(slot);
    EXPECT_TRUE(data->HasEquipRoomForProduct(box));
    data->AddEquipment(1001001, 1);
    EXPECT_FALSE(data->HasEquipRoomForProduct(box));
}

TEST_F(GameDataTest, EquippingLeavesOnePieceOfAPartWorn) {
    GameDataManager* data = Start();
    auto a = data->AddEquipment(1001001, 1);
    auto b = data->AddEquipment(1002001, 1);
    // Both ids begin with 1, so the two pieces compete for the Head part although their sets
    // differ.
    data->EquipItem(a.get());
    data->EquipItem(b.get());
    EXPECT_FALSE(a->Equipped);
    EXPECT_TRUE(b->Equipped);
    EXPECT_EQ(data->FindEquippedByPart(EquipPartType::Head), b);
    // The piece taken off is saved as well, not only the one put on. Otherwise slot 1 would still
    // read as worn after a restart and two Head pieces would be equipped.
    EXPECT_NE(data->Save().Load<std::string>("FMT_EQLIST_1").find("False"), std::string::npos);
    data->UnequipPart(EquipPartType::Head);
    EXPECT_FALSE(data->HasEquippedPart(EquipPartType::Head));
}

TEST_F(GameDataTest, LevelUpStopsAtTheCapAndAtTheEndOfTheChain) {
    GameDataManager* data = Start();
    auto piece = data->AddEquipment(1001001, 1);  // grade C: cap 5
    data->EquipmentLevelUp(piece->Slot);
    EXPECT_EQ(piece->TableId, 1001002);
    data->EquipmentLevelUp(piece->Slot);
    EXPECT_EQ(piece->TableId, 1001003);
    // Level 3 is still below the cap of 5, so here only the missing next row can stop the
    // level-up.
    data->EquipmentLevelUp(piece->Slot);  // row 1001003 ends the chain
    EXPECT_EQ(piece->TableId, 1001003);
    EXPECT_EQ(piece->Level, 3);
    auto apex = data->AddEquipment(1001001, 5);  // four cap entries: grade 5 caps at 1
    EXPECT_EQ(apex->GetMaxLevel(), 1);
    // The opposite case: row 1001002 exists, as the first piece showed, so only the cap of 1 holds
    // this piece back.
    data->EquipmentLevelUp(apex->Slot);
    EXPECT_EQ(apex->Level, 1);
}

TEST_F(GameDataTest, CraftingEdgeCases) {
    GameDataManager* data = Start();
    auto target = data->AddEquipment(1001001, 1);
    auto m1 = data->AddEquipment(1001001, 1);
    auto m2 = data->AddEquipment(1001001, 1);
    // Three pieces with the same id and grade make a set: one target and two materials.
    EXPECT_TRUE(data->HasCraftableEquipSet());
    // A material that is the target itself, or one material given twice, crafts nothing.
    data->CraftEquipment(target->Slot, target->Slot, m1->Slot);
    data->CraftEquipment(target->Slot, m1->Slot, m1->Slot);
    EXPECT_EQ(target->Grade, 1);
    EXPECT_EQ(data->OwnedEquipList.size(), 3u);
    data->CraftEquipment(target->Slot, m1->Slot, m2->Slot);
    EXPECT_EQ(target->Grade, 2);
    // Crafting raises the grade and keeps the table id, while levelling moves the piece to another
    // id.
    EXPECT_EQ(target->TableId, 1001001);
    ASSERT_EQ(data->OwnedEquipList.size(), 1u);
    EXPECT_FALSE(data->Save().KeyExists("FMT_EQLIST_2"));
    EXPECT_EQ(GameDataManager::ParseOwnedEquip(data->Save().Load<std::string>("FMT_EQLIST_1")).Grade, 2);
    EXPECT_FALSE(data->HasCraftableEquipSet());

    // The materials freed slots 2 and 3, so these three pieces take slots 2, 3 and 4. A piece of
    // grade 6 goes no higher, and the refused craft must not use up the materials: 1 + 3 = 4
    // pieces stay.
    auto apex = data->AddEquipment(2003005, 6);
    auto a1 = data->AddEquipment(2003005, 6);
    auto a2 = data->AddEquipment(2003005, 6);
    data->CraftEquipment(apex->Slot, a1->Slot, a2->Slot);
    EXPECT_EQ(apex->Grade, 6);
    EXPECT_EQ(data->OwnedEquipList.size(), 4u);
    data->CraftEquipment(99, a1->Slot, a2->Slot);  // no target
    EXPECT_EQ(data->OwnedEquipList.size(), 4u);
}

TEST_F(GameDataTest, BattleSkillListsFillSlotsByLevel) {
    GameDataManager* data = Start();
    data->AddBattleActiveSkill(105003);  // no 105002 held
    EXPECT_EQ(*data->BattleActiveSkills, (SkillIdArray{0, 0, 0, 0}));
    data->AddBattleActiveSkill(105001);
    // A skill rises one level at a time and in its own slot: 105002 replaces 105001 at index 0
    // instead of taking a second slot.
    data->AddBattleActiveSkill(105002);
    data->AddBattlePassiveSkill(203001);
    data->AddBattleWeaponSkillLevel(1);
    data->AddBattleWeaponSkillLevel(4);  // outside the list
    EXPECT_EQ(data->GetBattleActiveSkillIdAt(0), 105002);
    EXPECT_EQ(data->GetBattleActiveSkillIdAt(7), 0);
    // The search goes by kind and returns the held id with its level, or 0 if no skill of that
    // kind is held.
    EXPECT_EQ(data->FindBattleActiveSkillId(ActiveSkillType::ElectricMine), 105002);
    EXPECT_EQ(data->FindBattlePassiveSkillId(PassiveSkillType::Atk), 0);
    EXPECT_EQ(data->GetBattleWeaponSkillLevelAt(1), 2);
    EXPECT_FLOAT_EQ(data->GetPassiveSkillValue(PassiveSkillType::ActSkillCool), 0.1f);
    EXPECT_EQ(data->GetPassiveSkillValue(PassiveSkillType::None), 0.0f);
}

TEST_F(GameDataTest, WeaponTierGates) {
    GameDataManager* data = Start();
    // The pick is random, so many draws collect every tier that can come up. The sets are compared
    // exactly, so a missing tier fails as well as a forbidden one.
    std::set<int> offered;
    for (int i = 0; i < 200; ++i) offered.insert(data->PickWeaponSkillTier(nullptr));
    EXPECT_EQ(offered, (std::set<int>{1}));  // grade 1
    // Grade 3 no longer rules out any tier, so the levels decide. With 3, 1, 0 tier 2 is open
    // because tier 1 is above 2, while tier 3 stays closed with tier 2 at 1.
    data->WeaponGradeDict[WeaponType::Pistol] = 3;
    *data->BattleWeaponSkillLevels = {3, 1, 0};
    offered.clear();
    for (int i = 0; i < 200; ++i) offered.insert(data->PickWeaponSkillTier(nullptr));
    EXPECT_EQ(offered, (std::set<int>{1, 2}));
    *data->BattleWeaponSkillLevels = {5, 2, 2};
    offered.clear();
    for (int i = 0; i < 200; ++i) offered.insert(data->PickWeaponSkillTier(nullptr));
    // Tier 1 has reached 5 and drops out; tier 3 now comes up with tier 2 at level 2.
    EXPECT_EQ(offered, (std::set<int>{2, 3}));
}

TEST_F(GameDataTest, SkillPickersAtTheirLimits) {
    GameDataManager* data = Start();
    for (int i = 0; i < 100; ++i) {
        const int id = data->PickActiveSkillChoice(nullptr);
        EXPECT_EQ(id % 1000, 1);  // nothing held: always a new level-1 skill
    }
    *data->BattleActiveSkills = {101005, 102005, 103005, 104005};
    // All four slots are taken and each skill is at level 5, so there is neither room for a new
    // skill nor one to raise.
    EXPECT_EQ(data->PickActiveSkillChoice(nullptr), -1);
    data->SetEquippedWeapon(WeaponType::Katana);
    for (int i = 0; i < 300; ++i) EXPECT_NE(data->PickPassiveSkillChoice(nullptr), 207001);
    *data->BattleWeaponSkillLevels = {5, 0, 0};
    *data->BattlePassiveSkills = {201005, 202005, 203005, 204005};
    // Every source is used up: tier 1 is at 5, a grade-1 Katana opens no other tier, and both
    // skill lists are full at level 5. The active list is still the one filled above.
    EXPECT_FALSE(data->BuildLevelUpChoices().has_value());
}

// 10,000 seeded drawings over battles with a grade-2 Pistol and a grade-1 Katana: never a repeated
// entry, only what the weapon, grade and level gates allow, recovery once nothing is left, and the
// same drawings for the same seed.
TEST_F(GameDataTest, TenThousandSeededLevelUpDrawings) {
    GameDataManager* data = Start();
    data->WeaponGradeDict[WeaponType::Pistol] = 2;
    auto holds = [](const SkillIdArray& held, int id) { return std::find(held.begin(), held.end(), id) != held.end(); };
    // Compares ids without their last three digits, so a held 105002 counts as the same kind as
    // 105001. Empty slots are 0 and are skipped.
    auto holdsKind = [](const SkillIdArray& held, int id) {
        return std::any_of(held.begin(), held.end(), [&](int h) { return h > 0 && h / 1000 == id / 1000; });
    };
    auto draw = [&](std::uint32_t seed) {
        // Seeding here and resetting the lists and weapon at i = 0 gives each call the same
        // starting point, without which two runs could not be compared.
        engine::Random::InitState(seed);
        std::vector<LevelUpChoice> all;
        int recoveries = 0;
        for (int i = 0; i < 10000; ++i) {
            // A new battle every 50 drawings, the weapon switching between them.
            if (i % 50 == 0) {
                *data->BattleWeaponSkillLevels = {1, 0, 0};
                *data->BattleActiveSkills = {0, 0, 0, 0};
                *data->BattlePassiveSkills = {0, 0, 0, 0};
                data->SetEquippedWeapon((i / 50) % 2 == 0 ? WeaponType::Pistol : WeaponType::Katana);
            }
            const bool katana = data->EquippedWeapon == static_cast<int>(WeaponType::Katana);
            const int grade = katana ? 1 : 2;
            const auto choices = data->BuildLevelUpChoices();
            // Leaving the round here also keeps choices->back() below from being called on an
            // empty list.
            if (!choices || choices->empty()) {
                ++recoveries;
                continue;
            }
            EXPECT_LE(choices->size(), 3u);
            std::set<std::pair<int, int>> seen;
            for (const LevelUpChoice& c : *choices) {
                EXPECT_TRUE(seen.insert({c.Type, c.Value}).second);
                const int level = c.Value % 1000;
                if (c.Type == static_cast<int>(LevelUpChoiceType::WeaponSkill)) {
                    EXPECT_GE(c.Value, 1);
                    EXPECT_LE(c.Value, grade);
                    EXPECT_LT(data->GetBattleWeaponSkillLevelAt(c.Value), 5);
                    // Only the Pistol gets here, since the grade check above limits the Katana to
                    // tier 1.
                    if (c.Value == 2) {
                        EXPECT_GT(data->GetBattleWeaponSkillLevelAt(1), 2);
                    }
                } else {
                    const SkillIdArray& held = c.Type == static_cast<int>(LevelUpChoiceType::ActiveSkill)
                                                   ? *data->BattleActiveSkills
                                                   : *data->BattlePassiveSkills;
                    EXPECT_GE(level, 1);
                    EXPECT_LE(level, 5);
                    if (level == 1) {
                        EXPECT_FALSE(holdsKind(held, c.Value));
                    } else {
                        // A higher level needs the level just below it in the list: 105003 may be
                        // offered only while 105002 is held.
                        EXPECT_TRUE(holds(held, c.Value - 1));
                    }
                    if (katana && c.Type == static_cast<int>(LevelUpChoiceType::PassiveSkill) && level == 1) {
                        EXPECT_NE(c.Value, 207001);
                    }
                }
                all.push_back(c);
            }
            // Taking a choice moves the battle on, so later drawings meet higher levels and fuller
            // lists. It comes after the checks, which need the lists as they were when the choices
            // were built.
            const LevelUpChoice& taken = choices->back();
            if (taken.Type == static_cast<int>(LevelUpChoiceType::WeaponSkill)) data->AddBattleWeaponSkillLevel(taken.Value);
            if (taken.Type == static_cast<int>(LevelUpChoiceType::ActiveSkill)) data->AddBattleActiveSkill(taken.Value);
            if (taken.Type == static_cast<int>(LevelUpChoiceType::PassiveSkill)) data->AddBattlePassiveSkill(taken.Value);
        }
        return std::make_pair(all, recoveries);
    };
    const auto first = draw(2024);
    EXPECT_EQ(first, draw(2024));
    EXPECT_NE(first.first, draw(2025).first);
    // A Katana battle has at most 4 weapon levels, 4 x 5 active and 4 x 5 passive levels to take,
    // 44 in all, so its 50 drawings must run out of choices.
    EXPECT_GT(first.second, 0);  // full battles fall back to recovery
}
