#pragma once
// TableTxt_KR: Korean texts.
#include <string>

#include "tables/TableTraits.h"

namespace Ostra79 {

// The row as sheets and JSON carry it; the same fields in the same order as TableTxt_KR.
struct TableTxt_KRJson {
    int TXT_INDEX = 0;
    std::string TXT_STR{};
};

struct TableTxt_KR {
    int TXT_INDEX = 0;
    std::string TXT_STR{};

    void SetData(const TableTxt_KRJson& data) {
        TXT_INDEX = data.TXT_INDEX;
        TXT_STR = data.TXT_STR;
    }
    int GetKey() const { return TXT_INDEX; }
};

template <>
struct TableTraits<TableTxt_KR> {
    using Row = TableTxt_KR;
    using Json = TableTxt_KRJson;
    static constexpr std::string_view Name = "TableTxt_KR";
    static constexpr std::string_view FullName = "Ostra79.TableTxt_KR";
    static constexpr auto Fields = std::make_tuple(
        MakeField("TXT_INDEX", &Row::TXT_INDEX, &Json::TXT_INDEX),
        MakeField("TXT_STR", &Row::TXT_STR, &Json::TXT_STR));
};

template <>
struct TableTraits<TableTxt_KRJson> : TableTraits<TableTxt_KR> {};

}  // namespace Ostra79
