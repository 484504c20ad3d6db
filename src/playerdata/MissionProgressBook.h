#pragma once
// The player's daily and weekly missions, their reset stamps and the mission-point tiers. Every
// operation that changes the book saves the change before it returns.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "playerdata/MissionEnums.h"
#include "playerdata/MissionRecord.h"
#include "playerdata/MissionRewardMark.h"

namespace Ostra79 {
struct TableMissionPointReward;
}

class MissionBookHost;

// Five tiers, Per20 to Per100; an entry may be absent (only a damaged save has one). An empty
// vector means the book has no marks for the period.
using MissionPointMarks = std::vector<std::optional<MissionRewardMark>>;

class MissionProgressBook {
public:
    static constexpr int PointTierCount = 5;

    std::vector<MissionRecord> DailyMissions;
    std::vector<MissionRecord> WeeklyMissions;
    std::string DailyResetStamp;   // "MM/dd/yyyy HH:mm:ss", empty for never
    std::string WeeklyResetStamp;
    MissionPointMarks DailyPointMarks;
    MissionPointMarks WeeklyPointMarks;

    MissionProgressBook() = default;

    // Null host: the player data manager (DefaultMissionBookHost).
    void SetHost(MissionBookHost* host) { Host = host; }

    // The period's own list (callers may reorder it in place), rebuilt first when asked and due;
    // null for period None.
    std::vector<MissionRecord>* GetMissions(MissionPeriodType period, bool refreshIfDue);
    bool IsResetDue(MissionPeriodType period) const;
    void AddProgress(MissionType type, std::int32_t amount);
    bool ClaimMission(MissionPeriodType period, std::int32_t missionIndex);
    bool ClaimPointReward(MissionPeriodType period, MissionPointStep step);
    MissionState GetPointRewardState(MissionPeriodType period, MissionPointStep step) const;
    std::int32_t GetPointRewardAmount(MissionPeriodType period, MissionPointStep step) const;
    float GetPointRatio(MissionPeriodType period) const;
    std::int32_t GetPointTotal(MissionPeriodType period) const;
    std::int32_t CountRewarded(MissionPeriodType period) const;
    bool HasClaimableDaily(bool includePointRewards) const;
    bool HasClaimableWeekly(bool includePointRewards) const;
    bool HasAnyClaimable() const;
    MissionRecord* FindMission(MissionPeriodType period, MissionType type);
    // (MissionIndex, progress after) of the missions AddProgress would change; nothing when none.
    std::optional<std::vector<std::pair<std::int32_t, std::int32_t>>> PreviewProgress(MissionType type,
                                                                                      std::int32_t amount) const;

    // 0 without a row; a gold reward (REWARD_TYPE 4) scaled by the factor, halves to even.
    static std::int32_t GetScaledPointReward(const Ostra79::TableMissionPointReward* row, float factor);

    // Saved form of a mark array: "amount,True/" per tier; an absent entry is an empty piece and an
    // absent array the empty text.
    static std::string PointMarksToText(const MissionPointMarks& marks);
    // Into `marks`: made as five absent entries when empty; every non-empty piece i sets entry i.
    static void ParsePointMarks(std::string_view text, MissionPointMarks& marks);

private:
    MissionBookHost* Host = nullptr;

    MissionBookHost& host() const;
    std::vector<MissionRecord>& listOf(MissionPeriodType period);
    const std::vector<MissionRecord>& listOf(MissionPeriodType period) const;
    MissionPointMarks& marksOf(MissionPeriodType period);
    const MissionPointMarks& marksOf(MissionPeriodType period) const;
    void rebuild(MissionPeriodType period);
};
