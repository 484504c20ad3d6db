// The player data's load and save through GameDataManager on a save that a crash, a full disk or a
// hand edit damaged. The input is the save's rows, one "key<TAB>stored text" a line (the stored
// text is what the save file keeps: JSON, or anything a damaged file holds). A load either refuses
// the store (IoError) or reads it; what it reads, after the game's own writes of currencies,
// battle record and equipment, loads back the same, and no equipment slot is held twice.
#include <sqlite3.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <set>
#include <sstream>
#include <string>
#include <string_view>

#include "FuzzSupport.h"
#include "PlayerDataFuzz.h"
#include "engine/core/Application.h"
#include "engine/core/Clock.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/io/IoError.h"
#include "engine/io/SaveFile.h"
#include "playerdata/GameDataManager.h"
#include "playerdata/MissionProgressBook.h"
#include "playerdata/MissionRecord.h"
#include "playerdata/OwnedEquipRecord.h"
#include "playerdata/StageRunRecord.h"

namespace {

const std::string& SavePath() {
    static const std::string path = fuzz::WorkFolder() + "/SaveFile.db";
    return path;
}

// A fresh store holding exactly the input's rows; false when the input names no row at all.
bool WriteRows(std::string_view input) {
    engine::SaveFile::DeleteFile(SavePath());
    { (void)engine::SaveFile(SavePath()).KeyExists("created"); }
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(SavePath().c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) {
        sqlite3_close(db);
        fuzz::Finding("cannot open the store just created");
    }
    sqlite3_stmt* put = nullptr;
    sqlite3_prepare_v2(db, "INSERT OR REPLACE INTO kv(key, value) VALUES(?1, ?2)", -1, &put, nullptr);
    int rows = 0;
    while (!input.empty()) {
        const std::size_t end = std::min(input.find('\n'), input.size());
        const std::string_view line = input.substr(0, end);
        input.remove_prefix(std::min(end + 1, input.size()));
        const std::size_t tab = line.find('\t');
        if (tab == std::string_view::npos || tab == 0) continue;
        sqlite3_bind_text(put, 1, line.data(), static_cast<int>(tab), SQLITE_TRANSIENT);
        sqlite3_bind_text(put, 2, line.data() + tab + 1, static_cast<int>(line.size() - tab - 1), SQLITE_TRANSIENT);
        if (sqlite3_step(put) == SQLITE_DONE) ++rows;
        sqlite3_reset(put);
    }
    sqlite3_finalize(put);
    sqlite3_close(db);
    return rows > 0;
}

// Everything the load step reads into the manager, as text.
std::string Snapshot(const GameDataManager& d) {
    std::ostringstream out;
    out << "uid " << d.Uid << " lang " << d.Language << " moved " << d.HasMigrationOnRemoveServer << '\n'
        << "gold " << d.GoldCount << " gem " << d.GemCount << " chip " << d.ChipCount << '\n'
        << "stage " << d.UnlockedStage << " player " << d.SelectPlayer << " pet " << d.SelectPet << " weapon "
        << d.EquippedWeapon << '\n'
        << "days " << d.FirstLoginDay << ' ' << d.LastLogin << ' ' << d.AccessDaySum << ' ' << d.LastRecvAttendanceDate
        << ' ' << d.ConsecutiveFailCnt << '\n'
        << "flags " << d.AdFree << d.BgmMute << d.SfxMute << d.Vibration << d.CheckCoppa << d.Fps60 << '\n'
        << "notice " << d.LastNoticeRecv << ' ' << d.NoticeStr << '\n'
        << "texts " << d.NewUnlockByStageClearW << '|' << d.LastPurchaseDailyPackOnShop << '\n';
    for (const auto& [index, text] : d.RecvFreeDict) out << "free " << index << ' ' << text << '\n';
    for (bool on : d.UnlockedPlayerList) out << on;
    out << '\n';
    for (bool on : d.UnlockedPetList) out << on;
    out << '\n';
    for (const auto& [type, level] : d.WeaponLevelDict) out << "wlevel " << static_cast<int>(type) << ' ' << level << '\n';
    for (const auto& [type, grade] : d.WeaponGradeDict) out << "wgrade " << static_cast<int>(type) << ' ' << grade << '\n';
    if (d.PurchaseRecordDict)
        for (const auto& [index, count] : *d.PurchaseRecordDict) out << "bought " << index << ' ' << count << '\n';
    if (d.ShopPackRedDotDict)
        for (const auto& [package, seen] : *d.ShopPackRedDotDict) out << "dot " << static_cast<int>(package) << seen << '\n';
    for (const auto& [index, record] : d.NormalStageRecordDict) out << "normal " << GameDataManager::StageRecordToText(record) << '\n';
    for (const auto& [index, record] : d.HardStageRecordDict) out << "hard " << GameDataManager::StageRecordToText(record) << '\n';
    std::vector<std::string> pieces;
    for (const auto& piece : d.OwnedEquipList) pieces.push_back(GameDataManager::OwnedEquipToText(*piece));
    std::sort(pieces.begin(), pieces.end());
    for (const std::string& piece : pieces) out << "equip " << piece << '\n';
    if (d.BattleRecord) out << "battle " << GameDataManager::BattleRecordToText(*d.BattleRecord) << '\n';
    if (d.MissionBook) {
        const MissionProgressBook& book = *d.MissionBook;
        out << "missions " << book.DailyResetStamp << '|' << book.WeeklyResetStamp << '|'
            << MissionProgressBook::PointMarksToText(book.DailyPointMarks) << '|'
            << MissionProgressBook::PointMarksToText(book.WeeklyPointMarks) << '\n';
        for (const MissionRecord& m : book.DailyMissions) out << "daily " << MissionRecord::ToText(m) << '\n';
        for (const MissionRecord& m : book.WeeklyMissions) out << "weekly " << MissionRecord::ToText(m) << '\n';
    }
    return out.str();
}

void ExpectNoSlotTwice(const GameDataManager& d) {
    std::set<int> slots;
    for (const auto& piece : d.OwnedEquipList)
        if (!slots.insert(piece->Slot).second) fuzz::Finding("two pieces of equipment hold one slot");
}

// One manager over the save, created and loaded as at start-up; null when the store is refused.
GameDataManager* Load() {
    engine::GameObject* object = engine::Scene::CreateGameObject("GameDataManager");
    try {
        auto* data = object->AddComponent<GameDataManager>();
        data->LoadAllSavedData();
        return data;
    } catch (const engine::IoError&) {
        engine::Scene::DestroyImmediate(object);
        return nullptr;
    }
}

void Unload(GameDataManager* data) { engine::Scene::DestroyImmediate(data->gameObject()); }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    fuzz::QuietLog();
    fuzz::PreparePlayerData(SavePath());
    if (!WriteRows(fuzz::Text(bytes, size))) return 0;
    GameDataManager* first = Load();
    if (first == nullptr) return 0;
    ExpectNoSlotTwice(*first);
    // The writes the game makes after start-up: the counters, the battle record and each piece of
    // equipment in turn.
    try {
        first->SetGold(first->GoldCount);
        first->SetGem(first->GemCount);
        first->SetChip(first->ChipCount);
        first->SaveBattleRecord(first->BattleRecord);
        const auto pieces = first->OwnedEquipList;
        for (const auto& piece : pieces) first->EquipItem(piece.get());
    } catch (const engine::IoError&) {
        Unload(first);
        return 0;
    }
    const std::string written = Snapshot(*first);
    Unload(first);

    GameDataManager* second = Load();
    if (second == nullptr) fuzz::Finding("the store the game just wrote is refused");
    ExpectNoSlotTwice(*second);
    const std::string read = Snapshot(*second);
    Unload(second);
    if (read != written) {
        std::fprintf(stderr, "held before the restart:\n%s\nread after it:\n%s\n", written.c_str(), read.c_str());
        fuzz::Finding("a value the game held was not read back after a restart");
    }
    return 0;
}
