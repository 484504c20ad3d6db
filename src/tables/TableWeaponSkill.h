/*
 * Carries weapon skill rows from their sheet form to records keyed by WEAPON_SKILL_INDEX. SetData
 * fills a record from its twin, after which GetKey is meaningful, and the traits give both structs
 * one common field list. The twin, the record, SetData and Fields must be changed together when a
 * column changes.
 */
#pragma once
// TableWeaponSkill: one weapon skill of one weapon type, tier and level.
#include <string>

#include "tables/TableTraits.h"

namespace Ostra79 {

// The row as sheets and JSON carry it; the same fields in the same order as TableWeaponSkill.
struct TableWeaponSkillJson {
    int WEAPON_SKILL_INDEX = 0;
    int WEAPON_TYPE = 0;
    int CONN_TYPE = 0;
    int DISP_GRADE = 0;
    int SKILL_GRADE = 0;
    int SKILL_LEVEL = 0;
    int CHIP_PRICE = 0;
    int SKILL_NAME_IDX = 0;
    int SKILL_DESC_IDX = 0;
    int UI_DESC_IDX = 0;
    std::string SKILL_VALUE{};
};

struct TableWeaponSkill {
    int WEAPON_SKILL_INDEX = 0;
    int WEAPON_TYPE = 0;
    int CONN_TYPE = 0;
    int DISP_GRADE = 0;
    int SKILL_GRADE = 0;
    int SKILL_LEVEL = 0;
    int CHIP_PRICE = 0;
    int SKILL_NAME_IDX = 0;
    int SKILL_DESC_IDX = 0;
    int UI_DESC_IDX = 0;
    // Kept as text and copied as it stands; nothing here parses it or checks that it is a number.
    // It is the one member that a by-name search can compare with a string literal.
    std::string SKILL_VALUE{};

    void SetData(const TableWeaponSkillJson& data) {
        WEAPON_SKILL_INDEX = data.WEAPON_SKILL_INDEX;
        WEAPON_TYPE = data.WEAPON_TYPE;
        CONN_TYPE = data.CONN_TYPE;
        DISP_GRADE = data.DISP_GRADE;
        SKILL_GRADE = data.SKILL_GRADE;
        SKILL_LEVEL = data.SKILL_LEVEL;
        CHIP_PRICE = data.CHIP_PRICE;
        SKILL_NAME_IDX = data.SKILL_NAME_IDX;
        SKILL_DESC_IDX = data.SKILL_DESC_IDX;
        UI_DESC_IDX = data.UI_DESC_IDX;
        SKILL_VALUE = data.SKILL_VALUE;
    }
    // Type, grade and level are not part of the key, so they may repeat between rows. To collect
    // one level, FindAll(3, "SKILL_LEVEL") on the manager walks the whole list and returns copies
    // of the matching rows.
    int GetKey() const { return WEAPON_SKILL_INDEX; }
};

template <>
struct TableTraits<TableWeaponSkill> {
    using Row = TableWeaponSkill;
    using Json = TableWeaponSkillJson;
    static constexpr std::string_view Name = "TableWeaponSkill";
    static constexpr std::string_view FullName = "Ostra79.TableWeaponSkill";
    static constexpr auto Fields = std::make_tuple(
        MakeField("WEAPON_SKILL_INDEX", &Row::WEAPON_SKILL_INDEX, &Json::WEAPON_SKILL_INDEX),
        MakeField("WEAPON_TYPE", &Row::WEAPON_TYPE, &Json::WEAPON_TYPE),
        MakeField("CONN_TYPE", &Row::CONN_TYPE, &Json::CONN_TYPE),
        MakeField("DISP_GRADE", &Row::DISP_GRADE, &Json::DISP_GRADE),
        MakeField("SKILL_GRADE", &Row::SKILL_GRADE, &Json::SKILL_GRADE),
        MakeField("SKILL_LEVEL", &Row::SKILL_LEVEL, &Json::SKILL_LEVEL),
        MakeField("CHIP_PRICE", &Row::CHIP_PRICE, &Json::CHIP_PRICE),
        MakeField("SKILL_NAME_IDX", &Row::SKILL_NAME_IDX, &Json::SKILL_NAME_IDX),
        MakeField("SKILL_DESC_IDX", &Row::SKILL_DESC_IDX, &Json::SKILL_DESC_IDX),
        MakeField("UI_DESC_IDX", &Row::UI_DESC_IDX, &Json::UI_DESC_IDX),
        MakeField("SKILL_VALUE", &Row::SKILL_VALUE, &Json::SKILL_VALUE));
};

// Inherits everything, so the record and its twin cannot drift apart in name or field list.
template <>
struct TableTraits<TableWeaponSkillJson> : TableTraits<TableWeaponSkill> {};

}  // namespace Ostra79
