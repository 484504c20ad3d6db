/*
 * Declares, for each enumeration, where its table of names and numbers is found. Code that knows
 * the type asks EnumTypeOf<E>::Get, and code that has only a name or has to look at all of them
 * goes through TableEnumTypes::All. Only declarations stand here; the data sits in one source
 * file, so users of the header share one copy.
 */
#pragma once
// The tables of the enumerations that the table columns and the authoring kit hold.
#include <span>

#include "framework/EnumType.h"
#include "tables/TableEnums.h"
#include "tables/kit/DataAssetEnums.h"

// A specialisation has to be seen before EnumTypeOf is first used with its type, so code that uses
// one includes this header. A new enumeration needs a declaration here, a definition of Get and an
// entry in the list behind All.
template <>
struct EnumTypeOf<EnemyGrade> {
    static const EnumType& Get();
};
template <>
struct EnumTypeOf<EnemyAttackType> {
    static const EnumType& Get();
};
template <>
struct EnumTypeOf<EnemyBulletType> {
    static const EnumType& Get();
};
template <>
struct EnumTypeOf<DropExpSize> {
    static const EnumType& Get();
};
template <>
struct EnumTypeOf<RewardCategory> {
    static const EnumType& Get();
};
template <>
struct EnumTypeOf<RewardBoxType> {
    static const EnumType& Get();
};
template <>
struct EnumTypeOf<GoodsType> {
    static const EnumType& Get();
};
template <>
struct EnumTypeOf<GradeType> {
    static const EnumType& Get();
};
template <>
struct EnumTypeOf<SkillLevelStep> {
    static const EnumType& Get();
};
template <>
struct EnumTypeOf<WeaponType> {
    static const EnumType& Get();
};
template <>
struct EnumTypeOf<ActiveSkillType> {
    static const EnumType& Get();
};
template <>
struct EnumTypeOf<PassiveSkillType> {
    static const EnumType& Get();
};
template <>
struct EnumTypeOf<PetSkillType> {
    static const EnumType& Get();
};
template <>
struct EnumTypeOf<PetSkillSlotType> {
    static const EnumType& Get();
};
template <>
struct EnumTypeOf<StatType> {
    static const EnumType& Get();
};
template <>
struct EnumTypeOf<EquipPartType> {
    static const EnumType& Get();
};
template <>
struct EnumTypeOf<EquipSetType> {
    static const EnumType& Get();
};
template <>
struct EnumTypeOf<RewardType> {
    static const EnumType& Get();
};
template <>
struct EnumTypeOf<PriceType> {
    static const EnumType& Get();
};
template <>
struct EnumTypeOf<MissionPeriodType> {
    static const EnumType& Get();
};
template <>
struct EnumTypeOf<MissionType> {
    static const EnumType& Get();
};
template <>
struct EnumTypeOf<MissionPointStep> {
    static const EnumType& Get();
};
template <>
struct EnumTypeOf<LanguageType> {
    static const EnumType& Get();
};
// The enumeration is in OstraKit, but the specialisation stays in the global namespace, where
// EnumTypeOf itself belongs.
template <>
struct EnumTypeOf<OstraKit::DataSourceType> {
    static const EnumType& Get();
};
template <>
struct EnumTypeOf<OstraKit::SheetCellDetectMode> {
    static const EnumType& Get();
};

// Has no state; the class only gives the list a scope.
class TableEnumTypes {
public:
    // In the order the enumerations are declared.
    static std::span<const EnumType* const> All();
};
