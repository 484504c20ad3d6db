/*
 * Defines the record for a timed period, its JSON twin and the traits joining them. Generic
 * readers go through Fields in order and write straight into the members, while SetData serves
 * callers that already hold a filled twin. Enemy lists and their counts are kept as separate text
 * columns, and no step here checks that they match in length.
 */
#pragma once
// TableSpawnPeriod: one timed period of a stage.
#include <string>

#include "tables/TableTraits.h"

namespace Ostra79 {

// The row as sheets and JSON carry it; the same fields in the same order as TableSpawnPeriod.
struct TableSpawnPeriodJson {
    int SPAWN_PERIOD_INDEX = 0;
    float DURATION = 0.0f;
    int REWARD_BOX_IDX = 0;
    float REWARD_BOX_COOL = 0.0f;
    int MAX_REWARD_BOX_CNT = 0;
    int IS_BOSS_PERIOD = 0;
    int BOSS_ENEMY_IDX = 0;
    std::string SPAWN_ENEMY_LIST{};
    std::string SPAWN_ENEMY_CNT{};
    float SPAWN_COOL = 0.0f;
    int MAX_SPAWN_CNT = 0;
    std::string START_SPAWN_ENEMY_LIST{};
    std::string START_SPAWN_ENEMY_CNT{};
};

struct TableSpawnPeriod {
    int SPAWN_PERIOD_INDEX = 0;
    float DURATION = 0.0f;
    int REWARD_BOX_IDX = 0;
    float REWARD_BOX_COOL = 0.0f;
    int MAX_REWARD_BOX_CNT = 0;
    // An int, not a bool, so JSON has to carry a number: true is refused with an error that the
    // field is not an int.
    int IS_BOSS_PERIOD = 0;
    int BOSS_ENEMY_IDX = 0;
    std::string SPAWN_ENEMY_LIST{};
    std::string SPAWN_ENEMY_CNT{};
    float SPAWN_COOL = 0.0f;
    int MAX_SPAWN_CNT = 0;
    std::string START_SPAWN_ENEMY_LIST{};
    std::string START_SPAWN_ENEMY_CNT{};

    // The strings are copied, so the record stays valid after the twin is gone.
    void SetData(const TableSpawnPeriodJson& data) {
        SPAWN_PERIOD_INDEX = data.SPAWN_PERIOD_INDEX;
        DURATION = data.DURATION;
        REWARD_BOX_IDX = data.REWARD_BOX_IDX;
        REWARD_BOX_COOL = data.REWARD_BOX_COOL;
        MAX_REWARD_BOX_CNT = data.MAX_REWARD_BOX_CNT;
        IS_BOSS_PERIOD = data.IS_BOSS_PERIOD;
        BOSS_ENEMY_IDX = data.BOSS_ENEMY_IDX;
        SPAWN_ENEMY_LIST = data.SPAWN_ENEMY_LIST;
        SPAWN_ENEMY_CNT = data.SPAWN_ENEMY_CNT;
        SPAWN_COOL = data.SPAWN_COOL;
        MAX_SPAWN_CNT = data.MAX_SPAWN_CNT;
        START_SPAWN_ENEMY_LIST = data.START_SPAWN_ENEMY_LIST;
        START_SPAWN_ENEMY_CNT = data.START_SPAWN_ENEMY_CNT;
    }
    int GetKey() const { return SPAWN_PERIOD_INDEX; }
};

template <>
struct TableTraits<TableSpawnPeriod> {
    using Row = TableSpawnPeriod;
    using Json = TableSpawnPeriodJson;
    static constexpr std::string_view Name = "TableSpawnPeriod";
    static constexpr std::string_view FullName = "Ostra79.TableSpawnPeriod";
    // Reading follows this order and stops at the first bad field, leaving the ones before it
    // already written. If DURATION is the text "30", SPAWN_PERIOD_INDEX has its new value while
    // REWARD_BOX_IDX and the rest keep their old ones, so a row should not be used after a failed
    // read. Float columns refuse numbers beyond the float range, such as 1e39, instead of storing
    // infinity.
    static constexpr auto Fields = std::make_tuple(
        MakeField("SPAWN_PERIOD_INDEX", &Row::SPAWN_PERIOD_INDEX, &Json::SPAWN_PERIOD_INDEX),
        MakeField("DURATION", &Row::DURATION, &Json::DURATION),
        MakeField("REWARD_BOX_IDX", &Row::REWARD_BOX_IDX, &Json::REWARD_BOX_IDX),
        MakeField("REWARD_BOX_COOL", &Row::REWARD_BOX_COOL, &Json::REWARD_BOX_COOL),
        MakeField("MAX_REWARD_BOX_CNT", &Row::MAX_REWARD_BOX_CNT, &Json::MAX_REWARD_BOX_CNT),
        MakeField("IS_BOSS_PERIOD", &Row::IS_BOSS_PERIOD, &Json::IS_BOSS_PERIOD),
        MakeField("BOSS_ENEMY_IDX", &Row::BOSS_ENEMY_IDX, &Json::BOSS_ENEMY_IDX),
        MakeField("SPAWN_ENEMY_LIST", &Row::SPAWN_ENEMY_LIST, &Json::SPAWN_ENEMY_LIST),
        MakeField("SPAWN_ENEMY_CNT", &Row::SPAWN_ENEMY_CNT, &Json::SPAWN_ENEMY_CNT),
        MakeField("SPAWN_COOL", &Row::SPAWN_COOL, &Json::SPAWN_COOL),
        MakeField("MAX_SPAWN_CNT", &Row::MAX_SPAWN_CNT, &Json::MAX_SPAWN_CNT),
        MakeField("START_SPAWN_ENEMY_LIST", &Row::START_SPAWN_ENEMY_LIST, &Json::START_SPAWN_ENEMY_LIST),
        MakeField("START_SPAWN_ENEMY_CNT", &Row::START_SPAWN_ENEMY_CNT, &Json::START_SPAWN_ENEMY_CNT));
};

// Row and Json keep their meaning when asked through the twin; MemberOf compares the side it is
// given with them to choose the right pointer.
template <>
struct TableTraits<TableSpawnPeriodJson> : TableTraits<TableSpawnPeriod> {};

}  // namespace Ostra79
