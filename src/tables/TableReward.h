/*
 * Holds a reward set as a JSON twin and a record, with traits that map each column name to the
 * matching member on both sides. The item and chance columns travel as raw text through reading,
 * SetData and writing; nothing here splits them, so code that uses a row has to parse them itself.
 */
#pragma once
// TableReward: a reward set: items or equipment, partly fixed and partly drawn by chance.
#include <string>

#include "tables/TableTraits.h"

namespace Ostra79 {

// The row as sheets and JSON carry it; the same fields in the same order as TableReward.
struct TableRewardJson {
    int REWARD_INDEX = 0;
    int REWARD_NAME_IDX = 0;
    int REWARD_DESC_IDX = 0;
    int REWARD_CATEGORY = 0;
    int REWARD_BOX_TYPE = 0;
    std::string FIXED_ITEM_IDX{};
    int MIN_PICK_CNT = 0;
    int MAX_PICK_CNT = 0;
    std::string PICK_ITEM_IDX{};
    std::string PICK_ITEM_CHANCE{};
};

struct TableReward {
    int REWARD_INDEX = 0;
    int REWARD_NAME_IDX = 0;
    int REWARD_DESC_IDX = 0;
    int REWARD_CATEGORY = 0;
    int REWARD_BOX_TYPE = 0;
    // Text, unlike REWARD_NAME_IDX and REWARD_DESC_IDX, which share the suffix but are ints. In
    // strict JSON a single index must still be quoted: "12" is read, a bare 12 is refused.
    std::string FIXED_ITEM_IDX{};
    int MIN_PICK_CNT = 0;
    int MAX_PICK_CNT = 0;
    std::string PICK_ITEM_IDX{};
    std::string PICK_ITEM_CHANCE{};

    // MIN_PICK_CNT and MAX_PICK_CNT are copied as they come, without being compared with each
    // other.
    void SetData(const TableRewardJson& data) {
        REWARD_INDEX = data.REWARD_INDEX;
        REWARD_NAME_IDX = data.REWARD_NAME_IDX;
        REWARD_DESC_IDX = data.REWARD_DESC_IDX;
        REWARD_CATEGORY = data.REWARD_CATEGORY;
        REWARD_BOX_TYPE = data.REWARD_BOX_TYPE;
        FIXED_ITEM_IDX = data.FIXED_ITEM_IDX;
        MIN_PICK_CNT = data.MIN_PICK_CNT;
        MAX_PICK_CNT = data.MAX_PICK_CNT;
        PICK_ITEM_IDX = data.PICK_ITEM_IDX;
        PICK_ITEM_CHANCE = data.PICK_ITEM_CHANCE;
    }
    int GetKey() const { return REWARD_INDEX; }
};

template <>
struct TableTraits<TableReward> {
    using Row = TableReward;
    using Json = TableRewardJson;
    // Name prefixes the message that from_json throws; FullName is one of the members the TableRow
    // concept requires, so removing it would shut this record out of the generic functions.
    static constexpr std::string_view Name = "TableReward";
    static constexpr std::string_view FullName = "Ostra79.TableReward";
    static constexpr auto Fields = std::make_tuple(
        MakeField("REWARD_INDEX", &Row::REWARD_INDEX, &Json::REWARD_INDEX),
        MakeField("REWARD_NAME_IDX", &Row::REWARD_NAME_IDX, &Json::REWARD_NAME_IDX),
        MakeField("REWARD_DESC_IDX", &Row::REWARD_DESC_IDX, &Json::REWARD_DESC_IDX),
        MakeField("REWARD_CATEGORY", &Row::REWARD_CATEGORY, &Json::REWARD_CATEGORY),
        MakeField("REWARD_BOX_TYPE", &Row::REWARD_BOX_TYPE, &Json::REWARD_BOX_TYPE),
        MakeField("FIXED_ITEM_IDX", &Row::FIXED_ITEM_IDX, &Json::FIXED_ITEM_IDX),
        MakeField("MIN_PICK_CNT", &Row::MIN_PICK_CNT, &Json::MIN_PICK_CNT),
        MakeField("MAX_PICK_CNT", &Row::MAX_PICK_CNT, &Json::MAX_PICK_CNT),
        MakeField("PICK_ITEM_IDX", &Row::PICK_ITEM_IDX, &Json::PICK_ITEM_IDX),
        MakeField("PICK_ITEM_CHANCE", &Row::PICK_ITEM_CHANCE, &Json::PICK_ITEM_CHANCE));
};

template <>
struct TableTraits<TableRewardJson> : TableTraits<TableReward> {};

}  // namespace Ostra79
