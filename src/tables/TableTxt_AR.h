#pragma once
// TableTxt_AR: Arabic texts.
#include <string>

#include "tables/TableTraits.h"

namespace Ostra79 {

// The row as sheets and JSON carry it; the same fields in the same order as TableTxt_AR.
struct TableTxt_ARJson {
    int TXT_INDEX = 0;
    std::string TXT_STR{};
};

struct TableTxt_AR {
    int TXT_INDEX = 0;
    std::string TXT_STR{};

    void SetData(const TableTxt_ARJson& data) {
        TXT_INDEX = data.TXT_INDEX;
        TXT_STR = data.TXT_STR;
    }
    int GetKey() const { return TXT_INDEX; }
};

template <>
struct TableTraits<TableTxt_AR> {
    using Row = TableTxt_AR;
    using Json = TableTxt_ARJson;
    static constexpr std::string_view Name = "TableTxt_AR";
    static constexpr std::string_view FullName = "Ostra79.TableTxt_AR";
    static constexpr auto Fields = std::make_tuple(
        MakeField("TXT_INDEX", &Row::TXT_INDEX, &Json::TXT_INDEX),
        MakeField("TXT_STR", &Row::TXT_STR, &Json::TXT_STR));
};

template <>
struct TableTraits<TableTxt_ARJson> : TableTraits<TableTxt_AR> {};

}  // namespace Ostra79
