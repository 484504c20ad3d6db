#pragma once
// TableTxt_HI: Hindi texts.
#include <string>

#include "tables/TableTraits.h"

namespace Ostra79 {

// The row as sheets and JSON carry it; the same fields in the same order as TableTxt_HI.
struct TableTxt_HIJson {
    int TXT_INDEX = 0;
    std::string TXT_STR{};
};

struct TableTxt_HI {
    int TXT_INDEX = 0;
    std::string TXT_STR{};

    void SetData(const TableTxt_HIJson& data) {
        TXT_INDEX = data.TXT_INDEX;
        TXT_STR = data.TXT_STR;
    }
    int GetKey() const { return TXT_INDEX; }
};

template <>
struct TableTraits<TableTxt_HI> {
    using Row = TableTxt_HI;
    using Json = TableTxt_HIJson;
    static constexpr std::string_view Name = "TableTxt_HI";
    static constexpr std::string_view FullName = "Ostra79.TableTxt_HI";
    static constexpr auto Fields = std::make_tuple(
        MakeField("TXT_INDEX", &Row::TXT_INDEX, &Json::TXT_INDEX),
        MakeField("TXT_STR", &Row::TXT_STR, &Json::TXT_STR));
};

template <>
struct TableTraits<TableTxt_HIJson> : TableTraits<TableTxt_HI> {};

}  // namespace Ostra79
