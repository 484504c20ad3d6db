#include "playerdata/MissionBookLink.h"

#include "engine/io/SaveFile.h"
#include "playerdata/MissionProgressBook.h"
#include "tables/TableMission.h"

std::shared_ptr<MissionProgressBook> MissionBookLink::Load(const engine::SaveFile& save, const SavedKeys& keys,
                                                           const std::vector<const Ostra79::TableMission*>& rows) {
    auto book = std::make_shared<MissionProgressBook>();
    if (save.KeyExists(keys.DailyStamp)) book->DailyResetStamp = save.Load<std::string>(keys.DailyStamp);
    if (save.KeyExists(keys.WeeklyStamp)) book->WeeklyResetStamp = save.Load<std::string>(keys.WeeklyStamp);
    for (const Ostra79::TableMission* row : rows) {
        const std::string key = keys.MissionKey(row->MISSION_INDEX);
        if (!save.KeyExists(key)) continue;
        MissionRecord record = MissionRecord::Parse(save.Load<std::string>(key));
        if (row->MISSION_PERIOD == static_cast<int>(MissionPeriodType::Daily)) {
            book->DailyMissions.push_back(record);
        } else {
            book->WeeklyMissions.push_back(record);
        }
    }
    if (save.KeyExists(keys.DailyMarks)) {
        MissionProgressBook::ParsePointMarks(save.Load<std::string>(keys.DailyMarks), book->DailyPointMarks);
    }
    if (save.KeyExists(keys.WeeklyMarks)) {
        MissionProgressBook::ParsePointMarks(save.Load<std::string>(keys.WeeklyMarks), book->WeeklyPointMarks);
    }
    return book;
}

void MissionBookLink::AddProgress(MissionProgressBook* book, int missionType, int amount) {
    if (book == nullptr) return;
    book->AddProgress(static_cast<MissionType>(missionType), amount);
}

bool MissionBookLink::HasAnyClaimable(const MissionProgressBook* book) {
    return book != nullptr && book->HasAnyClaimable();
}
