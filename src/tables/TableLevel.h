#pragma once
// TableLevel: experience per level within a stage.
#include <string>

#include "tables/TableTraits.h"

namespace Ostra79 {

// The row as sheets and JSON carry it; the same fields in the same order as TableLevel.
struct TableLevelJson {
    int LEVEL_INDEX = 0;
    float EXP_FOR_LVUP = 0.0f;
};

struct TableLevel {
    int LEVEL_INDEX = 0;
    float EXP_FOR_LVUP = 0.0f;

    void SetData(const TableLevelJson& data) {
        LEVEL_INDEX = data.LEVEL_INDEX;
        EXP_FOR_LVUP = data.EXP_FOR_LVUP;
    }
    int GetKey() const { return LEVEL_INDEX; }
};

template <>
struct TableTraits<TableLevel> {
    using Row = TableLevel;
    using Json = TableLevelJson;
    static constexpr std::string_view Name = "TableLevel";
    static constexpr std::string_view FullName = "Ostra79.TableLevel";
    static constexpr auto Fields = std::make_tuple(
        MakeField("LEVEL_INDEX", &Row::LEVEL_INDEX, &Json::LEVEL_INDEX),
        MakeField("EXP_FOR_LVUP", &Row::EXP_FOR_LVUP, &Json::EXP_FOR_LVUP));
};

template <>
struct TableTraits<TableLevelJson> : TableTraits<TableLevel> {};

}  // namespace Ostra79
