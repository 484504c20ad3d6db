// The player data manager as the mission book's host: its clock, tables, reward factor and save.
#include "playerdata/PlayerSaveStore.h"
#include "framework/GameTuningConstants.h"
#include "playerdata/GameDataManager.h"
#include "playerdata/MissionBookHost.h"
#include "playerdata/MissionProgressBook.h"

namespace {

// Holds no state of its own: each call that needs the manager looks it up anew, so the host can
// exist before the manager does. Without a manager, reads give neutral answers and saves do
// nothing.
class ManagerMissionHost : public MissionBookHost {
public:
    engine::DateTime Now() const override { return GameTuningConstants::GetNow(); }

    float GetRewardFactor() const override {
        GameDataManager* manager = Manager();
        return manager ? manager->GetRewardFactor() : 1.0f;
    }

    std::vector<const Ostra79::TableMission*> GetMissionRows() const override {
        GameDataManager* manager = Manager();
        return manager ? manager->GetMissionRows() : std::vector<const Ostra79::TableMission*>{};
    }

    const Ostra79::TableMissionPointReward* GetMissionPointRewardRow(MissionPeriodType period,
                                                                     MissionPointStep step) const override {
        GameDataManager* manager = Manager();
        return manager ? manager->GetMissionPointRewardRow(static_cast<int>(period), static_cast<int>(step)) : nullptr;
    }

    // Without a manager the answer is false, so no room is promised that cannot be checked.
    bool HasEquipRoomForPointReward(const Ostra79::TableMissionPointReward& row) const override {
        GameDataManager* manager = Manager();
        return manager && manager->HasEquipRoomForPointReward(row);
    }

    void SaveMission(const MissionRecord& record) override {
        if (GameDataManager* manager = Manager())
            manager->Save().Save(manager->GetMissionKey(record.MissionIndex), MissionRecord::ToText(record));
    }

    void SavePointMarks(bool isDaily, const std::string& text) override {
        if (GameDataManager* manager = Manager()) manager->Save().Save(manager->GetMissionPointRewardKey(isDaily), text);
    }

    void SaveResetStamp(MissionPeriodType period, const std::string& stamp) override {
        GameDataManager* manager = Manager();
        if (!manager) return;
        // Any period other than Daily is stamped under the weekly key.
        const SaveKeyType key =
            period == MissionPeriodType::Daily ? SaveKeyType::MISSION_RECV_DAILY : SaveKeyType::MISSION_RECV_WEEKLY;
        manager->Save().Save(manager->GetSaveKey(key), stamp);
    }

    // The caller holds the group as a plain handle: a shared_ptr<void> still destroys the Group
    // properly, and the group ends when the last copy is released.
    std::shared_ptr<void> GroupSaves() override {
        GameDataManager* manager = Manager();
        return manager ? std::make_shared<PlayerSaveStore::Group>(manager->Save()) : nullptr;
    }

    // The pointer is borrowed from the manager, which keeps ownership, and may be null.
    const MissionProgressBook* ManagerBook() const override {
        GameDataManager* manager = Manager();
        return manager ? manager->MissionBook.get() : nullptr;
    }

private:
    static GameDataManager* Manager() { return GameDataManager::HasInstance() ? GameDataManager::Instance() : nullptr; }
};

}  // namespace

// The host is created on the first call and then shared, so the reference stays valid until the
// program ends.
MissionBookHost& DefaultMissionBookHost() {
    static ManagerMissionHost host;
    return host;
}
