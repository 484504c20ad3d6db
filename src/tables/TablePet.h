/*
 * Ties a pet to its texts, its product and one skill id for each of four slots. The skills
 * themselves are rows of TablePetSkill, so a pet row holds only their numbers and a reader has to
 * look them up there. SetData fills the row from its carrier struct, and the traits describe both
 * to the table file code.
 */
#pragma once
// TablePet: one pet.
#include <string>

#include "tables/TableTraits.h"

namespace Ostra79 {

// The row as sheets and JSON carry it; the same fields in the same order as TablePet.
struct TablePetJson {
    int PET_INDEX = 0;
    int NICKNAME_IDX = 0;
    int DESC_IDX = 0;
    int PRODUCT_ID = 0;
    float NEAR_DIST = 0.0f;
    int ATK_SKILL_IDX = 0;
    int MAG_SKILL_IDX = 0;
    int ULT_SKILL_IDX = 0;
    int REVIVE_SKILL_IDX = 0;
};

struct TablePet {
    int PET_INDEX = 0;
    int NICKNAME_IDX = 0;
    int DESC_IDX = 0;
    int PRODUCT_ID = 0;
    float NEAR_DIST = 0.0f;
    // The four skill columns follow the order of PetSkillSlotType. A matching set would be 101001,
    // 102001, 103001 and 104001, whose thousands digits are 1, 2, 3 and 4. ReadRows checks only a
    // row's own key, so these ids are not compared with TablePetSkill during that step.
    int ATK_SKILL_IDX = 0;
    int MAG_SKILL_IDX = 0;
    int ULT_SKILL_IDX = 0;
    int REVIVE_SKILL_IDX = 0;

    void SetData(const TablePetJson& data) {
        PET_INDEX = data.PET_INDEX;
        NICKNAME_IDX = data.NICKNAME_IDX;
        DESC_IDX = data.DESC_IDX;
        PRODUCT_ID = data.PRODUCT_ID;
        NEAR_DIST = data.NEAR_DIST;
        ATK_SKILL_IDX = data.ATK_SKILL_IDX;
        MAG_SKILL_IDX = data.MAG_SKILL_IDX;
        ULT_SKILL_IDX = data.ULT_SKILL_IDX;
        REVIVE_SKILL_IDX = data.REVIVE_SKILL_IDX;
    }
    // A default-built row returns 0 here until SetData or the reader sets its index.
    int GetKey() const { return PET_INDEX; }
};

template <>
struct TableTraits<TablePet> {
    using Row = TablePet;
    using Json = TablePetJson;
    static constexpr std::string_view Name = "TablePet";
    static constexpr std::string_view FullName = "Ostra79.TablePet";
    static constexpr auto Fields = std::make_tuple(
        MakeField("PET_INDEX", &Row::PET_INDEX, &Json::PET_INDEX),
        MakeField("NICKNAME_IDX", &Row::NICKNAME_IDX, &Json::NICKNAME_IDX),
        MakeField("DESC_IDX", &Row::DESC_IDX, &Json::DESC_IDX),
        MakeField("PRODUCT_ID", &Row::PRODUCT_ID, &Json::PRODUCT_ID),
        MakeField("NEAR_DIST", &Row::NEAR_DIST, &Json::NEAR_DIST),
        MakeField("ATK_SKILL_IDX", &Row::ATK_SKILL_IDX, &Json::ATK_SKILL_IDX),
        MakeField("MAG_SKILL_IDX", &Row::MAG_SKILL_IDX, &Json::MAG_SKILL_IDX),
        MakeField("ULT_SKILL_IDX", &Row::ULT_SKILL_IDX, &Json::ULT_SKILL_IDX),
        MakeField("REVIVE_SKILL_IDX", &Row::REVIVE_SKILL_IDX, &Json::REVIVE_SKILL_IDX));
};

template <>
struct TableTraits<TablePetJson> : TableTraits<TablePet> {};

}  // namespace Ostra79
