#pragma once
// One daily or weekly mission of the player: its goal, reward and progress. Saved as eight pieces,
// each followed by '/': index, type name, goal, points, reward goods name, reward count, state name,
// progress.
#include <cstdint>
#include <string>
#include <string_view>

#include "playerdata/MissionEnums.h"

namespace Ostra79 {
struct TableMission;
}

class MissionRecord {
public:
    std::int32_t MissionIndex = -1;
    MissionType Type = MissionType::None;
    std::int32_t GoalCount = 1;
    std::int32_t MissionPoint = 0;
    GoodsType RewardGoods = GoodsType::None;
    std::int32_t RewardCount = 0;
    MissionState State = MissionState::None;
    std::int32_t Progress = 0;

    MissionRecord() = default;
    // A fresh mission of the row; the row's reward type becomes the goods paid (Gem, Gold, Chip), and
    // a gold reward is scaled by `factor`, halves rounding to even.
    MissionRecord(const Ostra79::TableMission& row, float factor);

    // Progress as shown: a DailyMissionClear mission counts the claimed daily missions of the
    // manager's book (0 without one).
    std::int32_t GetProgress() const;
    float GetProgressRatio() const;
    bool IsInProgress() const;

    static std::string ToText(const MissionRecord& record);
    // An empty text gives a default record; pieces after the eighth are ignored. A damaged text
    // (too few pieces, a value that does not read) keeps the defaults for what it cannot read.
    static MissionRecord Parse(std::string_view text);

    bool operator==(const MissionRecord&) const = default;
};
