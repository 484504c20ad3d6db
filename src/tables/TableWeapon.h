/*
 * Carries weapon rows from their sheet form to the keyed form used for lookups. A TableWeaponJson
 * twin holds the values as read, SetData copies them into a TableWeapon, and GetKey then gives the
 * number under which TableWeaponManager files the row. The two TableTraits specialisations
 * describe both structs through one shared list of named fields. A new column therefore has to be
 * added in four places: the twin, the record, SetData and Fields.
 */
#pragma once
// TableWeapon: one weapon type at one level.
#include <string>

#include "tables/TableTraits.h"

namespace Ostra79 {

// The row as sheets and JSON carry it; the same fields in the same order as TableWeapon.
struct TableWeaponJson {
    int WEAPON_INDEX = 0;
    int WEAPON_NAME = 0;
    int WEAPON_TYPE = 0;
    int IS_TARGETING = 0;
    int CONN_TYPE = 0;
    int UNLOCK_TYPE = 0;
    int UNLOCK_PRICE = 0;
    int LEVELUP_PRICE = 0;
    int START_GRADE = 0;
    int LEVEL = 0;
    float ATK = 0.0f;
    float ATK_RANGE = 0.0f;
    float ATK_DIST = 0.0f;
    float ATK_DELAY = 0.0f;
    int BULLET_CAPACITY = 0;
    float RELOAD_TIME = 0.0f;
    float BULLET_SPEED = 0.0f;
    float BULLET_SCALE = 0.0f;
    float HITBOX_RADIUS = 0.0f;
    float FIRE_RANGE = 0.0f;
};

struct TableWeapon {
    int WEAPON_INDEX = 0;
    int WEAPON_NAME = 0;
    int WEAPON_TYPE = 0;
    int IS_TARGETING = 0;
    int CONN_TYPE = 0;
    int UNLOCK_TYPE = 0;
    int UNLOCK_PRICE = 0;
    int LEVELUP_PRICE = 0;
    int START_GRADE = 0;
    int LEVEL = 0;
    // Searches by member name compare equal types only: FindFirst(5.0f, "ATK") on the manager can
    // match this float, while FindFirst(5.0, "ATK") passes a double and matches no row.
    float ATK = 0.0f;
    float ATK_RANGE = 0.0f;
    float ATK_DIST = 0.0f;
    float ATK_DELAY = 0.0f;
    int BULLET_CAPACITY = 0;
    float RELOAD_TIME = 0.0f;
    float BULLET_SPEED = 0.0f;
    float BULLET_SCALE = 0.0f;
    float HITBOX_RADIUS = 0.0f;
    float FIRE_RANGE = 0.0f;

    // Overwrites every member and checks no ranges, so the twin's values arrive unchanged. A
    // member left out here would silently keep its old value, which is 0 on a fresh row.
    void SetData(const TableWeaponJson& data) {
        WEAPON_INDEX = data.WEAPON_INDEX;
        WEAPON_NAME = data.WEAPON_NAME;
        WEAPON_TYPE = data.WEAPON_TYPE;
        IS_TARGETING = data.IS_TARGETING;
        CONN_TYPE = data.CONN_TYPE;
        UNLOCK_TYPE = data.UNLOCK_TYPE;
        UNLOCK_PRICE = data.UNLOCK_PRICE;
        LEVELUP_PRICE = data.LEVELUP_PRICE;
        START_GRADE = data.START_GRADE;
        LEVEL = data.LEVEL;
        ATK = data.ATK;
        ATK_RANGE = data.ATK_RANGE;
        ATK_DIST = data.ATK_DIST;
        ATK_DELAY = data.ATK_DELAY;
        BULLET_CAPACITY = data.BULLET_CAPACITY;
        RELOAD_TIME = data.RELOAD_TIME;
        BULLET_SPEED = data.BULLET_SPEED;
        BULLET_SCALE = data.BULLET_SCALE;
        HITBOX_RADIUS = data.HITBOX_RADIUS;
        FIRE_RANGE = data.FIRE_RANGE;
    }
    // The index alone is the key, so levels 1 and 2 of the same weapon type need two different
    // WEAPON_INDEX values. Before SetData this returns 0.
    int GetKey() const { return WEAPON_INDEX; }
};

template <>
struct TableTraits<TableWeapon> {
    using Row = TableWeapon;
    using Json = TableWeaponJson;
    static constexpr std::string_view Name = "TableWeapon";
    static constexpr std::string_view FullName = "Ostra79.TableWeapon";
    // Each entry ties one name to the matching member of both structs. The manager's FindFirst and
    // FindAll select a member by this name, and an unknown name gives no match rather than an
    // error.
    static constexpr auto Fields = std::make_tuple(
        MakeField("WEAPON_INDEX", &Row::WEAPON_INDEX, &Json::WEAPON_INDEX),
        MakeField("WEAPON_NAME", &Row::WEAPON_NAME, &Json::WEAPON_NAME),
        MakeField("WEAPON_TYPE", &Row::WEAPON_TYPE, &Json::WEAPON_TYPE),
        MakeField("IS_TARGETING", &Row::IS_TARGETING, &Json::IS_TARGETING),
        MakeField("CONN_TYPE", &Row::CONN_TYPE, &Json::CONN_TYPE),
        MakeField("UNLOCK_TYPE", &Row::UNLOCK_TYPE, &Json::UNLOCK_TYPE),
        MakeField("UNLOCK_PRICE", &Row::UNLOCK_PRICE, &Json::UNLOCK_PRICE),
        MakeField("LEVELUP_PRICE", &Row::LEVELUP_PRICE, &Json::LEVELUP_PRICE),
        MakeField("START_GRADE", &Row::START_GRADE, &Json::START_GRADE),
        MakeField("LEVEL", &Row::LEVEL, &Json::LEVEL),
        MakeField("ATK", &Row::ATK, &Json::ATK),
        MakeField("ATK_RANGE", &Row::ATK_RANGE, &Json::ATK_RANGE),
        MakeField("ATK_DIST", &Row::ATK_DIST, &Json::ATK_DIST),
        MakeField("ATK_DELAY", &Row::ATK_DELAY, &Json::ATK_DELAY),
        MakeField("BULLET_CAPACITY", &Row::BULLET_CAPACITY, &Json::BULLET_CAPACITY),
        MakeField("RELOAD_TIME", &Row::RELOAD_TIME, &Json::RELOAD_TIME),
        MakeField("BULLET_SPEED", &Row::BULLET_SPEED, &Json::BULLET_SPEED),
        MakeField("BULLET_SCALE", &Row::BULLET_SCALE, &Json::BULLET_SCALE),
        MakeField("HITBOX_RADIUS", &Row::HITBOX_RADIUS, &Json::HITBOX_RADIUS),
        MakeField("FIRE_RANGE", &Row::FIRE_RANGE, &Json::FIRE_RANGE));
};

// Code that has only the twin type reaches the same Row, Json and Fields this way; Name is also
// "TableWeapon" here, without the Json suffix.
template <>
struct TableTraits<TableWeaponJson> : TableTraits<TableWeapon> {};

}  // namespace Ostra79
