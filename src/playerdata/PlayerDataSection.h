#pragma once
// The sections of an account's data as the migration service hands them out, one request each.
// Values are fixed: they are the indices of the migration table's rows.
#include <cstdint>

enum class PlayerDataSection : std::int32_t {
    AtOnce = 0,
    Validation = 1,
    Player = 2,
    Character = 3,
    Equipment = 4,
    Goods = 5,
    PurchaseList = 6,
    RecommendList = 7,
    Pet = 8,
    Weapon = 9,
    StageNormal = 10,
    StageHard = 11,
};

inline constexpr int PlayerDataSectionCount = 12;
