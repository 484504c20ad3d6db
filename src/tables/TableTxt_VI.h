#pragma once
// TableTxt_VI: Vietnamese texts.
#include <string>

#include "tables/TableTraits.h"

namespace Ostra79 {

// The row as sheets and JSON carry it; the same fields in the same order as TableTxt_VI.
struct TableTxt_VIJson {
    int TXT_INDEX = 0;
    std::string TXT_STR{};
};

struct TableTxt_VI {
    int TXT_INDEX = 0;
    std::string TXT_STR{};

    void SetData(const TableTxt_VIJson& data) {
        TXT_INDEX = data.TXT_INDEX;
        TXT_STR = data.TXT_STR;
    }
    int GetKey() const { return TXT_INDEX; }
};

template <>
struct TableTraits<TableTxt_VI> {
    using Row = TableTxt_VI;
    using Json = TableTxt_VIJson;
    static constexpr std::string_view Name = "TableTxt_VI";
    static constexpr std::string_view FullName = "Ostra79.TableTxt_VI";
    static constexpr auto Fields = std::make_tuple(
        MakeField("TXT_INDEX", &Row::TXT_INDEX, &Json::TXT_INDEX),
        MakeField("TXT_STR", &Row::TXT_STR, &Json::TXT_STR));
};

template <>
struct TableTraits<TableTxt_VIJson> : TableTraits<TableTxt_VI> {};

}  // namespace Ostra79
