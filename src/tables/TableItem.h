/*
 * Defines goods as a kind plus an amount, in a carrier struct and a table row with matching
 * columns. TableFile looks up the entry by the full name in the traits and files each row under
 * its item index.
 */
#pragma once
// TableItem: an amount of one kind of goods.
#include <string>

#include "tables/TableTraits.h"

namespace Ostra79 {

// The row as sheets and JSON carry it; the same fields in the same order as TableItem.
struct TableItemJson {
    int ITEM_INDEX = 0;
    int ITEM_TYPE = 0;
    int ITEM_GRADE = 0;
    int ITEM_COUNT = 0;
    int ITEM_NAME_IDX = 0;
    int ITEM_DESC_IDX = 0;
};

struct TableItem {
    int ITEM_INDEX = 0;
    // A GoodsType number, read together with ITEM_COUNT: type 2 with count 50 stands for 50 gems.
    int ITEM_TYPE = 0;
    int ITEM_GRADE = 0;
    int ITEM_COUNT = 0;
    int ITEM_NAME_IDX = 0;
    int ITEM_DESC_IDX = 0;

    // Overwrites every column, the index included, so a row already stored under a key must not be
    // given data with another index.
    void SetData(const TableItemJson& data) {
        ITEM_INDEX = data.ITEM_INDEX;
        ITEM_TYPE = data.ITEM_TYPE;
        ITEM_GRADE = data.ITEM_GRADE;
        ITEM_COUNT = data.ITEM_COUNT;
        ITEM_NAME_IDX = data.ITEM_NAME_IDX;
        ITEM_DESC_IDX = data.ITEM_DESC_IDX;
    }
    int GetKey() const { return ITEM_INDEX; }
};

template <>
struct TableTraits<TableItem> {
    using Row = TableItem;
    using Json = TableItemJson;
    static constexpr std::string_view Name = "TableItem";
    static constexpr std::string_view FullName = "Ostra79.TableItem";
    // Holds names and member pointers only, no row data, so it can be a compile-time constant.
    static constexpr auto Fields = std::make_tuple(
        MakeField("ITEM_INDEX", &Row::ITEM_INDEX, &Json::ITEM_INDEX),
        MakeField("ITEM_TYPE", &Row::ITEM_TYPE, &Json::ITEM_TYPE),
        MakeField("ITEM_GRADE", &Row::ITEM_GRADE, &Json::ITEM_GRADE),
        MakeField("ITEM_COUNT", &Row::ITEM_COUNT, &Json::ITEM_COUNT),
        MakeField("ITEM_NAME_IDX", &Row::ITEM_NAME_IDX, &Json::ITEM_NAME_IDX),
        MakeField("ITEM_DESC_IDX", &Row::ITEM_DESC_IDX, &Json::ITEM_DESC_IDX));
};

template <>
struct TableTraits<TableItemJson> : TableTraits<TableItem> {};

}  // namespace Ostra79
