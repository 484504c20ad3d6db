#pragma once
// TableTxt_JP: Japanese texts.
#include <string>

#include "tables/TableTraits.h"

namespace Ostra79 {

// The row as sheets and JSON carry it; the same fields in the same order as TableTxt_JP.
struct TableTxt_JPJson {
    int TXT_INDEX = 0;
    std::string TXT_STR{};
};

struct TableTxt_JP {
    int TXT_INDEX = 0;
    std::string TXT_STR{};

    void SetData(const TableTxt_JPJson& data) {
        TXT_INDEX = data.TXT_INDEX;
        TXT_STR = data.TXT_STR;
    }
    int GetKey() const { return TXT_INDEX; }
};

template <>
struct TableTraits<TableTxt_JP> {
    using Row = TableTxt_JP;
    using Json = TableTxt_JPJson;
    static constexpr std::string_view Name = "TableTxt_JP";
    static constexpr std::string_view FullName = "Ostra79.TableTxt_JP";
    static constexpr auto Fields = std::make_tuple(
        MakeField("TXT_INDEX", &Row::TXT_INDEX, &Json::TXT_INDEX),
        MakeField("TXT_STR", &Row::TXT_STR, &Json::TXT_STR));
};

template <>
struct TableTraits<TableTxt_JPJson> : TableTraits<TableTxt_JP> {};

}  // namespace Ostra79
