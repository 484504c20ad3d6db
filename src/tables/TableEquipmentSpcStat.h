/*
 * Holds the set stats of worn equipment side by side, so one row answers for the five set classes
 * at a given grade. The carrier struct is copied into the table row by SetData, and the traits
 * give the file entry name and the column list. Choosing the column for a set class is left to the
 * code that reads the row.
 */
#pragma once
// TableEquipmentSpcStat: the set stat of worn equipment, one row per grade.
#include <string>

#include "tables/TableTraits.h"

namespace Ostra79 {

// The row as sheets and JSON carry it; the same fields in the same order as TableEquipmentSpcStat.
struct TableEquipmentSpcStatJson {
    int EQ_STAT_INDEX = 0;
    int EQ_GRADE = 0;
    float STAT_LEATHER = 0.0f;
    int DESC_LEATHER = 0;
    float STAT_METAL = 0.0f;
    int DESC_METAL = 0;
    float STAT_BIO = 0.0f;
    int DESC_BIO = 0;
    float STAT_ARMY = 0.0f;
    int DESC_ARMY = 0;
    float STAT_SNIPER = 0.0f;
    int DESC_SNIPER = 0;
};

struct TableEquipmentSpcStat {
    int EQ_STAT_INDEX = 0;
    // A GradeType number, such as 5 for SS. It is an ordinary column and not the key, so finding a
    // row by grade means searching on this field.
    int EQ_GRADE = 0;
    // From here the columns run in stat and description pairs, in the order of EquipSetType:
    // Leather 1, Metal 2, Bio 3, Army 4, Sniper 5. An item whose set class is 4 therefore takes
    // STAT_ARMY and DESC_ARMY.
    float STAT_LEATHER = 0.0f;
    int DESC_LEATHER = 0;
    float STAT_METAL = 0.0f;
    int DESC_METAL = 0;
    float STAT_BIO = 0.0f;
    int DESC_BIO = 0;
    float STAT_ARMY = 0.0f;
    int DESC_ARMY = 0;
    float STAT_SNIPER = 0.0f;
    int DESC_SNIPER = 0;

    void SetData(const TableEquipmentSpcStatJson& data) {
        EQ_STAT_INDEX = data.EQ_STAT_INDEX;
        EQ_GRADE = data.EQ_GRADE;
        STAT_LEATHER = data.STAT_LEATHER;
        DESC_LEATHER = data.DESC_LEATHER;
        STAT_METAL = data.STAT_METAL;
        DESC_METAL = data.DESC_METAL;
        STAT_BIO = data.STAT_BIO;
        DESC_BIO = data.DESC_BIO;
        STAT_ARMY = data.STAT_ARMY;
        DESC_ARMY = data.DESC_ARMY;
        STAT_SNIPER = data.STAT_SNIPER;
        DESC_SNIPER = data.DESC_SNIPER;
    }
    // Returns the row's own index, which ToJson writes as the pair's key and ReadRows compares
    // again on load.
    int GetKey() const { return EQ_STAT_INDEX; }
};

template <>
struct TableTraits<TableEquipmentSpcStat> {
    using Row = TableEquipmentSpcStat;
    using Json = TableEquipmentSpcStatJson;
    static constexpr std::string_view Name = "TableEquipmentSpcStat";
    // Must match the entry name in the table file exactly; TakeEntry reports the entry as missing
    // otherwise.
    static constexpr std::string_view FullName = "Ostra79.TableEquipmentSpcStat";
    static constexpr auto Fields = std::make_tuple(
        MakeField("EQ_STAT_INDEX", &Row::EQ_STAT_INDEX, &Json::EQ_STAT_INDEX),
        MakeField("EQ_GRADE", &Row::EQ_GRADE, &Json::EQ_GRADE),
        MakeField("STAT_LEATHER", &Row::STAT_LEATHER, &Json::STAT_LEATHER),
        MakeField("DESC_LEATHER", &Row::DESC_LEATHER, &Json::DESC_LEATHER),
        MakeField("STAT_METAL", &Row::STAT_METAL, &Json::STAT_METAL),
        MakeField("DESC_METAL", &Row::DESC_METAL, &Json::DESC_METAL),
        MakeField("STAT_BIO", &Row::STAT_BIO, &Json::STAT_BIO),
        MakeField("DESC_BIO", &Row::DESC_BIO, &Json::DESC_BIO),
        MakeField("STAT_ARMY", &Row::STAT_ARMY, &Json::STAT_ARMY),
        MakeField("DESC_ARMY", &Row::DESC_ARMY, &Json::DESC_ARMY),
        MakeField("STAT_SNIPER", &Row::STAT_SNIPER, &Json::STAT_SNIPER),
        MakeField("DESC_SNIPER", &Row::DESC_SNIPER, &Json::DESC_SNIPER));
};

template <>
struct TableTraits<TableEquipmentSpcStatJson> : TableTraits<TableEquipmentSpcStat> {};

}  // namespace Ostra79
