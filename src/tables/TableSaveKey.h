#pragma once
// TableSaveKey: one key of the saved state.
#include <string>

#include "tables/TableTraits.h"

namespace Ostra79 {

// The row as sheets and JSON carry it; the same fields in the same order as TableSaveKey.
struct TableSaveKeyJson {
    int SAVE_KEY_INDEX = 0;
    std::string KEY{};
};

struct TableSaveKey {
    int SAVE_KEY_INDEX = 0;
    std::string KEY{};

    void SetData(const TableSaveKeyJson& data) {
        SAVE_KEY_INDEX = data.SAVE_KEY_INDEX;
        KEY = data.KEY;
    }
    int GetKey() const { return SAVE_KEY_INDEX; }
};

template <>
struct TableTraits<TableSaveKey> {
    using Row = TableSaveKey;
    using Json = TableSaveKeyJson;
    static constexpr std::string_view Name = "TableSaveKey";
    static constexpr std::string_view FullName = "Ostra79.TableSaveKey";
    static constexpr auto Fields = std::make_tuple(
        MakeField("SAVE_KEY_INDEX", &Row::SAVE_KEY_INDEX, &Json::SAVE_KEY_INDEX),
        MakeField("KEY", &Row::KEY, &Json::KEY));
};

template <>
struct TableTraits<TableSaveKeyJson> : TableTraits<TableSaveKey> {};

}  // namespace Ostra79
