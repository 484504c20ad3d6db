/*
 * Describes one enemy as a flat record and brings it from its sheet or JSON form into a table row.
 * The twin is filled first, SetData then copies it field by field, and GetKey supplies the index
 * under which the row is stored. The traits repeat the 28 columns as pairs of member pointers, one
 * into the row and one into the twin, for code that treats all tables alike. A column therefore
 * exists in four places, which have to agree: both structs, SetData and Fields.
 */
#pragma once
// TableEnemy: one enemy or boss. The enemy spawner copies all values into the enemy's component
// when it spawns the enemy.
#include <string>

#include "tables/TableTraits.h"

namespace Ostra79 {

// The row as sheets and JSON carry it; the same fields in the same order as TableEnemy.
struct TableEnemyJson {
    // The initialisers matter when a source does not fill a column: the field then stays 0 or
    // empty instead of holding an indeterminate value, and SetData passes that default on to the
    // row.
    int ENEMY_INDEX = 0;
    std::string PREFAB_NAME{};
    float ENEMY_SIZE = 0.0f;
    int GRADE = 0;
    int ATTACK_TYPE = 0;
    int EXP_TYPE = 0;
    int REWARD_IDX = 0;
    float ATK = 0.0f;
    float HP = 0.0f;
    float MOVE_SPEED = 0.0f;
    float ATK_RANGE = 0.0f;
    float ATK_DELAY = 0.0f;
    float MUL_ATK_BULLET = 0.0f;
    float BULLET_SPEED = 0.0f;
    int BULLET_TYPE = 0;
    float BULLET_SCALE = 0.0f;
    float BULLET_HITBOX_RADIUS = 0.0f;
    float BULLET_SE_TIME = 0.0f;
    float BULLET_SE_VALUE = 0.0f;
    float MUL_ATK_RUSH = 0.0f;
    float RUSH_DIST = 0.0f;
    float RUSH_SPEED = 0.0f;
    float RUSH_DELAY = 0.0f;
    float MUL_ATK_BOMB = 0.0f;
    float BOMB_CNTDOWN = 0.0f;
    float BOMB_RANGE = 0.0f;
    std::string BOSS_PATTERN{};
    std::string BOSS_PATTERN_COOL{};
};

struct TableEnemy {
    int ENEMY_INDEX = 0;
    std::string PREFAB_NAME{};
    float ENEMY_SIZE = 0.0f;
    // Kept as a plain int, like ATTACK_TYPE, EXP_TYPE and BULLET_TYPE, so a number that no
    // enumerator has is stored without complaint. Code that switches on one of them needs a branch
    // for unknown values.
    int GRADE = 0;
    int ATTACK_TYPE = 0;
    int EXP_TYPE = 0;
    int REWARD_IDX = 0;
    float ATK = 0.0f;
    float HP = 0.0f;
    float MOVE_SPEED = 0.0f;
    float ATK_RANGE = 0.0f;
    float ATK_DELAY = 0.0f;
    // The bullet, rush, bomb and boss columns from here on are present in every row, whatever its
    // ATTACK_TYPE. Whether a group applies cannot be read from its presence.
    float MUL_ATK_BULLET = 0.0f;
    float BULLET_SPEED = 0.0f;
    int BULLET_TYPE = 0;
    float BULLET_SCALE = 0.0f;
    float BULLET_HITBOX_RADIUS = 0.0f;
    float BULLET_SE_TIME = 0.0f;
    float BULLET_SE_VALUE = 0.0f;
    float MUL_ATK_RUSH = 0.0f;
    float RUSH_DIST = 0.0f;
    float RUSH_SPEED = 0.0f;
    float RUSH_DELAY = 0.0f;
    float MUL_ATK_BOMB = 0.0f;
    float BOMB_CNTDOWN = 0.0f;
    float BOMB_RANGE = 0.0f;
    // Both boss columns are raw text that this struct neither splits nor compares, so nothing here
    // notices when the two do not fit together.
    std::string BOSS_PATTERN{};
    std::string BOSS_PATTERN_COOL{};

    // Copies all 28 fields, the three strings included, so the row does not depend on the twin's
    // lifetime. No value is clamped or converted; a negative HP or speed would arrive in the row
    // as it is.
    void SetData(const TableEnemyJson& data) {
        ENEMY_INDEX = data.ENEMY_INDEX;
        PREFAB_NAME = data.PREFAB_NAME;
        ENEMY_SIZE = data.ENEMY_SIZE;
        GRADE = data.GRADE;
        ATTACK_TYPE = data.ATTACK_TYPE;
        EXP_TYPE = data.EXP_TYPE;
        REWARD_IDX = data.REWARD_IDX;
        ATK = data.ATK;
        HP = data.HP;
        MOVE_SPEED = data.MOVE_SPEED;
        ATK_RANGE = data.ATK_RANGE;
        ATK_DELAY = data.ATK_DELAY;
        MUL_ATK_BULLET = data.MUL_ATK_BULLET;
        BULLET_SPEED = data.BULLET_SPEED;
        BULLET_TYPE = data.BULLET_TYPE;
        BULLET_SCALE = data.BULLET_SCALE;
        BULLET_HITBOX_RADIUS = data.BULLET_HITBOX_RADIUS;
        BULLET_SE_TIME = data.BULLET_SE_TIME;
        BULLET_SE_VALUE = data.BULLET_SE_VALUE;
        MUL_ATK_RUSH = data.MUL_ATK_RUSH;
        RUSH_DIST = data.RUSH_DIST;
        RUSH_SPEED = data.RUSH_SPEED;
        RUSH_DELAY = data.RUSH_DELAY;
        MUL_ATK_BOMB = data.MUL_ATK_BOMB;
        BOMB_CNTDOWN = data.BOMB_CNTDOWN;
        BOMB_RANGE = data.BOMB_RANGE;
        BOSS_PATTERN = data.BOSS_PATTERN;
        BOSS_PATTERN_COOL = data.BOSS_PATTERN_COOL;
    }
    // Identifies the enemy by number; PREFAB_NAME is not part of the key, so two rows may share a
    // prefab as long as their indices differ.
    int GetKey() const { return ENEMY_INDEX; }
};

template <>
struct TableTraits<TableEnemy> {
    using Row = TableEnemy;
    using Json = TableEnemyJson;
    static constexpr std::string_view Name = "TableEnemy";
    static constexpr std::string_view FullName = "Ostra79.TableEnemy";
    // Three text columns give MakeField a fourth argument: 61 for PREFAB_NAME and
    // BOSS_PATTERN_COOL, 29 for BOSS_PATTERN. The number belongs to its column and has to move
    // with it when entries are reordered.
    static constexpr auto Fields = std::make_tuple(
        MakeField("ENEMY_INDEX", &Row::ENEMY_INDEX, &Json::ENEMY_INDEX),
        MakeField("PREFAB_NAME", &Row::PREFAB_NAME, &Json::PREFAB_NAME, 61),
        MakeField("ENEMY_SIZE", &Row::ENEMY_SIZE, &Json::ENEMY_SIZE),
        MakeField("GRADE", &Row::GRADE, &Json::GRADE),
        MakeField("ATTACK_TYPE", &Row::ATTACK_TYPE, &Json::ATTACK_TYPE),
        MakeField("EXP_TYPE", &Row::EXP_TYPE, &Json::EXP_TYPE),
        MakeField("REWARD_IDX", &Row::REWARD_IDX, &Json::REWARD_IDX),
        MakeField("ATK", &Row::ATK, &Json::ATK),
        MakeField("HP", &Row::HP, &Json::HP),
        MakeField("MOVE_SPEED", &Row::MOVE_SPEED, &Json::MOVE_SPEED),
        MakeField("ATK_RANGE", &Row::ATK_RANGE, &Json::ATK_RANGE),
        MakeField("ATK_DELAY", &Row::ATK_DELAY, &Json::ATK_DELAY),
        MakeField("MUL_ATK_BULLET", &Row::MUL_ATK_BULLET, &Json::MUL_ATK_BULLET),
        MakeField("BULLET_SPEED", &Row::BULLET_SPEED, &Json::BULLET_SPEED),
        MakeField("BULLET_TYPE", &Row::BULLET_TYPE, &Json::BULLET_TYPE),
        MakeField("BULLET_SCALE", &Row::BULLET_SCALE, &Json::BULLET_SCALE),
        MakeField("BULLET_HITBOX_RADIUS", &Row::BULLET_HITBOX_RADIUS, &Json::BULLET_HITBOX_RADIUS),
        MakeField("BULLET_SE_TIME", &Row::BULLET_SE_TIME, &Json::BULLET_SE_TIME),
        MakeField("BULLET_SE_VALUE", &Row::BULLET_SE_VALUE, &Json::BULLET_SE_VALUE),
        MakeField("MUL_ATK_RUSH", &Row::MUL_ATK_RUSH, &Json::MUL_ATK_RUSH),
        MakeField("RUSH_DIST", &Row::RUSH_DIST, &Json::RUSH_DIST),
        MakeField("RUSH_SPEED", &Row::RUSH_SPEED, &Json::RUSH_SPEED),
        MakeField("RUSH_DELAY", &Row::RUSH_DELAY, &Json::RUSH_DELAY),
        MakeField("MUL_ATK_BOMB", &Row::MUL_ATK_BOMB, &Json::MUL_ATK_BOMB),
        MakeField("BOMB_CNTDOWN", &Row::BOMB_CNTDOWN, &Json::BOMB_CNTDOWN),
        MakeField("BOMB_RANGE", &Row::BOMB_RANGE, &Json::BOMB_RANGE),
        MakeField("BOSS_PATTERN", &Row::BOSS_PATTERN, &Json::BOSS_PATTERN, 29),
        MakeField("BOSS_PATTERN_COOL", &Row::BOSS_PATTERN_COOL, &Json::BOSS_PATTERN_COOL, 61));
};

// Adds nothing of its own, so a change to the traits above reaches both structs at once.
template <>
struct TableTraits<TableEnemyJson> : TableTraits<TableEnemy> {};

}  // namespace Ostra79
