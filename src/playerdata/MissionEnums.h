#pragma once
// Enumerations of the missions and their rewards. Values are fixed; MissionType, GoodsType and
// MissionState are saved by their names.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

enum class MissionPeriodType : std::int32_t { None = 0, Daily = 1, Weekly = 2 };

enum class MissionType : std::int32_t {
    None = 0,
    Login = 1,
    KillZombie = 2,
    KillBoss = 3,
    ChipGacha = 4,
    EquipGacha = 5,
    StageClear = 6,
    WeaponLvUp = 7,
    EquipCraft = 8,
    WeaponGradeUp = 9,
    DailyMissionClear = 10,
};

enum class MissionState : std::int32_t { None = 0, Rewarded = 1, Ing = 2, Complete = 3 };

enum class MissionPointStep : std::int32_t { None = 0, Per20 = 1, Per40 = 2, Per60 = 3, Per80 = 4, Per100 = 5 };

// Reward kind of a mission.
enum class GoodsType : std::int32_t { None = 0, Gold = 1, Gem = 2, Chip = 3, PosionS = 4, PosionL = 5 };

// Value names as saved; a value without a name is written as its number, as the reader accepts both.
std::string MissionTypeName(MissionType value);
std::string MissionStateName(MissionState value);
std::string GoodsTypeName(GoodsType value);
std::optional<MissionType> ParseMissionType(std::string_view text);
std::optional<MissionState> ParseMissionState(std::string_view text);
std::optional<GoodsType> ParseGoodsType(std::string_view text);
