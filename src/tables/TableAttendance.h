/*
 * Turns one attendance record from its sheet or JSON form into a table row: SetData takes over the
 * twin's values, GetKey gives the key, and the traits list the columns for generic table code.
 */
#pragma once
// TableAttendance: the reward of one day of the attendance sheet.
#include <string>

#include "tables/TableTraits.h"

namespace Ostra79 {

// The row as sheets and JSON carry it; the same fields in the same order as TableAttendance.
struct TableAttendanceJson {
    int ATTENDANCE_INDEX = 0;
    int WEEK = 0;
    int DAY = 0;
    int REWARD_TYPE = 0;
    int REWARD_VALUE = 0;
    int IS_PREMIUM_BOX = 0;
    std::string EQ_GRADE_CHANCE{};
};

// An aggregate without base class or constructor. Designated initialisers must name the fields in
// this order, so moving one can break code that builds rows that way.
struct TableAttendance {
    int ATTENDANCE_INDEX = 0;
    int WEEK = 0;
    int DAY = 0;
    int REWARD_TYPE = 0;
    int REWARD_VALUE = 0;
    int IS_PREMIUM_BOX = 0;
    std::string EQ_GRADE_CHANCE{};

    // Nothing is checked or parsed: REWARD_TYPE is taken as a bare number and EQ_GRADE_CHANCE as
    // raw text.
    void SetData(const TableAttendanceJson& data) {
        ATTENDANCE_INDEX = data.ATTENDANCE_INDEX;
        WEEK = data.WEEK;
        DAY = data.DAY;
        REWARD_TYPE = data.REWARD_TYPE;
        REWARD_VALUE = data.REWARD_VALUE;
        IS_PREMIUM_BOX = data.IS_PREMIUM_BOX;
        EQ_GRADE_CHANCE = data.EQ_GRADE_CHANCE;
    }
    // WEEK and DAY are not in the key, so finding a row by them takes a scan such as
    // DataTable::FindFirst, while Find accepts this index only.
    int GetKey() const { return ATTENDANCE_INDEX; }
};

template <>
struct TableTraits<TableAttendance> {
    using Row = TableAttendance;
    using Json = TableAttendanceJson;
    static constexpr std::string_view Name = "TableAttendance";
    static constexpr std::string_view FullName = "Ostra79.TableAttendance";
    static constexpr auto Fields = std::make_tuple(
        MakeField("ATTENDANCE_INDEX", &Row::ATTENDANCE_INDEX, &Json::ATTENDANCE_INDEX),
        MakeField("WEEK", &Row::WEEK, &Json::WEEK),
        MakeField("DAY", &Row::DAY, &Json::DAY),
        MakeField("REWARD_TYPE", &Row::REWARD_TYPE, &Json::REWARD_TYPE),
        MakeField("REWARD_VALUE", &Row::REWARD_VALUE, &Json::REWARD_VALUE),
        MakeField("IS_PREMIUM_BOX", &Row::IS_PREMIUM_BOX, &Json::IS_PREMIUM_BOX),
        MakeField("EQ_GRADE_CHANCE", &Row::EQ_GRADE_CHANCE, &Json::EQ_GRADE_CHANCE));
};

template <>
struct TableTraits<TableAttendanceJson> : TableTraits<TableAttendance> {};

}  // namespace Ostra79
