#pragma once
// Mission enumerations: MissionPeriodType, MissionType, MissionPointStep, GoodsType and RewardType
// come with the tables; the state of a mission is the player data's own. MissionType, GoodsType and
// MissionState are saved by their names.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "tables/TableEnums.h"

enum class MissionState : std::int32_t { None = 0, Rewarded = 1, Ing = 2, Complete = 3 };

// Value names as saved; a value without a name is written as its number, as the reader accepts both.
std::string MissionTypeName(MissionType value);
std::string MissionStateName(MissionState value);
std::string GoodsTypeName(GoodsType value);
std::optional<MissionType> ParseMissionType(std::string_view text);
std::optional<MissionState> ParseMissionState(std::string_view text);
std::optional<GoodsType> ParseGoodsType(std::string_view text);
