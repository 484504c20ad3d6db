// The save on a disk that fails: for a first start, a lobby purchase, a stage end with rewards and a
// mission claim, every write and sync the step makes is failed in turn (that one and every later
// one, as a full disk does), in the scene as GameScene builds it (drawn nowhere, so the steps call
// the handlers their buttons are bound to). For each: no crash and no hang
// (the step ends as it does on a good disk), the file on disk still reads and holds the state of
// before the step or of after it, never a part of it, the player is told, and once the disk takes
// writes again the next save holds everything earned.
#include <sqlite3.h>

#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <map>
#include <optional>
#include <string>

#include "game/common/FaultyDisk.h"
#include "GameFlowFixture.h"
#include "playerdata/MissionProgressBook.h"
#include "playerdata/MissionRecord.h"
#include "ui/lobby/UIListItem_Mission.h"
#include "ui/lobby/UIPopup_Alert.h"
#include "ui/lobby/UISubPanel_Battle.h"
#include "ui/shop/UIPopup_Mission.h"
#include "ui/lobby/UIPanel_Lobby.h"
#include "ui/lobby/UISubPanel_Character.h"

namespace flow_test {
namespace {

using game_test::FaultyDisk;
using Disk = std::map<std::string, std::string>;

// The save as another reader finds it on disk: every value's stored text, or nothing when there is
// no file or it does not read whole.
std::optional<Disk> ReadDisk(const std::string& path) {
    if (!engine::SaveFile::FileExists(path)) return Disk{};
    sqlite3* db = nullptr;
    std::optional<Disk> disk;
    if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_stmt* check = nullptr;
        bool intact = sqlite3_prepare_v2(db, "PRAGMA integrity_check", -1, &check, nullptr) == SQLITE_OK &&
                      sqlite3_step(check) == SQLITE_ROW &&
                      std::string(reinterpret_cast<const char*>(sqlite3_column_text(check, 0))) == "ok";
        sqlite3_finalize(check);
        sqlite3_stmt* all = nullptr;
        if (intact && sqlite3_prepare_v2(db, "SELECT key, value FROM kv", -1, &all, nullptr) == SQLITE_OK) {
            disk.emplace();
            int rc;
            while ((rc = sqlite3_step(all)) == SQLITE_ROW)
                (*disk)[reinterpret_cast<const char*>(sqlite3_column_text(all, 0))] =
                    reinterpret_cast<const char*>(sqlite3_column_text(all, 1));
            if (rc != SQLITE_DONE) disk.reset();
        }
        sqlite3_finalize(all);
    }
    sqlite3_close(db);
    return disk;
}

std::string At(const Disk& disk, const std::string& key) {
    auto it = disk.find(key);
    return it == disk.end() ? std::string("(none)") : it->second;
}

class SaveFaultSweepTest : public GameFlowTest {
protected:
    struct Step {
        std::function<void()> before;  // brings the game to the step, on a good disk
        std::function<void()> act;     // the step itself, on the failing disk
        // The keys that change together in the step: on disk all of them keep their value of
        // before the step, or all have their value of after it.
        std::function<std::vector<std::string>()> together;
    };

    std::string SavePath() const { return (dir_ / "save.db").string(); }

    // Once on a good disk to count the step's writes, then once per write with that one failing
    // first; the number of write points swept.
    // Odd writes fail as a full disk does, even ones with a write error.
    int Sweep(const Step& step) {
        Restart();
        step.before();
        const std::vector<std::string> together = step.together();
        const std::optional<Disk> start = ReadDisk(SavePath());
        FaultyDisk::Count();
        step.act();
        const int writes = FaultyDisk::Writes();
        FaultyDisk::StopCounting();
        const std::optional<Disk> end = ReadDisk(SavePath());
        EXPECT_GT(writes, 0);
        if (!start || !end) {
            ADD_FAILURE() << "the good disk's save does not read";
            return 0;
        }
        for (int n = 1; n <= writes; ++n) {
            SCOPED_TRACE("write " + std::to_string(n) + " of " + std::to_string(writes) + " failing");
            Restart();
            step.before();
            FaultyDisk::Count();
            FaultyDisk::FailFrom(n, n % 2 == 1 ? SQLITE_FULL : SQLITE_IOERR);
            step.act();
            EXPECT_GT(FaultyDisk::Refused(), 0);
            EXPECT_TRUE(Ui()->SaveAlert->IsOpen()) << "the player is not told";
            const std::optional<Disk> failed = ReadDisk(SavePath());
            EXPECT_TRUE(failed.has_value()) << "the save on disk does not read";
            if (failed) {
                const bool unchanged = Same(*failed, *start, together);
                const bool done = Same(*failed, *end, together);
                EXPECT_TRUE(unchanged || done) << "the disk holds part of the step";
            }
            FaultyDisk::Lift();
            Ui()->SaveAlert->OnClickYes();
            // The next save, whatever it saves, takes everything the failed ones could not.
            Data()->SetVibration(!Data()->Vibration);
            EXPECT_FALSE(Data()->Save().HasUnsavedChanges());
            FaultyDisk::StopCounting();
            ExpectDiskHoldsTheGame();
            if (HasFailure()) return n;
        }
        return writes;
    }

    static bool Same(const Disk& a, const Disk& b, const std::vector<std::string>& keys) {
        for (const std::string& key : keys)
            if (At(a, key) != At(b, key)) return false;
        return true;
    }

    // What the player has now, as the save on disk holds it.
    void ExpectDiskHoldsTheGame() {
        const std::optional<Disk> disk = ReadDisk(SavePath());
        ASSERT_TRUE(disk.has_value());
        GameDataManager* data = Data();
        auto key = [data](SaveKeyType type) { return data->GetSaveKey(type); };
        auto number = [](long long v) { return std::to_string(v); };
        auto json = [](const auto& v) { return nlohmann::json(v).dump(); };
        EXPECT_EQ(At(*disk, key(SaveKeyType::GOLD)), data->GoldCount == 0 && !disk->count(key(SaveKeyType::GOLD)) ? "(none)" : number(data->GoldCount));
        EXPECT_EQ(At(*disk, key(SaveKeyType::GEM)), data->GemCount == 0 && !disk->count(key(SaveKeyType::GEM)) ? "(none)" : number(data->GemCount));
        EXPECT_EQ(At(*disk, key(SaveKeyType::LANGUAGE)), number(data->Language));
        EXPECT_EQ(At(*disk, key(SaveKeyType::FIRSTLOGINDAY)), number(data->FirstLoginDay));
        EXPECT_EQ(At(*disk, key(SaveKeyType::LASTLOGIN)), number(data->LastLogin));
        EXPECT_EQ(At(*disk, key(SaveKeyType::UNLOCKED_PLAYER)), json(data->UnlockedPlayerList));
        EXPECT_EQ(At(*disk, key(SaveKeyType::UNLOCKED_PET)), json(data->UnlockedPetList));
        if (disk->count(key(SaveKeyType::SELECT_PLAYER)) || data->SelectPlayer != 1) {
            EXPECT_EQ(At(*disk, key(SaveKeyType::SELECT_PLAYER)), number(data->SelectPlayer));
        }
        if (disk->count(key(SaveKeyType::UNLOCKED_STAGE)) || data->UnlockedStage != 1) {
            EXPECT_EQ(At(*disk, key(SaveKeyType::UNLOCKED_STAGE)), number(data->UnlockedStage));
        }
        EXPECT_EQ(At(*disk, key(SaveKeyType::MISSION_RECV_DAILY)), json(data->MissionBook->DailyResetStamp));
        for (const MissionRecord& mission : data->MissionBook->DailyMissions)
            EXPECT_EQ(At(*disk, data->GetMissionKey(mission.MissionIndex)), json(MissionRecord::ToText(mission)));
        EXPECT_EQ(At(*disk, data->GetStageRecordKey(1, 1)) != "(none)", data->IsStageCleared(1, 1));
    }

    void Restart() {
        if (started_) {
            TearDown();
            SetUp();
        }
        started_ = true;
    }

    void SetUp() override {
        GameFlowTest::SetUp();
        FaultyDisk::Use(SavePath());
    }

    static std::string Key(SaveKeyType type) { return Data()->GetSaveKey(type); }

    void TearDown() override {
        FaultyDisk::StopCounting();
        GameFlowTest::TearDown();
        FaultyDisk::Use(std::string());
    }

    bool started_ = false;
};

// Each sweep reports how many write points it went through.
void Report(const char* step, int points) { std::printf("[ sweep    ] %s: %d write points\n", step, points); }

TEST_F(SaveFaultSweepTest, AFirstStartReachesTheLobbyWhicheverWriteFails) {
    const Step step{[] {},
                    [this] {
                        StartGame();
                        EXPECT_EQ(Ui()->UIState, UIStateType::Lobby);
                    },
                    [] { return std::vector<std::string>{}; }};
    Report("first start", Sweep(step));
}

TEST_F(SaveFaultSweepTest, ALobbyPurchaseIsTakenWholeOrNotAtAll) {
    const Step step{[this] {
                        Ostra79::TableSet tables = MakeFlowTables();
                        auto& players = tables.Get<Ostra79::TablePlayer>();
                        std::vector<Ostra79::TablePlayer> rows = players.Rows();
                        players.Clear();
                        for (Ostra79::TablePlayer row : rows) {
                            if (row.PLAYER_INDEX == 2) row.PRICE = 30;
                            Put(tables, row);
                        }
                        WriteTables(tables);
                        StartGame();
                        Frames(64);  // the curtain is gone
                        Data()->SetGem(100);
                        UISubPanel_Character* tab = Ui()->PnLobby->PnCharacter;
                        tab->SelectCharSlot(1);
                        tab->OnClickUnlockBtn();
                        ASSERT_TRUE(Ui()->PopupAlert->IsOpen());
                    },
                    [] {
                        Ui()->PopupAlert->OnClickYes();
                        Frames(2);
                        EXPECT_TRUE(Data()->IsPlayerUnlocked(2));
                        EXPECT_EQ(Data()->GemCount, 70);
                    },
                    [] {
                        return std::vector<std::string>{Key(SaveKeyType::GEM), Key(SaveKeyType::UNLOCKED_PLAYER),
                                                        Key(SaveKeyType::SELECT_PLAYER)};
                    }};
    Report("lobby purchase", Sweep(step));
}

TEST_F(SaveFaultSweepTest, AStageEndShowsItsResultAndKeepsTheRunsGold) {
    const Step step{[this] {
                        StartGame();
                        Stage()->ElapsedPlayTime = 95.0f;
                        Main()->CurrStage = 1;
                        Main()->CurrDifficulty = 1;
                        Main()->SpawnPlayer(engine::float3(0.0f));
                    },
                    [] {
                        PlayerCompData player;
                        player.MaxHp = 100.0f;
                        player.Hp = 40.0f;
                        player.GainGold = 12;
                        player.KillCnt = 9;
                        Main()->OnStageEnd(true, player);
                        Frames(2);
                        EXPECT_EQ(Ui()->UIState, UIStateType::Result);
                        EXPECT_EQ(Data()->GoldCount, 12 + 150);
                    },
                    [] {
                        GameDataManager* data = Data();
                        return std::vector<std::string>{
                            Key(SaveKeyType::GOLD), Key(SaveKeyType::GEM), Key(SaveKeyType::UNLOCKED_STAGE),
                            data->GetStageRecordKey(1, 1), data->GetMissionKey(4), data->GetWeaponLevelKey(WeaponType::Rifle),
                            Key(SaveKeyType::BATTLE_DATA)};
                    }};
    Report("stage end", Sweep(step));
}

TEST_F(SaveFaultSweepTest, AMissionClaimPaysWithItsMark) {
    const Step step{[this] {
                        StartGame();
                        Frames(64);  // the curtain is gone
                        Data()->MissionBook->AddProgress(MissionType::KillZombie, 1000);
                        Ui()->PnLobby->PnBattle->OnClickMission();
                        Frames(32);
                    },
                    [] {
                        const int gems = Data()->GemCount;
                        Ui()->PnLobby->PopupMission->DailyBundle.MissionItemList.front()->OnClickClaim();
                        Frames(2);
                        EXPECT_EQ(Data()->GemCount, gems + 1);
                        EXPECT_EQ(Data()->MissionBook->FindMission(MissionPeriodType::Daily, MissionType::KillZombie)->State,
                                  MissionState::Rewarded);
                    },
                    [] { return std::vector<std::string>{Key(SaveKeyType::GEM), Data()->GetMissionKey(2)}; }};
    Report("mission claim", Sweep(step));
}

}  // namespace
}  // namespace flow_test
