#pragma once
// TableTxt_TH: Thai texts.
#include <string>

#include "tables/TableTraits.h"

namespace Ostra79 {

// The row as sheets and JSON carry it; the same fields in the same order as TableTxt_TH.
struct TableTxt_THJson {
    int TXT_INDEX = 0;
    std::string TXT_STR{};
};

struct TableTxt_TH {
    int TXT_INDEX = 0;
    std::string TXT_STR{};

    void SetData(const TableTxt_THJson& data) {
        TXT_INDEX = data.TXT_INDEX;
        TXT_STR = data.TXT_STR;
    }
    int GetKey() const { return TXT_INDEX; }
};

template <>
struct TableTraits<TableTxt_TH> {
    using Row = TableTxt_TH;
    using Json = TableTxt_THJson;
    static constexpr std::string_view Name = "TableTxt_TH";
    static constexpr std::string_view FullName = "Ostra79.TableTxt_TH";
    static constexpr auto Fields = std::make_tuple(
        MakeField("TXT_INDEX", &Row::TXT_INDEX, &Json::TXT_INDEX),
        MakeField("TXT_STR", &Row::TXT_STR, &Json::TXT_STR));
};

template <>
struct TableTraits<TableTxt_THJson> : TableTraits<TableTxt_TH> {};

}  // namespace Ostra79
