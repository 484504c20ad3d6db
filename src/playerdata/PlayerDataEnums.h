#pragma once
// The enumerations of the player's state. Several are stored by their value names in the save, so
// the names below are part of the saved-state format: never rename or reorder them.
#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "tables/TableEnums.h"  // the enumerations the table columns hold

enum class SaveKeyType : int {
    None = 0,
    SAVEFILE = 1,
    UID = 2,
    LANGUAGE = 3,
    HASMIGRATIONONREMOVESERVER = 4,
    FIRSTLOGINDAY = 5,
    LASTNOTICERECV = 6,
    NOTICESTR = 7,
    BGM_MUTE = 8,
    SFX_MUTE = 9,
    FPS60 = 10,
    VIBRATION = 11,
    CHECKCOPPA = 12,
    LASTLOGIN = 13,
    CONSECUTIVEFAILCNT = 14,
    NEWUNLOCKBYSTAGECLEAR_W = 15,
    LASTPURCHASEDAILYPACKONSHOP = 16,
    CHTYPE = 17,
    CHID = 18,
    BATTLE_DATA = 19,
    RECVFREE = 20,
    GOLD = 21,
    GEM = 22,
    CHIP = 23,
    UNLOCKED_STAGE = 24,
    SELECT_PLAYER = 25,
    SELECT_PET = 26,
    ACCESSDAYSUM = 27,
    LASTRECVATTENDANCEDATE = 28,
    EQWEAPON = 29,
    MISSION_RECV_DAILY = 30,
    MISSION_RECV_WEEKLY = 31,
    UNLOCKED_PLAYER = 32,
    UNLOCKED_PET = 33,
    FMT_MISSION = 34,
    FMT_MISSIONPOINTREWARD = 35,
    FMT_EQLIST = 36,
    FMT_STAGE_RECORD = 37,
    FMT_WLEVEL = 38,
    FMT_WGRADE = 39,
    FMT_PURCHASELIST = 40,
    FMT_SHOPPACKREDDOT = 41,
    FMT_RECOMMPACK = 42,
    ADFREE = 43,
};
inline constexpr int SaveKeyTypeCount = 44;



enum class DifficultyType : int { None = 0, Normal = 1, Hard = 2 };

enum class StageRewardType : int {
    None = 0, InGmaeDrop = 1, StageClear = 2, ClearTime4m = 3, ClearTime7m = 4, FirstClear = 5,
};

enum class PackageType : int {
    None = 0,
    FirstPack = 5001,
    ChipPack_1 = 5002,
    ChipPack_2 = 5003,
    ChipPack_3 = 5004,
    WPack_ShotGun = 5005,
    WPack_Bow = 5006,
    WPack_Gatling_1 = 5007,
    WPack_Gatling_2 = 5008,
    ShopPack_Beginner = 5009,
    ShopPack_Daily = 5010,
    ShopPack_Katana = 5011,
    ShopPack_Rifle = 5012,
    ShopPack_Vip_1 = 5013,
    ShopPack_Vip_2 = 5014,
    ShopPack_Vip_3 = 5015,
    ShopPack_Vip_4 = 5016,
};

enum class LevelUpChoiceType : int { None = 0, WeaponSkill = 1, ActiveSkill = 2, PassiveSkill = 3, HpRecover = 4 };

// Value names of the enumerations that the save writes by name. Unknown values give "".
class PlayerDataEnums {
public:
    static std::string_view NameOf(WeaponType value);
    static std::string_view NameOf(PackageType value);
    static std::string_view NameOf(GradeType value);
    static std::string_view NameOf(EquipPartType value);
    static std::string_view NameOf(EquipSetType value);

    static std::optional<WeaponType> ParseWeaponType(std::string_view name);
    static std::optional<PackageType> ParsePackageType(std::string_view name);
    static std::optional<GradeType> ParseGradeType(std::string_view name);
    static std::optional<EquipPartType> ParseEquipPartType(std::string_view name);
    static std::optional<EquipSetType> ParseEquipSetType(std::string_view name);

    // Pistol..DragonGun and FirstPack..ShopPack_Vip_4, in value order.
    static const std::array<WeaponType, 10>& AllWeaponTypes();
    static const std::array<PackageType, 16>& AllPackageTypes();
};
