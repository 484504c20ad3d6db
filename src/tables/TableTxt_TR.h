#pragma once
// TableTxt_TR: Turkish texts.
#include <string>

#include "tables/TableTraits.h"

namespace Ostra79 {

// The row as sheets and JSON carry it; the same fields in the same order as TableTxt_TR.
struct TableTxt_TRJson {
    int TXT_INDEX = 0;
    std::string TXT_STR{};
};

struct TableTxt_TR {
    int TXT_INDEX = 0;
    std::string TXT_STR{};

    void SetData(const TableTxt_TRJson& data) {
        TXT_INDEX = data.TXT_INDEX;
        TXT_STR = data.TXT_STR;
    }
    int GetKey() const { return TXT_INDEX; }
};

template <>
struct TableTraits<TableTxt_TR> {
    using Row = TableTxt_TR;
    using Json = TableTxt_TRJson;
    static constexpr std::string_view Name = "TableTxt_TR";
    static constexpr std::string_view FullName = "Ostra79.TableTxt_TR";
    static constexpr auto Fields = std::make_tuple(
        MakeField("TXT_INDEX", &Row::TXT_INDEX, &Json::TXT_INDEX),
        MakeField("TXT_STR", &Row::TXT_STR, &Json::TXT_STR));
};

template <>
struct TableTraits<TableTxt_TRJson> : TableTraits<TableTxt_TR> {};

}  // namespace Ostra79
