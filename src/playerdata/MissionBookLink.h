#pragma once
// The player data manager's way into the mission book for the load step and for the progress that
// weapon and equipment operations count. Kept apart so that the manager's own sources need only a
// forward declaration of the book.
#include <functional>
#include <memory>
#include <string>
#include <vector>

class MissionProgressBook;
class PlayerSaveStore;
namespace Ostra79 {
struct TableMission;
}

class MissionBookLink {
public:
    struct SavedKeys {
        std::string DailyStamp;   // MISSION_RECV_DAILY
        std::string WeeklyStamp;  // MISSION_RECV_WEEKLY
        std::string DailyMarks;   // FMT_MISSIONPOINTREWARD with 1
        std::string WeeklyMarks;  // FMT_MISSIONPOINTREWARD with 2
        std::function<std::string(int)> MissionKey;  // FMT_MISSION with the mission index
    };

    // A new book from the save: both stamps when present, every saved mission of the rows (table
    // order) in the list of its row's period, both mark arrays when present.
    static std::shared_ptr<MissionProgressBook> Load(PlayerSaveStore& save, const SavedKeys& keys,
                                                     const std::vector<const Ostra79::TableMission*>& rows);
    static void AddProgress(MissionProgressBook* book, int missionType, int amount);
    static bool HasAnyClaimable(const MissionProgressBook* book);
};
