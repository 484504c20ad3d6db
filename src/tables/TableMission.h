/*
 * Defines a mission as a goal, the points it is worth and a reward, with its kinds stored as plain
 * enum numbers. SetData moves a carrier row into the table row, while the traits let shared table
 * code reach the same columns by name. The file only holds the definition; a player's progress has
 * no place in these structs.
 */
#pragma once
// TableMission: one daily or weekly mission.
#include <string>

#include "tables/TableTraits.h"

namespace Ostra79 {

// The row as sheets and JSON carry it; the same fields in the same order as TableMission.
struct TableMissionJson {
    int MISSION_INDEX = 0;
    int MISSION_PERIOD = 0;
    int MISSION_TYPE = 0;
    int MISSION_CNT = 0;
    int MISSION_POINT = 0;
    int REWARD_TYPE = 0;
    int REWARD_CNT = 0;
    int MISSION_DESC = 0;
};

struct TableMission {
    int MISSION_INDEX = 0;
    // A MissionPeriodType number, 1 for daily and 2 for weekly.
    int MISSION_PERIOD = 0;
    // Selects what MISSION_CNT counts: type 2 with count 100 asks for 100 zombie kills, and type
    // 10 counts cleared daily missions.
    int MISSION_TYPE = 0;
    int MISSION_CNT = 0;
    int MISSION_POINT = 0;
    // A RewardType number that gives REWARD_CNT its meaning: type 4 with count 500 is 500 gold.
    int REWARD_TYPE = 0;
    int REWARD_CNT = 0;
    int MISSION_DESC = 0;

    void SetData(const TableMissionJson& data) {
        MISSION_INDEX = data.MISSION_INDEX;
        MISSION_PERIOD = data.MISSION_PERIOD;
        MISSION_TYPE = data.MISSION_TYPE;
        MISSION_CNT = data.MISSION_CNT;
        MISSION_POINT = data.MISSION_POINT;
        REWARD_TYPE = data.REWARD_TYPE;
        REWARD_CNT = data.REWARD_CNT;
        MISSION_DESC = data.MISSION_DESC;
    }
    // Must be unique over both periods, since daily and weekly missions share this table.
    int GetKey() const { return MISSION_INDEX; }
};

template <>
struct TableTraits<TableMission> {
    using Row = TableMission;
    using Json = TableMissionJson;
    static constexpr std::string_view Name = "TableMission";
    static constexpr std::string_view FullName = "Ostra79.TableMission";
    static constexpr auto Fields = std::make_tuple(
        MakeField("MISSION_INDEX", &Row::MISSION_INDEX, &Json::MISSION_INDEX),
        MakeField("MISSION_PERIOD", &Row::MISSION_PERIOD, &Json::MISSION_PERIOD),
        MakeField("MISSION_TYPE", &Row::MISSION_TYPE, &Json::MISSION_TYPE),
        MakeField("MISSION_CNT", &Row::MISSION_CNT, &Json::MISSION_CNT),
        MakeField("MISSION_POINT", &Row::MISSION_POINT, &Json::MISSION_POINT),
        MakeField("REWARD_TYPE", &Row::REWARD_TYPE, &Json::REWARD_TYPE),
        MakeField("REWARD_CNT", &Row::REWARD_CNT, &Json::REWARD_CNT),
        MakeField("MISSION_DESC", &Row::MISSION_DESC, &Json::MISSION_DESC));
};

template <>
struct TableTraits<TableMissionJson> : TableTraits<TableMission> {};

}  // namespace Ostra79
