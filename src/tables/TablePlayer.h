/*
 * Declares the character record twice, as a plain JSON twin and as the record with a copy method
 * and a key, and ties the two together through TableTraits. Generic code such as RowToJson and
 * RowFromJson walks the Fields tuple and reaches the members through member pointers, so neither
 * struct has parsing code of its own. A field is therefore spelled out in both structs, in SetData
 * and in Fields, and a change to one has to reach the others.
 */
#pragma once
// TablePlayer: one playable character; its index is the character number, counted from 1.
#include <string>

#include "tables/TableTraits.h"

namespace Ostra79 {

// The row as sheets and JSON carry it; the same fields in the same order as TablePlayer.
struct TablePlayerJson {
    int PLAYER_INDEX = 0;
    float INV_TIME = 0.0f;
    float ATK = 0.0f;
    float HP = 0.0f;
    float SPEED = 0.0f;
    float CRI = 0.0f;
    float CRI_RATE = 0.0f;
    float RECOVERY = 0.0f;
    float STATUS_EFF = 0.0f;
    float RESIST_STATUS_EFF = 0.0f;
    float MELEE_ATK_BONUS = 0.0f;
    float RANGE_ATK_BONUS = 0.0f;
    int NICKNAME_IDX = 0;
    int DESC_IDX = 0;
    int PRICE = 0;
};

struct TablePlayer {
    int PLAYER_INDEX = 0;
    float INV_TIME = 0.0f;
    float ATK = 0.0f;
    float HP = 0.0f;
    float SPEED = 0.0f;
    float CRI = 0.0f;
    float CRI_RATE = 0.0f;
    float RECOVERY = 0.0f;
    float STATUS_EFF = 0.0f;
    float RESIST_STATUS_EFF = 0.0f;
    float MELEE_ATK_BONUS = 0.0f;
    float RANGE_ATK_BONUS = 0.0f;
    int NICKNAME_IDX = 0;
    int DESC_IDX = 0;
    int PRICE = 0;

    // Copies member by member because the two structs are unrelated types. A field left out here
    // still compiles and silently keeps its earlier value.
    void SetData(const TablePlayerJson& data) {
        PLAYER_INDEX = data.PLAYER_INDEX;
        INV_TIME = data.INV_TIME;
        ATK = data.ATK;
        HP = data.HP;
        SPEED = data.SPEED;
        CRI = data.CRI;
        CRI_RATE = data.CRI_RATE;
        RECOVERY = data.RECOVERY;
        STATUS_EFF = data.STATUS_EFF;
        RESIST_STATUS_EFF = data.RESIST_STATUS_EFF;
        MELEE_ATK_BONUS = data.MELEE_ATK_BONUS;
        RANGE_ATK_BONUS = data.RANGE_ATK_BONUS;
        NICKNAME_IDX = data.NICKNAME_IDX;
        DESC_IDX = data.DESC_IDX;
        PRICE = data.PRICE;
    }
    // A default-built row answers 0, which lies outside the numbering that starts at 1.
    int GetKey() const { return PLAYER_INDEX; }
};

template <>
struct TableTraits<TablePlayer> {
    using Row = TablePlayer;
    using Json = TablePlayerJson;
    static constexpr std::string_view Name = "TablePlayer";
    static constexpr std::string_view FullName = "Ostra79.TablePlayer";
    // The strings are the exact JSON member names, so renaming one makes strict reading refuse
    // rows written with the old name. A float field also takes a whole number: "HP": 5 is stored
    // as 5.0f.
    static constexpr auto Fields = std::make_tuple(
        MakeField("PLAYER_INDEX", &Row::PLAYER_INDEX, &Json::PLAYER_INDEX),
        MakeField("INV_TIME", &Row::INV_TIME, &Json::INV_TIME),
        MakeField("ATK", &Row::ATK, &Json::ATK),
        MakeField("HP", &Row::HP, &Json::HP),
        MakeField("SPEED", &Row::SPEED, &Json::SPEED),
        MakeField("CRI", &Row::CRI, &Json::CRI),
        MakeField("CRI_RATE", &Row::CRI_RATE, &Json::CRI_RATE),
        MakeField("RECOVERY", &Row::RECOVERY, &Json::RECOVERY),
        MakeField("STATUS_EFF", &Row::STATUS_EFF, &Json::STATUS_EFF),
        MakeField("RESIST_STATUS_EFF", &Row::RESIST_STATUS_EFF, &Json::RESIST_STATUS_EFF),
        MakeField("MELEE_ATK_BONUS", &Row::MELEE_ATK_BONUS, &Json::MELEE_ATK_BONUS),
        MakeField("RANGE_ATK_BONUS", &Row::RANGE_ATK_BONUS, &Json::RANGE_ATK_BONUS),
        MakeField("NICKNAME_IDX", &Row::NICKNAME_IDX, &Json::NICKNAME_IDX),
        MakeField("DESC_IDX", &Row::DESC_IDX, &Json::DESC_IDX),
        MakeField("PRICE", &Row::PRICE, &Json::PRICE));
};

template <>
struct TableTraits<TablePlayerJson> : TableTraits<TablePlayer> {};

}  // namespace Ostra79
