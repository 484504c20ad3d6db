/*
 * Bridges plain player-data types to the mission book. Load builds a book in three passes: reset
 * stamps, then one saved text per table row, then the point marks; nothing is written except a
 * damage note. The other two functions forward to the book and accept a null one.
 */
#include "playerdata/MissionBookLink.h"

#include "playerdata/PlayerSaveStore.h"
#include "playerdata/MissionProgressBook.h"
#include "playerdata/SavedValueReader.h"
#include "tables/TableMission.h"

std::shared_ptr<MissionProgressBook> MissionBookLink::Load(PlayerSaveStore& save, const SavedKeys& keys,
                                                           const std::vector<const Ostra79::TableMission*>& rows) {
    auto book = std::make_shared<MissionProgressBook>();
    // A value of another type (a damaged save) reads as absent, as everywhere in the load step.
    auto text = [&save](const std::string& key) { return SavedValueReader::TryRead<std::string>(save, key); };
    if (auto stamp = text(keys.DailyStamp)) book->DailyResetStamp = *stamp;
    if (auto stamp = text(keys.WeeklyStamp)) book->WeeklyResetStamp = *stamp;
    // The rows drive the reading, so a saved mission without a row is not looked up. Each pointer
    // must be non-null.
    for (const Ostra79::TableMission* row : rows) {
        const std::optional<std::string> saved = text(keys.MissionKey(row->MISSION_INDEX));
        if (!saved) continue;
        // An empty text, or one whose first piece is no number, keeps index -1, so the check below
        // normally refuses it.
        MissionRecord record = MissionRecord::Parse(*saved);
        // A record under another mission's key would be saved back over that mission: refused.
        if (record.MissionIndex != row->MISSION_INDEX) {
            save.NoteDamage(keys.MissionKey(row->MISSION_INDEX),
                            "it holds mission " + std::to_string(record.MissionIndex));
            continue;
        }
        if (row->MISSION_PERIOD == static_cast<int>(MissionPeriodType::Daily)) {
            book->DailyMissions.push_back(record);
        } else {
            book->WeeklyMissions.push_back(record);
        }
    }
    // ParsePointMarks is given the book's still empty array, which it first sizes to five absent
    // entries.
    if (auto marks = text(keys.DailyMarks)) MissionProgressBook::ParsePointMarks(*marks, book->DailyPointMarks);
    if (auto marks = text(keys.WeeklyMarks)) MissionProgressBook::ParsePointMarks(*marks, book->WeeklyPointMarks);
    return book;
}

void MissionBookLink::AddProgress(MissionProgressBook* book, int missionType, int amount) {
    if (book == nullptr) return;
    book->AddProgress(static_cast<MissionType>(missionType), amount);
}

bool MissionBookLink::HasAnyClaimable(const MissionProgressBook* book) {
    return book != nullptr && book->HasAnyClaimable();
}
