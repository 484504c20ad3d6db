/*
 * Checks the enum types behind the table columns: that their tables are ordered and named after
 * their types, then that parsing, stepping and lookup give the expected values. Typed calls name
 * the enum as a template argument and need no catalog here. Lookups by a type's name come last,
 * because they follow the EnumCatalog::Load call that hands over the tables.
 */
#include <gtest/gtest.h>

#include <string>

#include "framework/CommonExtensionUtil.h"
#include "framework/EnumCatalog.h"
#include "tables/TableEnumTypes.h"
#include "game/common/EnumTableChecks.h"

namespace {

using C = CommonExtensionUtil;

TEST(TableEnumTypes, EveryTableIsOrderedAndNamedAfterItsType) {
    game_test::ExpectTablesNamedAfterTheirTypes<
        EnemyGrade, EnemyAttackType, EnemyBulletType, DropExpSize, RewardCategory, RewardBoxType, GoodsType, GradeType,
        SkillLevelStep, WeaponType, ActiveSkillType, PassiveSkillType, PetSkillType, PetSkillSlotType, StatType,
        EquipPartType, EquipSetType, RewardType, PriceType, MissionPeriodType, MissionType, MissionPointStep,
        LanguageType, OstraKit::DataSourceType, OstraKit::SheetCellDetectMode>();
    // The count equals the number of types listed above, so a type added to All() must also join
    // that list.
    EXPECT_EQ(TableEnumTypes::All().size(), 25u);
    game_test::ExpectOrderedTables(TableEnumTypes::All());
}

TEST(TableEnumTypes, NamesAndValuesAsTheColumnsHoldThem) {
    // Names are compared letter for letter, so respelling an enumerator fails here.
    EXPECT_EQ(EnumTypeOf<DropExpSize>::Get().NameOf(2), "Midium");
    EXPECT_EQ(EnumTypeOf<GoodsType>::Get().NameOf(static_cast<int>(GoodsType::PosionS)), "PosionS");
    // Parsing ignores case here: the lower-case text still finds Supernova.
    EXPECT_EQ(C::ParseEnum<PetSkillType>("supernova"), PetSkillType::Supernova);
    EXPECT_EQ(C::NextEnumValue(PetSkillType::StarBomb), PetSkillType::Magnetic);
    EXPECT_EQ(C::ParseEnumOrDefault<WeaponType>("DragonGun"), WeaponType::DragonGun);
    EXPECT_EQ(C::GetEnumValueAt<LanguageType>(7), LanguageType::HI);

    EnumCatalog::Load(TableEnumTypes::All());
    EXPECT_EQ(C::FindEnumType("WeaponType"), &EnumTypeOf<WeaponType>::Get());
    // The catalog key joins namespace and type with a dot, not with ::.
    EXPECT_EQ(C::ParseEnumValue("OstraKit.DataSourceType", "G_SHEET_V4", false), 3);
}

}  // namespace
