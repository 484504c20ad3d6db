/*
 * Describes an equipment row twice, as a plain carrier struct and as the struct the tables hold,
 * and ties the two together with a compile-time column list. TableFile finds the table's entry
 * through the traits and checks each row by its own key. A column appears in both structs, in
 * SetData and in Fields, so adding or renaming one means changing all four together.
 */
#pragma once
// TableEquipment: one equipment item at one level.
#include <string>

#include "tables/TableTraits.h"

namespace Ostra79 {

// The row as sheets and JSON carry it; the same fields in the same order as TableEquipment.
struct TableEquipmentJson {
    int EQ_INDEX = 0;
    int EQ_NAME_IDX = 0;
    int EQ_DESC_IDX = 0;
    int CONN_TYPE = 0;
    int EQ_TYPE = 0;
    int LEVELUP_PRICE = 0;
    int LEVEL = 0;
    int STAT_TYPE_1 = 0;
    float STAT_VALUE_1 = 0.0f;
    int STAT_TYPE_2 = 0;
    float STAT_VALUE_2 = 0.0f;
    int STAT_TYPE_3 = 0;
    float STAT_VALUE_3 = 0.0f;
};

struct TableEquipment {
    // Encodes the part and the set class by position: 2003001 / 1000000 = 2 (Armor), while 2003001
    // mod 10000 = 3001 and 3001 / 1000 = 3 (Bio).
    int EQ_INDEX = 0;
    int EQ_NAME_IDX = 0;
    int EQ_DESC_IDX = 0;
    // Holds a SkillLevelStep number, so 2 marks the last level of an item's chain.
    int CONN_TYPE = 0;
    int EQ_TYPE = 0;
    int LEVELUP_PRICE = 0;
    int LEVEL = 0;
    // A StatType number that says what the value after it means; the default 0 is StatType::None.
    int STAT_TYPE_1 = 0;
    float STAT_VALUE_1 = 0.0f;
    int STAT_TYPE_2 = 0;
    float STAT_VALUE_2 = 0.0f;
    int STAT_TYPE_3 = 0;
    float STAT_VALUE_3 = 0.0f;

    void SetData(const TableEquipmentJson& data) {
        EQ_INDEX = data.EQ_INDEX;
        EQ_NAME_IDX = data.EQ_NAME_IDX;
        EQ_DESC_IDX = data.EQ_DESC_IDX;
        CONN_TYPE = data.CONN_TYPE;
        EQ_TYPE = data.EQ_TYPE;
        LEVELUP_PRICE = data.LEVELUP_PRICE;
        LEVEL = data.LEVEL;
        STAT_TYPE_1 = data.STAT_TYPE_1;
        STAT_VALUE_1 = data.STAT_VALUE_1;
        STAT_TYPE_2 = data.STAT_TYPE_2;
        STAT_VALUE_2 = data.STAT_VALUE_2;
        STAT_TYPE_3 = data.STAT_TYPE_3;
        STAT_VALUE_3 = data.STAT_VALUE_3;
    }
    // ReadRows fails the load if this differs from the stored key or repeats, so each level of an
    // item needs its own index.
    int GetKey() const { return EQ_INDEX; }
};

template <>
struct TableTraits<TableEquipment> {
    using Row = TableEquipment;
    using Json = TableEquipmentJson;
    static constexpr std::string_view Name = "TableEquipment";
    static constexpr std::string_view FullName = "Ostra79.TableEquipment";
    static constexpr auto Fields = std::make_tuple(
        MakeField("EQ_INDEX", &Row::EQ_INDEX, &Json::EQ_INDEX),
        MakeField("EQ_NAME_IDX", &Row::EQ_NAME_IDX, &Json::EQ_NAME_IDX),
        MakeField("EQ_DESC_IDX", &Row::EQ_DESC_IDX, &Json::EQ_DESC_IDX),
        MakeField("CONN_TYPE", &Row::CONN_TYPE, &Json::CONN_TYPE),
        MakeField("EQ_TYPE", &Row::EQ_TYPE, &Json::EQ_TYPE),
        MakeField("LEVELUP_PRICE", &Row::LEVELUP_PRICE, &Json::LEVELUP_PRICE),
        MakeField("LEVEL", &Row::LEVEL, &Json::LEVEL),
        MakeField("STAT_TYPE_1", &Row::STAT_TYPE_1, &Json::STAT_TYPE_1),
        MakeField("STAT_VALUE_1", &Row::STAT_VALUE_1, &Json::STAT_VALUE_1),
        MakeField("STAT_TYPE_2", &Row::STAT_TYPE_2, &Json::STAT_TYPE_2),
        MakeField("STAT_VALUE_2", &Row::STAT_VALUE_2, &Json::STAT_VALUE_2),
        MakeField("STAT_TYPE_3", &Row::STAT_TYPE_3, &Json::STAT_TYPE_3),
        MakeField("STAT_VALUE_3", &Row::STAT_VALUE_3, &Json::STAT_VALUE_3));
};

// Inherits the row's traits, so both structs share one column list.
template <>
struct TableTraits<TableEquipmentJson> : TableTraits<TableEquipment> {};

}  // namespace Ostra79
