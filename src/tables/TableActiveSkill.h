/*
 * Carries one active skill record from its sheet or JSON form to the row kept in a table. Values
 * arrive in the Json twin, SetData copies them into the row, and GetKey names the index to file it
 * under. The traits tie each column name to the matching member of both structs, so a new column
 * has to go into both structs, SetData and Fields.
 */
#pragma once
// TableActiveSkill: one active skill at one level.
#include <string>

#include "tables/TableTraits.h"

namespace Ostra79 {

// The row as sheets and JSON carry it; the same fields in the same order as TableActiveSkill.
struct TableActiveSkillJson {
    int ACTIVE_SKILL_INDEX = 0;
    int CONN_TYPE = 0;
    int SKILL_LEVEL = 0;
    float COOLTIME = 0.0f;
    float DURATION = 0.0f;
    int SKILL_NAME_IDX = 0;
    std::string SKILL_VALUE{};
    int SKILL_DESC_IDX = 0;
    int UI_DESC_IDX = 0;
};

struct TableActiveSkill {
    int ACTIVE_SKILL_INDEX = 0;
    int CONN_TYPE = 0;
    int SKILL_LEVEL = 0;
    float COOLTIME = 0.0f;
    float DURATION = 0.0f;
    int SKILL_NAME_IDX = 0;
    std::string SKILL_VALUE{};
    int SKILL_DESC_IDX = 0;
    int UI_DESC_IDX = 0;

    // Overwrites all nine fields, so a reused row keeps nothing of its former values; SKILL_VALUE
    // is copied too, which leaves the row independent of data.
    void SetData(const TableActiveSkillJson& data) {
        ACTIVE_SKILL_INDEX = data.ACTIVE_SKILL_INDEX;
        CONN_TYPE = data.CONN_TYPE;
        SKILL_LEVEL = data.SKILL_LEVEL;
        COOLTIME = data.COOLTIME;
        DURATION = data.DURATION;
        SKILL_NAME_IDX = data.SKILL_NAME_IDX;
        SKILL_VALUE = data.SKILL_VALUE;
        SKILL_DESC_IDX = data.SKILL_DESC_IDX;
        UI_DESC_IDX = data.UI_DESC_IDX;
    }
    // SKILL_LEVEL is no part of the key, so each level needs an index of its own: DataTable::Add
    // refuses a second row under a key it already holds.
    int GetKey() const { return ACTIVE_SKILL_INDEX; }
};

template <>
struct TableTraits<TableActiveSkill> {
    using Row = TableActiveSkill;
    using Json = TableActiveSkillJson;
    static constexpr std::string_view Name = "TableActiveSkill";
    static constexpr std::string_view FullName = "Ostra79.TableActiveSkill";
    static constexpr auto Fields = std::make_tuple(
        MakeField("ACTIVE_SKILL_INDEX", &Row::ACTIVE_SKILL_INDEX, &Json::ACTIVE_SKILL_INDEX),
        MakeField("CONN_TYPE", &Row::CONN_TYPE, &Json::CONN_TYPE),
        MakeField("SKILL_LEVEL", &Row::SKILL_LEVEL, &Json::SKILL_LEVEL),
        MakeField("COOLTIME", &Row::COOLTIME, &Json::COOLTIME),
        MakeField("DURATION", &Row::DURATION, &Json::DURATION),
        MakeField("SKILL_NAME_IDX", &Row::SKILL_NAME_IDX, &Json::SKILL_NAME_IDX),
        MakeField("SKILL_VALUE", &Row::SKILL_VALUE, &Json::SKILL_VALUE),
        MakeField("SKILL_DESC_IDX", &Row::SKILL_DESC_IDX, &Json::SKILL_DESC_IDX),
        MakeField("UI_DESC_IDX", &Row::UI_DESC_IDX, &Json::UI_DESC_IDX));
};

// Inherits the row's traits whole, so Row and Json name the same two types whichever struct is
// looked up.
template <>
struct TableTraits<TableActiveSkillJson> : TableTraits<TableActiveSkill> {};

}  // namespace Ostra79
