/*
 * Keeps the timing, reach and bullet settings of a pet skill in one row, whatever slot the skill
 * fills. The shared columns are numbers, and one text column carries further values. SetData
 * copies a carrier row over the table row, while the traits name the file entry and list the
 * columns for generic reading and writing.
 */
#pragma once
// TablePetSkill: one pet skill.
#include <string>

#include "tables/TableTraits.h"

namespace Ostra79 {

// The row as sheets and JSON carry it; the same fields in the same order as TablePetSkill.
struct TablePetSkillJson {
    int PET_SKILL_INDEX = 0;
    float COOLTIME = 0.0f;
    float ATK_DURATION = 0.0f;
    float ATK_RANGE = 0.0f;
    float ATK_DIST = 0.0f;
    float ATK_DELAY = 0.0f;
    float BULLET_SPEED = 0.0f;
    float BULLET_SCALE = 0.0f;
    float HITBOX_RADIUS = 0.0f;
    int SKILL_NAME_IDX = 0;
    int UI_DESC_IDX = 0;
    std::string SKILL_VALUE{};
};

struct TablePetSkill {
    // Doubles as a PetSkillType value, and its thousands digit gives the slot: 103002 / 1000 =
    // 103, which ends in 3 (Ultimate), and the full number is Supernova. Renumbering a row
    // therefore means changing the enum too.
    int PET_SKILL_INDEX = 0;
    float COOLTIME = 0.0f;
    float ATK_DURATION = 0.0f;
    float ATK_RANGE = 0.0f;
    float ATK_DIST = 0.0f;
    float ATK_DELAY = 0.0f;
    float BULLET_SPEED = 0.0f;
    float BULLET_SCALE = 0.0f;
    float HITBOX_RADIUS = 0.0f;
    int SKILL_NAME_IDX = 0;
    int UI_DESC_IDX = 0;
    // Text, unlike the float column of the same name in TablePassiveSkill, so it must be parsed
    // before any arithmetic. It is empty by default.
    std::string SKILL_VALUE{};

    // Assigns field by field, and the string is copied, so the row does not depend on the carrier
    // struct afterwards.
    void SetData(const TablePetSkillJson& data) {
        PET_SKILL_INDEX = data.PET_SKILL_INDEX;
        COOLTIME = data.COOLTIME;
        ATK_DURATION = data.ATK_DURATION;
        ATK_RANGE = data.ATK_RANGE;
        ATK_DIST = data.ATK_DIST;
        ATK_DELAY = data.ATK_DELAY;
        BULLET_SPEED = data.BULLET_SPEED;
        BULLET_SCALE = data.BULLET_SCALE;
        HITBOX_RADIUS = data.HITBOX_RADIUS;
        SKILL_NAME_IDX = data.SKILL_NAME_IDX;
        UI_DESC_IDX = data.UI_DESC_IDX;
        SKILL_VALUE = data.SKILL_VALUE;
    }
    int GetKey() const { return PET_SKILL_INDEX; }
};

template <>
struct TableTraits<TablePetSkill> {
    using Row = TablePetSkill;
    using Json = TablePetSkillJson;
    static constexpr std::string_view Name = "TablePetSkill";
    static constexpr std::string_view FullName = "Ostra79.TablePetSkill";
    // Each entry pairs a column name with the matching member of both structs. A column left out
    // here would still be copied by SetData but stay unknown to code that works through this list.
    static constexpr auto Fields = std::make_tuple(
        MakeField("PET_SKILL_INDEX", &Row::PET_SKILL_INDEX, &Json::PET_SKILL_INDEX),
        MakeField("COOLTIME", &Row::COOLTIME, &Json::COOLTIME),
        MakeField("ATK_DURATION", &Row::ATK_DURATION, &Json::ATK_DURATION),
        MakeField("ATK_RANGE", &Row::ATK_RANGE, &Json::ATK_RANGE),
        MakeField("ATK_DIST", &Row::ATK_DIST, &Json::ATK_DIST),
        MakeField("ATK_DELAY", &Row::ATK_DELAY, &Json::ATK_DELAY),
        MakeField("BULLET_SPEED", &Row::BULLET_SPEED, &Json::BULLET_SPEED),
        MakeField("BULLET_SCALE", &Row::BULLET_SCALE, &Json::BULLET_SCALE),
        MakeField("HITBOX_RADIUS", &Row::HITBOX_RADIUS, &Json::HITBOX_RADIUS),
        MakeField("SKILL_NAME_IDX", &Row::SKILL_NAME_IDX, &Json::SKILL_NAME_IDX),
        MakeField("UI_DESC_IDX", &Row::UI_DESC_IDX, &Json::UI_DESC_IDX),
        MakeField("SKILL_VALUE", &Row::SKILL_VALUE, &Json::SKILL_VALUE));
};

template <>
struct TableTraits<TablePetSkillJson> : TableTraits<TablePetSkill> {};

}  // namespace Ostra79
