/*
 * Checks that the enum tables stay ordered and named after their types, and that the text held in
 * a save turns back into the same enum values. Every weapon and package type goes through NameOf
 * and its parser; the checks after those loops pin single cases: numbers as text, unknown values
 * and unknown names.
 */
#include <gtest/gtest.h>

#include <string>

#include "framework/CommonExtensionUtil.h"
#include "playerdata/MissionEnums.h"
#include "playerdata/PlayerDataEnumTypes.h"
#include "playerdata/PlayerDataEnums.h"
#include "game/common/EnumTableChecks.h"

namespace {

TEST(PlayerDataEnumTypes, EveryTableIsOrderedAndNamedAfterItsType) {
    game_test::ExpectTablesNamedAfterTheirTypes<SaveKeyType, DifficultyType, StageRewardType, PackageType,
                                                LevelUpChoiceType, MissionState, PlayerDataSection>();
    EXPECT_EQ(EnumTypeOf<SaveKeyType>::Get().Count(), SaveKeyTypeCount);
    EXPECT_EQ(EnumTypeOf<PlayerDataSection>::Get().Count(), PlayerDataSectionCount);
    game_test::ExpectOrderedTables(PlayerDataEnumTypes::All());
}

// The save writes these names: they read back as they were written, and numbers still read.
TEST(PlayerDataEnumTypes, SavedNamesReadBack) {
    for (const WeaponType type : PlayerDataEnums::AllWeaponTypes())
        EXPECT_EQ(PlayerDataEnums::ParseWeaponType(PlayerDataEnums::NameOf(type)), type);
    for (const PackageType type : PlayerDataEnums::AllPackageTypes())
        EXPECT_EQ(PlayerDataEnums::ParsePackageType(PlayerDataEnums::NameOf(type)), type);
    EXPECT_EQ(PlayerDataEnums::NameOf(PackageType::WPack_Gatling_2), "WPack_Gatling_2");
    // A value without an enumerator gives an empty name here, while MissionTypeName below falls
    // back to the number, so 77 becomes "77".
    EXPECT_EQ(PlayerDataEnums::NameOf(static_cast<WeaponType>(42)), "");
    EXPECT_EQ(PlayerDataEnums::ParseGradeType("Apex"), GradeType::Apex);
    // Text made of digits is taken as the enumerator's number, so "4" reads as Army.
    EXPECT_EQ(PlayerDataEnums::ParseEquipSetType("4"), EquipSetType::Army);
    EXPECT_EQ(PlayerDataEnums::ParseEquipPartType("shoes"), std::nullopt);
    EXPECT_EQ(MissionTypeName(MissionType::DailyMissionClear), "DailyMissionClear");
    EXPECT_EQ(MissionTypeName(static_cast<MissionType>(77)), "77");
    EXPECT_EQ(ParseMissionState("Complete"), MissionState::Complete);
    EXPECT_EQ(ParseGoodsType("PosionL"), GoodsType::PosionL);
    EXPECT_EQ(ParseGoodsType("Potion"), std::nullopt);
    // This parser ignores case: the all-lowercase text still finds InGmaeDrop.
    EXPECT_EQ(CommonExtensionUtil::ParseEnum<StageRewardType>("ingmaedrop"), StageRewardType::InGmaeDrop);
}

}  // namespace
