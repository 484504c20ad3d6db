/*
 * Holds the name and number tables of the player data's enumerations and hands each out in two
 * ways: by type through EnumTypeOf, or all together through All. Everything is constexpr and in
 * static storage, so it is ready before any dynamic initialisation runs and the references stay
 * valid for the whole program. A new enumeration needs a table, an EnumType, an entry in kAll and
 * a Get.
 */
#include "playerdata/PlayerDataEnumTypes.h"

namespace {

// Names and numbers are written out by hand and must agree with the enumeration; nothing here
// checks them against it.
constexpr EnumEntry kSaveKeyType[] = {
    {"None", 0}, {"SAVEFILE", 1}, {"UID", 2}, {"LANGUAGE", 3}, {"HASMIGRATIONONREMOVESERVER", 4},
    {"FIRSTLOGINDAY", 5}, {"LASTNOTICERECV", 6}, {"NOTICESTR", 7}, {"BGM_MUTE", 8}, {"SFX_MUTE", 9},
    {"FPS60", 10}, {"VIBRATION", 11}, {"CHECKCOPPA", 12}, {"LASTLOGIN", 13}, {"CONSECUTIVEFAILCNT", 14},
    {"NEWUNLOCKBYSTAGECLEAR_W", 15}, {"LASTPURCHASEDAILYPACKONSHOP", 16}, {"CHTYPE", 17}, {"CHID", 18},
    {"BATTLE_DATA", 19}, {"RECVFREE", 20}, {"GOLD", 21}, {"GEM", 22}, {"CHIP", 23}, {"UNLOCKED_STAGE", 24},
    {"SELECT_PLAYER", 25}, {"SELECT_PET", 26}, {"ACCESSDAYSUM", 27}, {"LASTRECVATTENDANCEDATE", 28},
    {"EQWEAPON", 29}, {"MISSION_RECV_DAILY", 30}, {"MISSION_RECV_WEEKLY", 31}, {"UNLOCKED_PLAYER", 32},
    {"UNLOCKED_PET", 33}, {"FMT_MISSION", 34}, {"FMT_MISSIONPOINTREWARD", 35}, {"FMT_EQLIST", 36},
    {"FMT_STAGE_RECORD", 37}, {"FMT_WLEVEL", 38}, {"FMT_WGRADE", 39}, {"FMT_PURCHASELIST", 40},
    {"FMT_SHOPPACKREDDOT", 41}, {"FMT_RECOMMPACK", 42}, {"ADFREE", 43},
};

constexpr EnumEntry kDifficultyType[] = {
    {"None", 0}, {"Normal", 1}, {"Hard", 2},
};

constexpr EnumEntry kStageRewardType[] = {
    {"None", 0}, {"InGmaeDrop", 1}, {"StageClear", 2}, {"ClearTime4m", 3}, {"ClearTime7m", 4},
    {"FirstClear", 5},
};

// The numbers jump from 0 to 5001, so a value cannot serve as an index into this table.
constexpr EnumEntry kPackageType[] = {
    {"None", 0}, {"FirstPack", 5001}, {"ChipPack_1", 5002}, {"ChipPack_2", 5003}, {"ChipPack_3", 5004},
    {"WPack_ShotGun", 5005}, {"WPack_Bow", 5006}, {"WPack_Gatling_1", 5007}, {"WPack_Gatling_2", 5008},
    {"ShopPack_Beginner", 5009}, {"ShopPack_Daily", 5010}, {"ShopPack_Katana", 5011}, {"ShopPack_Rifle", 5012},
    {"ShopPack_Vip_1", 5013}, {"ShopPack_Vip_2", 5014}, {"ShopPack_Vip_3", 5015}, {"ShopPack_Vip_4", 5016},
};

constexpr EnumEntry kLevelUpChoiceType[] = {
    {"None", 0}, {"WeaponSkill", 1}, {"ActiveSkill", 2}, {"PassiveSkill", 3}, {"HpRecover", 4},
};

// These names are the ones missions are saved with. After a renaming, a saved text with the old
// name no longer matches, and MissionRecord::Parse leaves that mission's state at None.
constexpr EnumEntry kMissionState[] = {
    {"None", 0}, {"Rewarded", 1}, {"Ing", 2}, {"Complete", 3},
};

// Unlike the other tables this one has no None: 0 is a real section, AtOnce.
constexpr EnumEntry kPlayerDataSection[] = {
    {"AtOnce", 0}, {"Validation", 1}, {"Player", 2}, {"Character", 3}, {"Equipment", 4}, {"Goods", 5},
    {"PurchaseList", 6}, {"RecommendList", 7}, {"Pet", 8}, {"Weapon", 9}, {"StageNormal", 10},
    {"StageHard", 11},
};

constexpr EnumType kSaveKeyTypeType("SaveKeyType", kSaveKeyType);
constexpr EnumType kDifficultyTypeType("DifficultyType", kDifficultyType);
constexpr EnumType kStageRewardTypeType("StageRewardType", kStageRewardType);
constexpr EnumType kPackageTypeType("PackageType", kPackageType);
constexpr EnumType kLevelUpChoiceTypeType("LevelUpChoiceType", kLevelUpChoiceType);
constexpr EnumType kMissionStateType("MissionState", kMissionState);
constexpr EnumType kPlayerDataSectionType("PlayerDataSection", kPlayerDataSection);

// Kept separately from the Get functions: a type left out here still works through EnumTypeOf but
// does not appear in All.
constexpr const EnumType* kAll[] = {
    &kSaveKeyTypeType, &kDifficultyTypeType, &kStageRewardTypeType, &kPackageTypeType, &kLevelUpChoiceTypeType,
    &kMissionStateType, &kPlayerDataSectionType,
};

}  // namespace

const EnumType& EnumTypeOf<SaveKeyType>::Get() { return kSaveKeyTypeType; }
const EnumType& EnumTypeOf<DifficultyType>::Get() { return kDifficultyTypeType; }
const EnumType& EnumTypeOf<StageRewardType>::Get() { return kStageRewardTypeType; }
const EnumType& EnumTypeOf<PackageType>::Get() { return kPackageTypeType; }
const EnumType& EnumTypeOf<LevelUpChoiceType>::Get() { return kLevelUpChoiceTypeType; }
const EnumType& EnumTypeOf<MissionState>::Get() { return kMissionStateType; }
const EnumType& EnumTypeOf<PlayerDataSection>::Get() { return kPlayerDataSectionType; }

// A view of the static array; nothing is copied and the caller owns nothing.
std::span<const EnumType* const> PlayerDataEnumTypes::All() { return kAll; }
