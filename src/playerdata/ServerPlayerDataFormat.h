#pragma once
// The member names of the migration service's section replies, and the form of its date-times.
// Every section is one JSON object:
//   Goods          {"gold": 1000, "chip": 50, "gem": 30, "freeGem": 20}
//   Character      {"characters": [1, 3]}
//   Pet            {"pets": [2]}
//   Player         {"unlockedStage": 4, "selectPlayer": 1, "selectPet": -1, "equipWeapon": 2,
//                   "accessDays": 12, "lastAttendanceDay": 340}
//   PurchaseList   {"purchases": [{"productIndex": 5001, "count": 1}]}
//   RecommendList  {"packages": [{"packageId": 5009, "start": "2026-12-25T13:05:09"}]}
//   Equipment      {"equipments": [{"slot": 1, "tableId": 1001001, "grade": 2, "equipped": true}]}
//   StageNormal,
//   StageHard      {"stages": [{"stageIndex": 1, "cleared": true, "bestTime": 312, "reward4m": true,
//                               "reward7m": false, "firstClear": true}]}
//   Weapon         {"weapons": [{"weaponType": 2, "weaponIndex": 102003, "grade": 1}]}
//   Validation     {"IsValid": true}
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/DateTime.h"

class ServerPlayerDataFormat {
public:
    // The service writes "yyyy-MM-ddTHH:mm:ss"; the 'T' is replaced by a space before reading.
    static constexpr std::string_view StartSeparatorFrom = "T";
    static constexpr std::string_view StartSeparatorTo = " ";

    // "yyyy-MM-dd HH:mm:ss" after the replacement; nothing for any other text.
    static std::optional<engine::DateTime> ParseStart(std::string text);
};
