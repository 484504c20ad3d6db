/*
 * Stores each level of a passive skill as a separate row with one value. SetData copies the
 * carrier struct into the table row, and the traits supply the entry name and columns for loading
 * and saving.
 */
#pragma once
// TablePassiveSkill: one passive skill at one level.
#include <string>

#include "tables/TableTraits.h"

namespace Ostra79 {

// The row as sheets and JSON carry it; the same fields in the same order as TablePassiveSkill.
struct TablePassiveSkillJson {
    int PASSIVE_SKILL_INDEX = 0;
    int CONN_TYPE = 0;
    int SKILL_LEVEL = 0;
    int SKILL_NAME_IDX = 0;
    float SKILL_VALUE = 0.0f;
    int SKILL_DESC_IDX = 0;
};

struct TablePassiveSkill {
    // The kind comes from integer division: 203002 / 1000 = 203, and 203 - 200 = 3 (ActSkillCool).
    // The last three digits drop out, so 203001 and 203002 are the same kind.
    int PASSIVE_SKILL_INDEX = 0;
    // A SkillLevelStep number: 0 opens the chain, 1 is in between, 2 ends it.
    int CONN_TYPE = 0;
    int SKILL_LEVEL = 0;
    int SKILL_NAME_IDX = 0;
    // A single number whose meaning depends on the skill's kind, so work out the kind from the
    // index before using it.
    float SKILL_VALUE = 0.0f;
    int SKILL_DESC_IDX = 0;

    void SetData(const TablePassiveSkillJson& data) {
        PASSIVE_SKILL_INDEX = data.PASSIVE_SKILL_INDEX;
        CONN_TYPE = data.CONN_TYPE;
        SKILL_LEVEL = data.SKILL_LEVEL;
        SKILL_NAME_IDX = data.SKILL_NAME_IDX;
        SKILL_VALUE = data.SKILL_VALUE;
        SKILL_DESC_IDX = data.SKILL_DESC_IDX;
    }
    int GetKey() const { return PASSIVE_SKILL_INDEX; }
};

template <>
struct TableTraits<TablePassiveSkill> {
    using Row = TablePassiveSkill;
    using Json = TablePassiveSkillJson;
    static constexpr std::string_view Name = "TablePassiveSkill";
    static constexpr std::string_view FullName = "Ostra79.TablePassiveSkill";
    static constexpr auto Fields = std::make_tuple(
        MakeField("PASSIVE_SKILL_INDEX", &Row::PASSIVE_SKILL_INDEX, &Json::PASSIVE_SKILL_INDEX),
        MakeField("CONN_TYPE", &Row::CONN_TYPE, &Json::CONN_TYPE),
        MakeField("SKILL_LEVEL", &Row::SKILL_LEVEL, &Json::SKILL_LEVEL),
        MakeField("SKILL_NAME_IDX", &Row::SKILL_NAME_IDX, &Json::SKILL_NAME_IDX),
        MakeField("SKILL_VALUE", &Row::SKILL_VALUE, &Json::SKILL_VALUE),
        MakeField("SKILL_DESC_IDX", &Row::SKILL_DESC_IDX, &Json::SKILL_DESC_IDX));
};

template <>
struct TableTraits<TablePassiveSkillJson> : TableTraits<TablePassiveSkill> {};

}  // namespace Ostra79
