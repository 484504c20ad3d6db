// Row lookups of the player data manager, and a first start on the game's own table file.
#include <filesystem>

#include "GameDataTestFixture.h"
#include "engine/core/Log.h"
#include "engine/io/SaveFile.h"

using playerdata_test::GameDataTest;

// Checks the player data manager's row lookups against tables small enough to work out by hand,
// then runs a first start on the game's built table file. The fixture has already written its own
// tables when a test body begins, so a test that needs more rows fills a set and calls WriteTables
// before Create. Create only makes the manager; Start also loads the saved data, and the stage
// records are checked after that step.
TEST_F(GameDataTest, DerivedLookups) {
    Ostra79::TableSet set = playerdata_test::MakeFixtureTables();
    for (int i = 1; i <= 8; ++i) {
        Ostra79::TableAttendance row;
        row.ATTENDANCE_INDEX = i;
        row.WEEK = i <= 7 ? 1 : 2;
        set.Get<Ostra79::TableAttendance>().Add(i, row);
    }
    for (int i = 1; i <= 30; ++i) {
        Ostra79::TableLevel row;
        row.LEVEL_INDEX = i;
        row.EXP_FOR_LVUP = static_cast<float>(i * 10);
        set.Get<Ostra79::TableLevel>().Add(i, row);
    }
    WriteTables(set);
    GameDataManager* data = Create();
    // Level 45 is past the 30 rows, so the last one answers: 30 * 10 = 300.
    EXPECT_FLOAT_EQ(data->GetExpForLevelUp(45), 300.0f);
    EXPECT_FLOAT_EQ(data->GetExpForLevelUp(2), 20.0f);
    EXPECT_EQ(data->GetAttendanceRow(10)->ATTENDANCE_INDEX, 4);  // 10 % 7 + 8 - 7
    EXPECT_EQ(data->GetAttendanceRow(5)->ATTENDANCE_INDEX, 5);
    EXPECT_EQ(data->GetAttendanceRows(1).size(), 7u);
    EXPECT_EQ(data->GetAttendanceRows(9).size(), 0u);  // clamped to week 4
    EXPECT_EQ(data->GetStageCount(), 3);
    EXPECT_EQ(data->GetSelectedPetRow(), nullptr);
    EXPECT_EQ(data->GetMigrationUrl(3), "");
    // Type 1, tier 2, level 3 give the fixture's index 101000 + 2 * 100 + 3.
    EXPECT_EQ(data->FindWeaponSkillRow(1, 2, 3)->WEAPON_SKILL_INDEX, 101203);
    EXPECT_EQ(data->GetEquipSpcStatRow(1)->EQ_STAT_INDEX, 1);
}

TEST_F(GameDataTest, EmptyLevelTableAndShortAttendanceSheet) {
    GameDataManager* data = Create();
    // The fixture has no level rows, so this fallback value comes back.
    EXPECT_FLOAT_EQ(data->GetExpForLevelUp(3), 100000.0f);
    EXPECT_EQ(data->GetAttendanceRow(1), nullptr);
}

TEST_F(GameDataTest, SpawnPeriodQueueSkipsMissingRowsWithAnErrorLine) {
    GameDataManager* data = Create();
    int errors = 0;
    const int id = engine::Log::Subscribe([&](const engine::LogMessage& m) {
        if (m.level == engine::LogLevel::Error && m.text.find('5') != std::string::npos) ++errors;
    });
    auto queue = data->BuildSpawnPeriodQueue(1);
    engine::Log::Unsubscribe(id);
    // Stage 1 lists "3/0/5", and period 3 alone has a row; the 0 and the 5 drop out of the queue.
    ASSERT_EQ(queue.size(), 1u);
    EXPECT_EQ(queue.front()->SPAWN_PERIOD_INDEX, 3);
    EXPECT_EQ(errors, 1);
    EXPECT_TRUE(data->BuildSpawnPeriodQueue(42).empty());
}

TEST_F(GameDataTest, MapBlockNamesKeepTheCellOrderAndSkipNonNumbers) {
    GameDataManager* data = Create();
    // The cells are "1/x/3": x is no number and leaves no gap, and T2 comes from the stage's
    // theme.
    EXPECT_EQ(data->GetInitialMapBlockNameList(1), (std::vector<std::string>{"MAP_T2_1_Fake", "MAP_T2_3_Fake"}));
    EXPECT_EQ(data->GetInitialMapObstacleNameList(1), (std::vector<std::string>{"MAP_T2_1_Render", "MAP_T2_3_Render"}));
    EXPECT_TRUE(data->GetAdditionalMapBlockNameList(1).empty());
    EXPECT_TRUE(data->GetInitialMapBlockNameList(9).empty());
}

// The table file the build makes from the game's sheets: its save keys must pass the start-up
// check and a first start must load.
TEST_F(GameDataTest, FirstStartOnTheGamesOwnTables) {
    const std::filesystem::path resources = std::filesystem::path(OSTRA_BINARY_DIR) / "resources";
    if (!std::filesystem::exists(resources / "tables" / "TableData.json")) GTEST_SKIP() << "no table file built";
    engine::Application::SetResourcesPath(resources.string());
    GameDataManager* data = Start();
    EXPECT_TRUE(data->IsInitialized);
    EXPECT_GT(data->GetStageCount(), 0);
    EXPECT_EQ(data->NormalStageRecordDict.size(), static_cast<std::size_t>(data->GetStageCount()));
    EXPECT_NE(data->GetSelectedPlayerRow(), nullptr);
    EXPECT_NE(data->GetEquippedWeaponRow(), nullptr);
}

TEST_F(GameDataTest, MissingTableFileStopsCreation) {
    // SetUp wrote this file, so it has to go before the manager is made.
    std::filesystem::remove(Ostra79::TableFile::DefaultPath());
    EXPECT_THROW(Create(), std::runtime_error);
}
