/*
 * Ties seven enumerations to their name and value tables by specialising EnumTypeOf, so generic
 * code finds the table from the enum type alone, as Find and Parse in PlayerDataEnums.cpp do.
 */
#pragma once
// The tables of the player data's own enumerations.
#include <span>

#include "framework/EnumType.h"
#include "playerdata/MissionEnums.h"
#include "playerdata/PlayerDataEnums.h"
#include "playerdata/PlayerDataSection.h"

// An explicit specialisation has to be declared before the code that first uses it, so a source
// asking for one of these tables includes this header.
template <>
struct EnumTypeOf<SaveKeyType> {
    static const EnumType& Get();
};
template <>
struct EnumTypeOf<DifficultyType> {
    static const EnumType& Get();
};
template <>
struct EnumTypeOf<StageRewardType> {
    static const EnumType& Get();
};
template <>
struct EnumTypeOf<PackageType> {
    static const EnumType& Get();
};
template <>
struct EnumTypeOf<LevelUpChoiceType> {
    static const EnumType& Get();
};
template <>
struct EnumTypeOf<MissionState> {
    static const EnumType& Get();
};
template <>
struct EnumTypeOf<PlayerDataSection> {
    static const EnumType& Get();
};

class PlayerDataEnumTypes {
public:
    // In the order the enumerations are declared.
    static std::span<const EnumType* const> All();
};
