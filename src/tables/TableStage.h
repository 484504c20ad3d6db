/*
 * Carries the settings of a stage in a record and a JSON twin, and describes their common columns
 * once in TableTraits for generic code. Reading and writing go through that description, and
 * SetData copies a filled twin into the record. Normal and HARD columns sit side by side with the
 * same types, so the compiler cannot tell them apart if they are mixed up. The map block and spawn
 * period columns stay unparsed text.
 */
#pragma once
// TableStage: one row per stage; the stage number is the index, and the number of rows is the
// number of stages.
#include <string>

#include "tables/TableTraits.h"

namespace Ostra79 {

// The row as sheets and JSON carry it; the same fields in the same order as TableStage.
struct TableStageJson {
    // These initialisers matter for lenient reading, where an absent column keeps what the row
    // already holds: in a fresh row that is 0, 0.0f or empty text. Strict reading refuses such a
    // row instead.
    int STAGE_INDEX = 0;
    int STAGE_THEME = 0;
    int STAGE_NAME_IDX = 0;
    std::string INITIAL_MAP_BLOCK{};
    std::string ADD_MAP_BLOCK_LIST{};
    int TIME_CLEAR_4M = 0;
    int TIME_CLEAR_7M = 0;
    int TIME_CLEAR_LAST = 0;
    int RE_CLEAR_REWARD_IDX = 0;
    int HARD_TIME_CLEAR_4M = 0;
    int HARD_TIME_CLEAR_7M = 0;
    int HARD_TIME_CLEAR_LAST = 0;
    int HARD_RE_CLEAR_REWARD_IDX = 0;
    float EXP_S = 0.0f;
    float EXP_M = 0.0f;
    float GOLD_VAR = 0.0f;
    std::string SPAWN_PERIOD_LIST{};
};

struct TableStage {
    int STAGE_INDEX = 0;
    int STAGE_THEME = 0;
    int STAGE_NAME_IDX = 0;
    std::string INITIAL_MAP_BLOCK{};
    std::string ADD_MAP_BLOCK_LIST{};
    int TIME_CLEAR_4M = 0;
    int TIME_CLEAR_7M = 0;
    int TIME_CLEAR_LAST = 0;
    int RE_CLEAR_REWARD_IDX = 0;
    int HARD_TIME_CLEAR_4M = 0;
    int HARD_TIME_CLEAR_7M = 0;
    int HARD_TIME_CLEAR_LAST = 0;
    int HARD_RE_CLEAR_REWARD_IDX = 0;
    float EXP_S = 0.0f;
    float EXP_M = 0.0f;
    float GOLD_VAR = 0.0f;
    std::string SPAWN_PERIOD_LIST{};

    // Each HARD_ member must be assigned from its HARD_ counterpart; a crossed pair of ints
    // compiles without complaint and swaps the values of the two modes.
    void SetData(const TableStageJson& data) {
        STAGE_INDEX = data.STAGE_INDEX;
        STAGE_THEME = data.STAGE_THEME;
        STAGE_NAME_IDX = data.STAGE_NAME_IDX;
        INITIAL_MAP_BLOCK = data.INITIAL_MAP_BLOCK;
        ADD_MAP_BLOCK_LIST = data.ADD_MAP_BLOCK_LIST;
        TIME_CLEAR_4M = data.TIME_CLEAR_4M;
        TIME_CLEAR_7M = data.TIME_CLEAR_7M;
        TIME_CLEAR_LAST = data.TIME_CLEAR_LAST;
        RE_CLEAR_REWARD_IDX = data.RE_CLEAR_REWARD_IDX;
        HARD_TIME_CLEAR_4M = data.HARD_TIME_CLEAR_4M;
        HARD_TIME_CLEAR_7M = data.HARD_TIME_CLEAR_7M;
        HARD_TIME_CLEAR_LAST = data.HARD_TIME_CLEAR_LAST;
        HARD_RE_CLEAR_REWARD_IDX = data.HARD_RE_CLEAR_REWARD_IDX;
        EXP_S = data.EXP_S;
        EXP_M = data.EXP_M;
        GOLD_VAR = data.GOLD_VAR;
        SPAWN_PERIOD_LIST = data.SPAWN_PERIOD_LIST;
    }
    // Returns the stage number itself, not a zero-based position: the row for stage 3 answers 3.
    int GetKey() const { return STAGE_INDEX; }
};

template <>
struct TableTraits<TableStage> {
    using Row = TableStage;
    using Json = TableStageJson;
    static constexpr std::string_view Name = "TableStage";
    static constexpr std::string_view FullName = "Ostra79.TableStage";
    // Name and pointers must agree by hand, since MakeField checks only that both members have the
    // same type. Pairing "TIME_CLEAR_4M" with the HARD_TIME_CLEAR_4M members would compile and
    // load the wrong column. The order also decides which error is reported: a strict row lacking
    // both STAGE_THEME and GOLD_VAR names only STAGE_THEME.
    static constexpr auto Fields = std::make_tuple(
        MakeField("STAGE_INDEX", &Row::STAGE_INDEX, &Json::STAGE_INDEX),
        MakeField("STAGE_THEME", &Row::STAGE_THEME, &Json::STAGE_THEME),
        MakeField("STAGE_NAME_IDX", &Row::STAGE_NAME_IDX, &Json::STAGE_NAME_IDX),
        MakeField("INITIAL_MAP_BLOCK", &Row::INITIAL_MAP_BLOCK, &Json::INITIAL_MAP_BLOCK),
        MakeField("ADD_MAP_BLOCK_LIST", &Row::ADD_MAP_BLOCK_LIST, &Json::ADD_MAP_BLOCK_LIST),
        MakeField("TIME_CLEAR_4M", &Row::TIME_CLEAR_4M, &Json::TIME_CLEAR_4M),
        MakeField("TIME_CLEAR_7M", &Row::TIME_CLEAR_7M, &Json::TIME_CLEAR_7M),
        MakeField("TIME_CLEAR_LAST", &Row::TIME_CLEAR_LAST, &Json::TIME_CLEAR_LAST),
        MakeField("RE_CLEAR_REWARD_IDX", &Row::RE_CLEAR_REWARD_IDX, &Json::RE_CLEAR_REWARD_IDX),
        MakeField("HARD_TIME_CLEAR_4M", &Row::HARD_TIME_CLEAR_4M, &Json::HARD_TIME_CLEAR_4M),
        MakeField("HARD_TIME_CLEAR_7M", &Row::HARD_TIME_CLEAR_7M, &Json::HARD_TIME_CLEAR_7M),
        MakeField("HARD_TIME_CLEAR_LAST", &Row::HARD_TIME_CLEAR_LAST, &Json::HARD_TIME_CLEAR_LAST),
        MakeField("HARD_RE_CLEAR_REWARD_IDX", &Row::HARD_RE_CLEAR_REWARD_IDX, &Json::HARD_RE_CLEAR_REWARD_IDX),
        MakeField("EXP_S", &Row::EXP_S, &Json::EXP_S),
        MakeField("EXP_M", &Row::EXP_M, &Json::EXP_M),
        MakeField("GOLD_VAR", &Row::GOLD_VAR, &Json::GOLD_VAR),
        MakeField("SPAWN_PERIOD_LIST", &Row::SPAWN_PERIOD_LIST, &Json::SPAWN_PERIOD_LIST));
};

// Inheriting keeps a single field list for both types, so a column added to Fields is at once
// visible through the twin.
template <>
struct TableTraits<TableStageJson> : TableTraits<TableStage> {};

}  // namespace Ostra79
