#pragma once
// Pieces that the game's test fixtures share: rows put into a table set, the key text of every
// saved value, and a private temporary folder per test case.
#include <gtest/gtest.h>
#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <string>

#include "playerdata/PlayerDataEnums.h"
#include "tables/TableActiveSkill.h"
#include "tables/TableItem.h"
#include "tables/TablePassiveSkill.h"
#include "tables/TableReward.h"
#include "tables/TableSet.h"
#include "tables/TableTxt_EN.h"

namespace game_test {

template <class Row>
void Put(Ostra79::TableSet& set, const Row& row) {
    set.Get<Row>().Add(row.GetKey(), row);
}

// An item row: ITEM_TYPE 1 gold, 2 gem, 3 chip, 4 and 5 potions, and its count.
inline void PutItem(Ostra79::TableSet& set, int index, int type, int count) {
    Ostra79::TableItem row;
    row.ITEM_INDEX = index;
    row.ITEM_TYPE = type;
    row.ITEM_COUNT = count;
    Put(set, row);
}

// A reward row of fixed items ("1/2/3"); the pick fields stay empty for the caller to fill.
inline Ostra79::TableReward RewardRow(int index, int category, int boxType, const char* fixed) {
    Ostra79::TableReward row;
    row.REWARD_INDEX = index;
    row.REWARD_CATEGORY = category;
    row.REWARD_BOX_TYPE = boxType;
    row.FIXED_ITEM_IDX = fixed;
    return row;
}

// An English text row.
inline void PutText(Ostra79::TableSet& set, int index, const std::string& text) {
    Ostra79::TableTxt_EN row;
    row.TXT_INDEX = index;
    row.TXT_STR = text;
    Put(set, row);
}

// The CONN_TYPE of a level in a chain of five: the first starts it (0), the fifth ends it (2).
inline int LevelConnType(int level) { return level == 1 ? 0 : (level == 5 ? 2 : 1); }

// Five levels of every active-skill kind 1..8 (index 100000 + kind x 1000 + level) and of every
// passive kind 1..7 (200000 + ...); fill(row, kind, level) sets the values.
template <class Fill>
void PutActiveSkillLevels(Ostra79::TableSet& set, Fill fill) {
    for (int kind = 1; kind <= 8; ++kind) {
        for (int level = 1; level <= 5; ++level) {
            Ostra79::TableActiveSkill row;
            row.ACTIVE_SKILL_INDEX = 100000 + kind * 1000 + level;
            row.SKILL_LEVEL = level;
            row.CONN_TYPE = LevelConnType(level);
            fill(row, kind, level);
            Put(set, row);
        }
    }
}
template <class Fill>
void PutPassiveSkillLevels(Ostra79::TableSet& set, Fill fill) {
    for (int kind = 1; kind <= 7; ++kind) {
        for (int level = 1; level <= 5; ++level) {
            Ostra79::TablePassiveSkill row;
            row.PASSIVE_SKILL_INDEX = 200000 + kind * 1000 + level;
            row.SKILL_LEVEL = level;
            row.CONN_TYPE = LevelConnType(level);
            fill(row, kind, level);
            Put(set, row);
        }
    }
}

// Key text of a saved value: its enumeration name, with the places of a pattern key.
inline std::string SaveKeyText(int v) {
    static const char* names[] = {"None", "SAVEFILE", "UID", "LANGUAGE", "HASMIGRATIONONREMOVESERVER", "FIRSTLOGINDAY",
                                  "LASTNOTICERECV", "NOTICESTR", "BGM_MUTE", "SFX_MUTE", "FPS60", "VIBRATION",
                                  "CHECKCOPPA", "LASTLOGIN", "CONSECUTIVEFAILCNT", "NEWUNLOCKBYSTAGECLEAR_W",
                                  "LASTPURCHASEDAILYPACKONSHOP", "CHTYPE", "CHID", "BATTLE_DATA", "RECVFREE", "GOLD",
                                  "GEM", "CHIP", "UNLOCKED_STAGE", "SELECT_PLAYER", "SELECT_PET", "ACCESSDAYSUM",
                                  "LASTRECVATTENDANCEDATE", "EQWEAPON", "MISSION_RECV_DAILY", "MISSION_RECV_WEEKLY",
                                  "UNLOCKED_PLAYER", "UNLOCKED_PET", "FMT_MISSION", "FMT_MISSIONPOINTREWARD",
                                  "FMT_EQLIST", "FMT_STAGE_RECORD", "FMT_WLEVEL", "FMT_WGRADE", "FMT_PURCHASELIST",
                                  "FMT_SHOPPACKREDDOT", "FMT_RECOMMPACK", "ADFREE"};
    std::string key = names[v];
    if (v == static_cast<int>(SaveKeyType::FMT_STAGE_RECORD)) return key + "_{0}_{1}";
    if (v >= static_cast<int>(SaveKeyType::FMT_MISSION) && v <= static_cast<int>(SaveKeyType::FMT_RECOMMPACK)) {
        return key + "_{0}";
    }
    return key;
}

// One TableSaveKey row per saved value, each keyed by its enumeration name.
inline void PutSaveKeyRows(Ostra79::TableSet& set) {
    for (int v = 1; v < SaveKeyTypeCount; ++v) {
        Ostra79::TableSaveKey row;
        row.SAVE_KEY_INDEX = v;
        row.KEY = SaveKeyText(v);
        Put(set, row);
    }
}

// A fresh, empty folder named after the running test case and the process, so parallel test
// processes never share files.
inline std::filesystem::path MakeCaseFolder(const std::string& prefix) {
    static std::atomic<int> counter{0};
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string name = prefix + std::to_string(::getpid()) + "_" + std::to_string(counter++) + "_" + info->name();
    for (char& c : name) {
        if (c == '/') c = '_';
    }
    std::filesystem::path dir = std::filesystem::temp_directory_path() / name;
    std::filesystem::remove_all(dir);
    return dir;
}

}  // namespace game_test
