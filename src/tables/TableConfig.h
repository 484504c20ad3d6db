/*
 * Moves the game-wide settings from their sheet or JSON form into one typed row. The twin receives
 * the raw values, SetData copies them across, and GetKey returns the index by which the row is
 * found. The traits describe the same columns once more as data, so that code can walk them
 * without knowing the struct. The two structs, SetData and Fields therefore have to change
 * together.
 */
#pragma once
// TableConfig: one row, index 1, of settings for the whole game.
#include <string>

#include "tables/TableTraits.h"

namespace Ostra79 {

// The row as sheets and JSON carry it; the same fields in the same order as TableConfig.
struct TableConfigJson {
    int CONFIG_INDEX = 0;
    float DROP_COLLECT_DIST = 0.0f;
    float HP_POSION_S_RECOVERY = 0.0f;
    float HP_POSION_L_RECOVERY = 0.0f;
    float DOT_DAMAGE_INTERVAL = 0.0f;
    float ELEC_DOT_DAMAGE_RATE = 0.0f;
    float ELEC_DOWN_MOVE_SPEED = 0.0f;
    float FLAME_DOT_DAMAGE_RATE = 0.0f;
    float FLAME_DOWN_ATK_DAMAGE = 0.0f;
    float MUL_FROZEN_BOSS_DAMAGE = 0.0f;
    // Text, as is MAX_LV_EQUIPMENT, while the other settings are numbers; both pass through
    // SetData unparsed, so the reader has to interpret them.
    std::string MAX_LV_WEAPON{};
    std::string MAX_LV_EQUIPMENT{};
    float MAX_LV_SKILL_HP_RECOVER = 0.0f;
    int LEAK_CHIP_PRICE = 0;
    float MUL_HARD_SPEED = 0.0f;
    float MUL_HARD_ATK = 0.0f;
};

// A default-constructed row holds 0 in every number and empty text, so a 0 cannot be told from a
// setting that was never filled in.
struct TableConfig {
    int CONFIG_INDEX = 0;
    float DROP_COLLECT_DIST = 0.0f;
    float HP_POSION_S_RECOVERY = 0.0f;
    float HP_POSION_L_RECOVERY = 0.0f;
    float DOT_DAMAGE_INTERVAL = 0.0f;
    float ELEC_DOT_DAMAGE_RATE = 0.0f;
    float ELEC_DOWN_MOVE_SPEED = 0.0f;
    float FLAME_DOT_DAMAGE_RATE = 0.0f;
    float FLAME_DOWN_ATK_DAMAGE = 0.0f;
    float MUL_FROZEN_BOSS_DAMAGE = 0.0f;
    std::string MAX_LV_WEAPON{};
    std::string MAX_LV_EQUIPMENT{};
    float MAX_LV_SKILL_HP_RECOVER = 0.0f;
    int LEAK_CHIP_PRICE = 0;
    float MUL_HARD_SPEED = 0.0f;
    float MUL_HARD_ATK = 0.0f;

    // The twin and the row are unrelated types, so equal layout does not make them assignable and
    // each field is copied by name. A field left out here still compiles and silently keeps its
    // previous value, which is 0 or empty in a fresh row.
    void SetData(const TableConfigJson& data) {
        CONFIG_INDEX = data.CONFIG_INDEX;
        DROP_COLLECT_DIST = data.DROP_COLLECT_DIST;
        HP_POSION_S_RECOVERY = data.HP_POSION_S_RECOVERY;
        HP_POSION_L_RECOVERY = data.HP_POSION_L_RECOVERY;
        DOT_DAMAGE_INTERVAL = data.DOT_DAMAGE_INTERVAL;
        ELEC_DOT_DAMAGE_RATE = data.ELEC_DOT_DAMAGE_RATE;
        ELEC_DOWN_MOVE_SPEED = data.ELEC_DOWN_MOVE_SPEED;
        FLAME_DOT_DAMAGE_RATE = data.FLAME_DOT_DAMAGE_RATE;
        FLAME_DOWN_ATK_DAMAGE = data.FLAME_DOWN_ATK_DAMAGE;
        MUL_FROZEN_BOSS_DAMAGE = data.MUL_FROZEN_BOSS_DAMAGE;
        MAX_LV_WEAPON = data.MAX_LV_WEAPON;
        MAX_LV_EQUIPMENT = data.MAX_LV_EQUIPMENT;
        MAX_LV_SKILL_HP_RECOVER = data.MAX_LV_SKILL_HP_RECOVER;
        LEAK_CHIP_PRICE = data.LEAK_CHIP_PRICE;
        MUL_HARD_SPEED = data.MUL_HARD_SPEED;
        MUL_HARD_ATK = data.MUL_HARD_ATK;
    }
    // For the one row this is 1, so with the row added under its key Find(1) reaches it and
    // Find(0) gives nullptr. A row that SetData never filled would report 0.
    int GetKey() const { return CONFIG_INDEX; }
};

template <>
struct TableTraits<TableConfig> {
    using Row = TableConfig;
    using Json = TableConfigJson;
    static constexpr std::string_view Name = "TableConfig";
    // Name with the namespace in front, as a plain literal; renaming the struct or the namespace
    // does not update either string.
    static constexpr std::string_view FullName = "Ostra79.TableConfig";
    // Pointers to float, int and string members have different types, so the list is a tuple
    // rather than an array and is walked at compile time.
    static constexpr auto Fields = std::make_tuple(
        MakeField("CONFIG_INDEX", &Row::CONFIG_INDEX, &Json::CONFIG_INDEX),
        MakeField("DROP_COLLECT_DIST", &Row::DROP_COLLECT_DIST, &Json::DROP_COLLECT_DIST),
        MakeField("HP_POSION_S_RECOVERY", &Row::HP_POSION_S_RECOVERY, &Json::HP_POSION_S_RECOVERY),
        MakeField("HP_POSION_L_RECOVERY", &Row::HP_POSION_L_RECOVERY, &Json::HP_POSION_L_RECOVERY),
        MakeField("DOT_DAMAGE_INTERVAL", &Row::DOT_DAMAGE_INTERVAL, &Json::DOT_DAMAGE_INTERVAL),
        MakeField("ELEC_DOT_DAMAGE_RATE", &Row::ELEC_DOT_DAMAGE_RATE, &Json::ELEC_DOT_DAMAGE_RATE),
        MakeField("ELEC_DOWN_MOVE_SPEED", &Row::ELEC_DOWN_MOVE_SPEED, &Json::ELEC_DOWN_MOVE_SPEED),
        MakeField("FLAME_DOT_DAMAGE_RATE", &Row::FLAME_DOT_DAMAGE_RATE, &Json::FLAME_DOT_DAMAGE_RATE),
        MakeField("FLAME_DOWN_ATK_DAMAGE", &Row::FLAME_DOWN_ATK_DAMAGE, &Json::FLAME_DOWN_ATK_DAMAGE),
        MakeField("MUL_FROZEN_BOSS_DAMAGE", &Row::MUL_FROZEN_BOSS_DAMAGE, &Json::MUL_FROZEN_BOSS_DAMAGE),
        MakeField("MAX_LV_WEAPON", &Row::MAX_LV_WEAPON, &Json::MAX_LV_WEAPON),
        MakeField("MAX_LV_EQUIPMENT", &Row::MAX_LV_EQUIPMENT, &Json::MAX_LV_EQUIPMENT),
        MakeField("MAX_LV_SKILL_HP_RECOVER", &Row::MAX_LV_SKILL_HP_RECOVER, &Json::MAX_LV_SKILL_HP_RECOVER),
        MakeField("LEAK_CHIP_PRICE", &Row::LEAK_CHIP_PRICE, &Json::LEAK_CHIP_PRICE),
        MakeField("MUL_HARD_SPEED", &Row::MUL_HARD_SPEED, &Json::MUL_HARD_SPEED),
        MakeField("MUL_HARD_ATK", &Row::MUL_HARD_ATK, &Json::MUL_HARD_ATK));
};

// Lets generic code start from the twin and still find the row type, the names and the columns of
// TableConfig.
template <>
struct TableTraits<TableConfigJson> : TableTraits<TableConfig> {};

}  // namespace Ostra79
