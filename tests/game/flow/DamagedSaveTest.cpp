// A damaged save is kept, told and never silently replaced: a value that does not read is its
// default, a key the game never writes is damage, a record under another record's key is placed by
// its key or refused (never saved twice), and saves found without their file are kept aside. Each
// started as the game starts, in the scene as GameScene builds it.
#include <sqlite3.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/io/SaveFile.h"
#include "engine/ui/Text.h"
#include "GameFlowFixture.h"
#include "game/common/StoredTexts.h"
#include "playerdata/MissionProgressBook.h"
#include "playerdata/MissionRecord.h"
#include "ui/lobby/UIPopup_Alert.h"

namespace flow_test {
namespace {

namespace fs = std::filesystem;

class DamagedSaveTest : public GameFlowTest {
protected:
    std::string SavePath() const { return (dir_ / "save.db").string(); }

    // A save of an earlier start with these stored texts, written as they lie in the file.
    void Seed(const std::vector<std::pair<std::string, std::string>>& texts) {
        { engine::SaveFile make(SavePath()); }
        game_test::PutStoredTexts(SavePath(), texts);
    }
    static std::string Stored(const std::string& path, const std::string& key) {
        engine::SaveFile file(path);
        std::optional<nlohmann::json> value;
        try {
            value = file.TryLoadJson(key);
        } catch (const engine::IoError&) {
            return "(damaged)";
        }
        return value ? value->dump() : "(none)";
    }
    static std::string Told() { return Ui()->SaveAlert->IsOpen() ? Ui()->SaveAlert->TxtDesc->text() : std::string(); }
};

TEST_F(DamagedSaveTest, AValueThatDoesNotReadIsItsDefaultTheFileIsKeptAndThePlayerToldOnce) {
    Seed({{"FIRSTLOGINDAY", "60"}, {"GOLD", "12x"}, {"GEM", "50"}, {"FMT_MISSION_2", "\"2/KillZombie/10"}});
    StartGame();
    EXPECT_EQ(Data()->GoldCount, 0);
    EXPECT_EQ(Data()->GemCount, 50);
    EXPECT_EQ(Told(), Data()->GetText(5105, {"save.db.damaged"}));
    // The copy is the save as it was found, taken before the game wrote anything over it.
    const std::string copy = SavePath() + ".damaged";
    ASSERT_TRUE(fs::exists(copy));
    EXPECT_EQ(Stored(copy, "GOLD"), "(damaged)");
    EXPECT_EQ(Stored(copy, "GEM"), "50");
    EXPECT_EQ(Stored(copy, "LASTLOGIN"), "(none)");

    // Once: the next load step of the run says nothing more.
    Ui()->SaveAlert->OnClickYes();
    Data()->AddGold(7);
    Main()->ReturnToAccountCheck();
    Frames(8);
    EXPECT_FALSE(Ui()->SaveAlert->IsOpen());
    EXPECT_EQ(Data()->GoldCount, 7);
}

// "GOLD" with one byte changed still reads as a store, but the gold is under a key nothing reads.
TEST_F(DamagedSaveTest, AKeyTheGameNeverWritesIsDamageNotANewGame) {
    Seed({{"FIRSTLOGINDAY", "60"}, {"GOLE", "500"}, {"GEM", "50"}});
    StartGame();
    EXPECT_EQ(Told(), Data()->GetText(5105, {"save.db.damaged"}));
    EXPECT_EQ(Stored(SavePath() + ".damaged", "GOLE"), "500");
}

TEST_F(DamagedSaveTest, ARecordUnderAnotherRecordsKeyIsPlacedByItsKeyOrRefused) {
    const OwnedEquipRecord piece(2, 1001001, 1, false);
    Seed({{"FIRSTLOGINDAY", "60"},
          {"MISSION_RECV_DAILY", "\"03/10/2026 08:00:00\""},
          {"MISSION_RECV_WEEKLY", "\"03/10/2026 08:00:00\""},
          {"FMT_EQLIST_1", nlohmann::json(GameDataManager::OwnedEquipToText(piece)).dump()},
          {"FMT_MISSION_1", "\"2/KillZombie/1000/10/Gem/1/Ing/500/\""},
          {"FMT_MISSION_2", "\"2/KillZombie/1000/10/Gem/1/Ing/30/\""}});
    StartGame();
    ASSERT_EQ(Data()->OwnedEquipList.size(), 1u);
    EXPECT_EQ(Data()->OwnedEquipList.front()->Slot, 1);
    // Mission 1's key held mission 2: refused, so mission 2 is read once, from its own key.
    int twos = 0;
    for (const MissionRecord& mission : Data()->MissionBook->DailyMissions) twos += mission.MissionIndex == 2 ? 1 : 0;
    EXPECT_EQ(twos, 1);
    EXPECT_EQ(Data()->MissionBook->FindMission(MissionPeriodType::Daily, MissionType::KillZombie)->Progress, 30);
    EXPECT_NE(Told(), "");

    // Saved back, each stays under its own key.
    Data()->EquipItem(Data()->OwnedEquipList.front().get());
    Data()->MissionBook->AddProgress(MissionType::KillZombie, 1);
    EXPECT_FALSE(Data()->Save().KeyExists("FMT_EQLIST_2"));
    EXPECT_EQ(Data()->Save().Load<std::string>("FMT_MISSION_2").substr(0, 2), "2/");
    EXPECT_EQ(Data()->MissionBook->FindMission(MissionPeriodType::Daily, MissionType::KillZombie)->Progress, 31);
}

// A writer stopped after its save was removed leaves its last saves in the write-ahead log alone.
TEST_F(DamagedSaveTest, SavesFoundWithoutTheirFileAreKeptAsideAndTold) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(SavePath().c_str(), &db), SQLITE_OK);
    sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    ASSERT_EQ(sqlite3_exec(db,
                           "PRAGMA journal_mode=WAL; CREATE TABLE kv(key TEXT PRIMARY KEY NOT NULL, value TEXT NOT NULL) "
                           "WITHOUT ROWID; INSERT INTO kv VALUES('GOLD', '900');",
                           nullptr, nullptr, nullptr),
              SQLITE_OK);
    sqlite3_close(db);
    ASSERT_GT(fs::file_size(SavePath() + "-wal"), 0u);
    fs::remove(SavePath());
    fs::remove(SavePath() + "-shm");

    StartGame();
    const std::string kept = SavePath() + ".orphaned-wal";
    EXPECT_TRUE(fs::exists(kept));
    EXPECT_GT(fs::file_size(kept), 0u);
    EXPECT_EQ(Told(), Data()->GetText(5106, {"save.db.orphaned-wal"}));
}

// A killed writer's log is replayed when sound; one whose frames no longer check loses the saves
// after the damage, and that is told, with a copy of the log kept, not passed over in silence.
TEST_F(DamagedSaveTest, ALogThatLosesTheLastSavesIsToldAndKept) {
    for (const bool damaged : {false, true}) {
        SCOPED_TRACE(damaged ? "damaged log" : "sound log");
        if (damaged) {
            TearDown();
            SetUp();
        }
        Seed({{"FIRSTLOGINDAY", "60"}});
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open(SavePath().c_str(), &db), SQLITE_OK);
        sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
        ASSERT_EQ(sqlite3_exec(db, "PRAGMA journal_mode=WAL; INSERT OR REPLACE INTO kv VALUES('GOLD', '100');"
                                   "INSERT OR REPLACE INTO kv VALUES('GOLD', '900');", nullptr, nullptr, nullptr),
                  SQLITE_OK);
        sqlite3_close(db);
        const std::string wal = SavePath() + "-wal";
        ASSERT_GT(fs::file_size(wal), 32u + 24u + 4096u);
        if (damaged) {
            std::fstream log(wal, std::ios::in | std::ios::out | std::ios::binary);
            log.seekp(32 + 24 + 4000);
            log.put('\x5a');
        }
        StartGame();
        if (damaged) {
            EXPECT_EQ(Told(), Data()->GetText(5107, {"save.db.damaged-wal"}));
            EXPECT_TRUE(fs::exists(SavePath() + ".damaged-wal"));
        } else {
            EXPECT_EQ(Told(), "");
            EXPECT_EQ(Data()->GoldCount, 900);
        }
    }
}

}  // namespace
}  // namespace flow_test
