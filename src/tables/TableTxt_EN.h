#pragma once
// TableTxt_EN: English texts.
#include <string>

#include "tables/TableTraits.h"

namespace Ostra79 {

// The row as sheets and JSON carry it; the same fields in the same order as TableTxt_EN.
struct TableTxt_ENJson {
    int TXT_INDEX = 0;
    std::string TXT_STR{};
};

struct TableTxt_EN {
    int TXT_INDEX = 0;
    std::string TXT_STR{};

    void SetData(const TableTxt_ENJson& data) {
        TXT_INDEX = data.TXT_INDEX;
        TXT_STR = data.TXT_STR;
    }
    int GetKey() const { return TXT_INDEX; }
};

template <>
struct TableTraits<TableTxt_EN> {
    using Row = TableTxt_EN;
    using Json = TableTxt_ENJson;
    static constexpr std::string_view Name = "TableTxt_EN";
    static constexpr std::string_view FullName = "Ostra79.TableTxt_EN";
    static constexpr auto Fields = std::make_tuple(
        MakeField("TXT_INDEX", &Row::TXT_INDEX, &Json::TXT_INDEX),
        MakeField("TXT_STR", &Row::TXT_STR, &Json::TXT_STR));
};

template <>
struct TableTraits<TableTxt_ENJson> : TableTraits<TableTxt_EN> {};

}  // namespace Ostra79
