#pragma once
// What the mission book needs from its owner: the clock, the reward factor, the mission tables and
// the save. The player data manager is the host in the game (DefaultMissionBookHost); tests give a
// book their own host with small tables and a fixed clock.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/DateTime.h"
#include "playerdata/MissionEnums.h"

namespace Ostra79 {
struct TableMission;
struct TableMissionPointReward;
}  // namespace Ostra79

class MissionProgressBook;
class MissionRecord;

class MissionBookHost {
public:
    virtual ~MissionBookHost() = default;

    // The device's local date and time.
    virtual engine::DateTime Now() const = 0;
    virtual float GetRewardFactor() const = 0;
    // Every mission row, in table order.
    virtual std::vector<const Ostra79::TableMission*> GetMissionRows() const = 0;
    // The first row in table order of that period and step; null when there is none.
    virtual const Ostra79::TableMissionPointReward* GetMissionPointRewardRow(MissionPeriodType period,
                                                                             MissionPointStep step) const = 0;
    virtual bool HasEquipRoomForPointReward(const Ostra79::TableMissionPointReward& row) const = 0;

    // Saved at once: a mission under its mission key, the marks of a period, a period's reset stamp.
    virtual void SaveMission(const MissionRecord& record) = 0;
    virtual void SavePointMarks(bool isDaily, const std::string& text) = 0;
    virtual void SaveResetStamp(MissionPeriodType period, const std::string& stamp) = 0;
    // While the returned token lives, the saves above wait and then go together, in one
    // transaction; null when the host saves each at once.
    virtual std::shared_ptr<void> GroupSaves() { return nullptr; }

    // The manager's own book, for the shown progress of DailyMissionClear missions; may be null.
    virtual const MissionProgressBook* ManagerBook() const = 0;
};

// The player data manager as host.
MissionBookHost& DefaultMissionBookHost();
