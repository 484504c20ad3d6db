/*
 * Links a step of the mission-point track to its reward, with a separate row for each period. Rows
 * pass from the carrier struct to the table struct through SetData, and the traits describe the
 * columns of both. One column is text and the rest are ints, yet they all go through the same
 * column list.
 */
#pragma once
// TableMissionPointReward: the reward of one mission-point step of a period.
#include <string>

#include "tables/TableTraits.h"

namespace Ostra79 {

// The row as sheets and JSON carry it; the same fields in the same order as TableMissionPointReward.
struct TableMissionPointRewardJson {
    int MISSION_PT_REWARD_INDEX = 0;
    int MISSION_PERIOD = 0;
    int NEED_POINT = 0;
    int REWARD_TYPE = 0;
    int REWARD_VALUE = 0;
    int IS_PREMIUM_BOX = 0;
    std::string EQ_GRADE_CHANCE{};
};

struct TableMissionPointReward {
    int MISSION_PT_REWARD_INDEX = 0;
    int MISSION_PERIOD = 0;
    // Holds a MissionPointStep number and not the points themselves: 3 means Per60, so comparing
    // it directly with a point total would be wrong.
    int NEED_POINT = 0;
    int REWARD_TYPE = 0;
    int REWARD_VALUE = 0;
    // Kept as an int like its neighbours; nothing in this struct limits it to 0 and 1.
    int IS_PREMIUM_BOX = 0;
    // Stored as raw text and empty by default; this struct does not parse it, so a reader has to
    // split it and handle the empty case.
    std::string EQ_GRADE_CHANCE{};

    void SetData(const TableMissionPointRewardJson& data) {
        MISSION_PT_REWARD_INDEX = data.MISSION_PT_REWARD_INDEX;
        MISSION_PERIOD = data.MISSION_PERIOD;
        NEED_POINT = data.NEED_POINT;
        REWARD_TYPE = data.REWARD_TYPE;
        REWARD_VALUE = data.REWARD_VALUE;
        IS_PREMIUM_BOX = data.IS_PREMIUM_BOX;
        EQ_GRADE_CHANCE = data.EQ_GRADE_CHANCE;
    }
    // The period and step are not part of the key, so a lookup by those two has to search the
    // rows.
    int GetKey() const { return MISSION_PT_REWARD_INDEX; }
};

template <>
struct TableTraits<TableMissionPointReward> {
    using Row = TableMissionPointReward;
    using Json = TableMissionPointRewardJson;
    static constexpr std::string_view Name = "TableMissionPointReward";
    static constexpr std::string_view FullName = "Ostra79.TableMissionPointReward";
    static constexpr auto Fields = std::make_tuple(
        MakeField("MISSION_PT_REWARD_INDEX", &Row::MISSION_PT_REWARD_INDEX, &Json::MISSION_PT_REWARD_INDEX),
        MakeField("MISSION_PERIOD", &Row::MISSION_PERIOD, &Json::MISSION_PERIOD),
        MakeField("NEED_POINT", &Row::NEED_POINT, &Json::NEED_POINT),
        MakeField("REWARD_TYPE", &Row::REWARD_TYPE, &Json::REWARD_TYPE),
        MakeField("REWARD_VALUE", &Row::REWARD_VALUE, &Json::REWARD_VALUE),
        MakeField("IS_PREMIUM_BOX", &Row::IS_PREMIUM_BOX, &Json::IS_PREMIUM_BOX),
        MakeField("EQ_GRADE_CHANCE", &Row::EQ_GRADE_CHANCE, &Json::EQ_GRADE_CHANCE));
};

template <>
struct TableTraits<TableMissionPointRewardJson> : TableTraits<TableMissionPointReward> {};

}  // namespace Ostra79
