// One owned piece decodes part, set class and level from its table id; its grade is its own, and
// levels move only inside the piece's family of ids.
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "playerdata/GameDataManager.h"
#include "playerdata/OwnedEquipRecord.h"

namespace {

TEST(OwnedEquipRecord, TheTableIdGivesPartSetClassAndLevel) {
    const OwnedEquipRecord piece(4, 3002017, 2, true);
    EXPECT_EQ(piece.Part, 3);
    EXPECT_EQ(piece.SetClass, 2);
    EXPECT_EQ(piece.Level, 17);
    EXPECT_EQ(piece.Grade, 2);  // not part of the id
    EXPECT_TRUE(piece.Equipped);
}

TEST(OwnedEquipRecord, ValidityOfFilledAndEmptySlots) {
    struct Case {
        int slot, tableId;
        bool valid, emptyOrValid;
    };
    const Case cases[] = {{1, 1001001, true, true}, {0, 0, false, true}, {-1, 0, false, true},
                          {3, 0, false, false}, {0, 1001001, false, true}, {2, -5, false, false}};
    for (const Case& c : cases) {
        OwnedEquipRecord piece;
        piece.Slot = c.slot;
        piece.TableId = c.tableId;
        EXPECT_EQ(piece.IsValid(), c.valid) << c.slot << "/" << c.tableId;
        EXPECT_EQ(piece.IsEmptyOrValid(), c.emptyOrValid) << c.slot << "/" << c.tableId;
    }
}

TEST(OwnedEquipRecord, GradeStopsAtSixAndLevelsStayInTheFamily) {
    OwnedEquipRecord piece(1, 2001005, 5, false);
    EXPECT_TRUE(piece.CanGradeUp());
    piece.GradeUp();
    EXPECT_EQ(piece.Grade, 6);
    EXPECT_FALSE(piece.CanGradeUp());
    piece.GradeUp();
    EXPECT_EQ(piece.Grade, 6);

    piece.LevelUp();
    EXPECT_EQ(piece.TableId, 2001006);
    EXPECT_EQ(piece.Level, 6);
    piece.SetTableIdInFamily(2001042);
    EXPECT_EQ(piece.TableId, 2001042);
    EXPECT_EQ(piece.Level, 42);
    piece.SetTableIdInFamily(2002001);  // another set class: refused
    piece.SetTableIdInFamily(1001001);  // another part: refused
    EXPECT_EQ(piece.TableId, 2001042);
    EXPECT_EQ(piece.Level, 42);
}

TEST(OwnedEquipRecord, WithoutTheManagerTheCapIsTheOwnLevel) {
    engine::Engine::Instance().ResetState();
    ASSERT_FALSE(GameDataManager::HasInstance());
    const OwnedEquipRecord piece(1, 1001009, 3, false);
    EXPECT_EQ(piece.GetMaxLevel(), 9);
    EXPECT_EQ(piece.GetLevelCap(), 9);
    EXPECT_FALSE(piece.CanLevelUp());
}

}  // namespace
