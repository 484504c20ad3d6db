// The table file: written from sheets, read back as the game reads it, and refused when broken.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>

#include "Diagnostics.h"
#include "SheetLoader.h"
#include "TablesTestSupport.h"
#include "engine/ecs/JobScheduler.h"
#include "tables/TableFile.h"

using namespace Ostra79;
using tables_test::Fixtures;
using tables_test::TempDir;

namespace {

// EXPECT_TRUE is used because an ASSERT macro returns without a value and so does not compile in a
// function that returns a TableSet. After a failed load the caller goes on with whatever was read,
// and the diagnostics are printed.
TableSet LoadFixtureSheets() {
    tablegen::LoadedTables loaded;
    tablegen::Diagnostics diagnostics;
    EXPECT_TRUE(tablegen::SheetLoader::LoadDirectory((Fixtures() / "complete").string(), loaded, diagnostics))
        << diagnostics.Joined();
    // Tables is a member of a local, not a local itself, so a plain return would copy the whole
    // set; std::move lets it be moved out.
    return std::move(loaded.Tables);
}

// Loads the sheets anew on each call, so a test can damage its JSON without touching another
// test's.
nlohmann::json FixtureFileJson() { return TableFile::ToJson(LoadFixtureSheets()); }

// For files that must be refused: a load that succeeds fails the test, and the message is handed
// back for an exact comparison.
std::string LoadError(const nlohmann::json& file) {
    TableSet tables;
    std::string error;
    EXPECT_FALSE(TableFile::LoadFromText(file.dump(), tables, error));
    return error;
}

}  // namespace

TEST(TableFile, SheetsWrittenAndReadBackGiveEveryTableAndItsRows) {
    TempDir dir;
    std::string error;
    // The test makes no tables folder itself, so Save has to cope with a parent folder that is not
    // there yet.
    ASSERT_TRUE(TableFile::Save(dir / "tables/TableData.json", LoadFixtureSheets(), error)) << error;
    // The .tmp name must not outlive a successful save.
    EXPECT_FALSE(std::filesystem::exists(dir / "tables/TableData.json.tmp"));

    TableSet tables;
    ASSERT_TRUE(TableFile::Load(dir / "tables/TableData.json", tables, error)) << error;
    std::size_t loaded = 0;
    // The lambda is called once for each table type; the fixture therefore needs at least one row
    // in each table, or the Empty check fails under that table's name.
    AllTableTypes::ForEach([&]<class T>() {
        EXPECT_FALSE(tables.Get<T>().Empty()) << TableTraits<T>::Name;
        ++loaded;
    });
    // Proves that the loop above really ran over the full type list; an empty list would otherwise
    // pass unnoticed.
    EXPECT_EQ(loaded, 31u);

    const TableStage* stage = tables.Get<TableStage>().Find(1);
    ASSERT_NE(stage, nullptr);
    EXPECT_EQ(stage->SPAWN_PERIOD_LIST, "1/2");
    // 1.25 has an exact binary form, so comparing floats with EXPECT_EQ is sound here.
    EXPECT_EQ(stage->GOLD_VAR, 1.25f);
    const TableEnemy* boss = tables.Get<TableEnemy>().Find(2);
    ASSERT_NE(boss, nullptr);
    EXPECT_EQ(boss->PREFAB_NAME, "Boss_1");
    EXPECT_EQ(boss->BOSS_PATTERN_COOL, "2/2/3");
    EXPECT_EQ(tables.ConfigRow().MAX_LV_WEAPON, "10/20/30");
    EXPECT_EQ(tables.Get<TableTxt_AR>().Find(1)->TXT_STR, "المرحلة 1");
    // The stored text holds a backslash followed by the letter n, two characters; neither writing
    // nor reading turns them into a line break.
    EXPECT_EQ(tables.Get<TableTxt_EN>().Find(2)->TXT_STR, "A line\\nbreak");
    // An unknown index gives a null pointer, so callers have to test the result of Find before
    // using it.
    EXPECT_EQ(tables.Get<TableStage>().Find(99), nullptr);
}

TEST(TableFile, TableOrderIsTheOrderOfTheFileNotOfTheIndexes) {
    nlohmann::json file = FixtureFileJson();
    // A reference into file: assigning to levels below replaces the rows inside the document that
    // is dumped later.
    auto& levels = file["Ostra79.TableLevel"];
    levels = nlohmann::json::array();
    // 10, 2, 5 is neither rising nor falling, so a table that sorted its rows in either direction
    // would be caught.
    for (int index : {10, 2, 5}) {
        // Key and LEVEL_INDEX carry the same number because the loader refuses a pair whose key
        // differs from its row's index.
        levels.push_back({{"Key", index}, {"Value", {{"LEVEL_INDEX", index}, {"EXP_FOR_LVUP", index * 1.5}}}});
    }
    TableSet tables;
    std::string error;
    ASSERT_TRUE(TableFile::LoadFromText(file.dump(), tables, error)) << error;
    std::vector<int> order;
    for (const TableLevel& row : tables.Get<TableLevel>()) {
        order.push_back(row.LEVEL_INDEX);
    }
    EXPECT_EQ(order, (std::vector<int>{10, 2, 5}));
    // Lookup by index still works in an unsorted table: row 5 holds 5 x 1.5 = 7.5.
    EXPECT_EQ(tables.Get<TableLevel>().Find(5)->EXP_FOR_LVUP, 7.5f);
}

TEST(TableFile, AnEmptyTableLoadsEmpty) {
    nlohmann::json file = FixtureFileJson();
    // Zero rows is a valid table as long as the entry itself exists as an array. The configuration
    // is the exception, since it must contain row 1.
    file["Ostra79.TableMission"] = nlohmann::json::array();
    TableSet tables;
    std::string error;
    ASSERT_TRUE(TableFile::LoadFromText(file.dump(), tables, error)) << error;
    EXPECT_TRUE(tables.Get<TableMission>().Empty());
    EXPECT_EQ(tables.Get<TableMission>().Find(1), nullptr);
    EXPECT_FALSE(tables.Get<TablePlayer>().Empty());
}

TEST(TableFile, AnEntryUnderTheBareTypeNameIsNotFound) {
    nlohmann::json file = FixtureFileJson();
    // The rows stay in the file, only under the name without its namespace, so the refusal can
    // come from nothing but the key.
    file["TableStage"] = file["Ostra79.TableStage"];
    file.erase("Ostra79.TableStage");
    EXPECT_EQ(LoadError(file), "table file: entry Ostra79.TableStage is missing");
}

// Each case damages a fresh copy of a sound file and expects the exact message, whichever way the
// file is read. Pairs in the messages are counted from 0.
TEST(TableFile, BrokenFilesAreRefusedWithTheReasonAndLeaveTheTablesAlone) {
    struct Case {
        const char* what;
        // A plain function pointer is enough because the lambdas in the table capture nothing.
        void (*breakIt)(nlohmann::json&);
        const char* message;
    };
    // The numbers sit just past a limit: 1e39 is above the largest float, about 3.4e38; 4294967296
    // is 2^32, which would become 0 if cut to 32 bits; -2147483649 is one below the smallest int.
    // Each must be refused, not wrapped or clipped.
    const Case cases[] = {
        {"missing entry", [](nlohmann::json& f) { f.erase("Ostra79.TableTxt_HI"); }, "entry Ostra79.TableTxt_HI is missing"},
        {"entry not a dictionary", [](nlohmann::json& f) { f["Ostra79.TablePet"] = 3; },
         "entry Ostra79.TablePet is not a dictionary of rows"},
        {"configuration with another index only",
         [](nlohmann::json& f) {
             // Key and CONFIG_INDEX change together; changing one alone would raise the key
             // mismatch error before the missing row 1 could be reported.
             f["Ostra79.TableConfig"][0]["Key"] = 2;
             f["Ostra79.TableConfig"][0]["Value"]["CONFIG_INDEX"] = 2;
         },
         "entry Ostra79.TableConfig has no row 1"},
        {"key differs from its row's index", [](nlohmann::json& f) { f["Ostra79.TableItem"][1]["Key"] = 7; },
         "entry Ostra79.TableItem, pair 1: key 7 holds the row of index 2"},
        {"key twice",
         [](nlohmann::json& f) { f["Ostra79.TableItem"].push_back(f["Ostra79.TableItem"][0]); },
         "entry Ostra79.TableItem, pair 2: key 1 appears twice"},
        {"row of the wrong shape",
         [](nlohmann::json& f) { f["Ostra79.TableStage"][0]["Value"]["GOLD_VAR"] = "much"; },
         "entry Ostra79.TableStage, pair 0 (key 1): field GOLD_VAR is not a float: \"much\""},
        {"float beyond the float range",
         [](nlohmann::json& f) { f["Ostra79.TableStage"][0]["Value"]["GOLD_VAR"] = 1e39; },
         "entry Ostra79.TableStage, pair 0 (key 1): field GOLD_VAR is not a float: 1e+39"},
        {"int field holding a float beyond the int range",
         [](nlohmann::json& f) { f["Ostra79.TableItem"][0]["Value"]["ITEM_COUNT"] = 1e30; },
         "entry Ostra79.TableItem, pair 0 (key 1): field ITEM_COUNT is not an int: 1e+30"},
        {"int field holding an integer beyond the int range",
         [](nlohmann::json& f) { f["Ostra79.TableItem"][0]["Value"]["ITEM_COUNT"] = 4294967296; },
         "entry Ostra79.TableItem, pair 0 (key 1): field ITEM_COUNT is not an int: 4294967296"},
        {"key beyond the int range", [](nlohmann::json& f) { f["Ostra79.TableItem"][0]["Key"] = -2147483649LL; },
         "entry Ostra79.TableItem, pair 0: not a {\"Key\": int, \"Value\": row} pair"},
        {"long value quoted short",
         [](nlohmann::json& f) { f["Ostra79.TableItem"][0]["Value"]["ITEM_COUNT"] = std::string(5000, 'x'); },
         "entry Ostra79.TableItem, pair 0 (key 1): field ITEM_COUNT is not an int: \"xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx..."},
        {"pair without a key", [](nlohmann::json& f) { f["Ostra79.TableLevel"][0].erase("Key"); },
         "entry Ostra79.TableLevel, pair 0: not a {\"Key\": int, \"Value\": row} pair"},
        {"two tables broken: the first in table order",
         [](nlohmann::json& f) {
             // TableTxt_HI is broken too, but TableItem comes earlier in table order and must be
             // the one reported, even when workers reach the later table first.
             f["Ostra79.TableTxt_HI"] = 1;
             f["Ostra79.TableItem"][1]["Key"] = 7;
         },
         "entry Ostra79.TableItem, pair 1: key 7 holds the row of index 2"},
    };
    // Read on the calling thread, and on the workers (one: the same loops, inline).
    engine::JobScheduler one;
    engine::JobScheduler eight;
    eight.SetWorkerCount(8);
    for (const Case& c : cases) {
        nlohmann::json file = FixtureFileJson();
        c.breakIt(file);
        // The null pointer selects reading on the calling thread. It needs the cast because all
        // elements of a braced list must have one type for the loop to deduce it.
        for (engine::JobScheduler* jobs : {static_cast<engine::JobScheduler*>(nullptr), &one, &eight}) {
            SCOPED_TRACE(std::string(c.what) + ", workers " + std::to_string(jobs ? jobs->WorkerCount() : 0));
            TableSet tables;
            // A marker row that no fixture supplies. If it is still the only row after the
            // refusal, the load did not write into the caller's tables before the whole file had
            // been accepted.
            tables.Get<TableLevel>().Add(42, TableLevel{.LEVEL_INDEX = 42, .EXP_FOR_LVUP = 1.0f});
            std::string error;
            EXPECT_FALSE(TableFile::LoadFromText(file.dump(), tables, error, jobs));
            EXPECT_EQ(error, "table file: " + std::string(c.message));
            EXPECT_EQ(tables.Get<TableLevel>().Count(), 1u);
            EXPECT_TRUE(tables.Get<TableLevel>().Contains(42));
        }
    }
}

TEST(TableFile, AMissingOrUnreadableFileIsAnErrorNotAnException) {
    TempDir dir;
    TableSet tables;
    std::string error;
    EXPECT_FALSE(TableFile::Load(dir / "absent.json", tables, error));
    EXPECT_NE(error.find("absent.json"), std::string::npos) << error;
    // The text breaks off inside an array, so the parser's exception has to be turned into a false
    // result and a message naming the file.
    tables_test::WriteText(dir.Path() / "broken.json", "{\"Ostra79.TablePlayer\": [");
    EXPECT_FALSE(TableFile::Load(dir / "broken.json", tables, error));
    EXPECT_NE(error.find("broken.json: not valid JSON"), std::string::npos) << error;
    tables_test::WriteText(dir.Path() / "list.json", "[1, 2]");
    EXPECT_FALSE(TableFile::Load(dir / "list.json", tables, error));
    EXPECT_NE(error.find("list.json: the top level must be an object"), std::string::npos) << error;
    // 1e400 is well-formed JSON but too large for a double. The JSON library reports this as an
    // out-of-range error, not a parse error, so handling parse errors alone would let the
    // exception escape.
    tables_test::WriteText(dir.Path() / "beyond.json", "{\"a\":1e400}");
    EXPECT_FALSE(TableFile::Load(dir / "beyond.json", tables, error));
    EXPECT_NE(error.find("beyond.json: not valid JSON"), std::string::npos) << error;
    EXPECT_FALSE(TableFile::LoadFromText("{\"Ostra79.TablePlayer\": [-1e400]}", tables, error));
    EXPECT_NE(error.find("number overflow"), std::string::npos) << error;
    // What is no plain file is refused with a message, never read on or waited on.
    std::filesystem::create_symlink("/dev/zero", dir.Path() / "zero.json");
    // Opening a FIFO for reading normally blocks until a writer appears, so a loader that opened
    // it blindly would hang this test.
    ASSERT_EQ(mkfifo((dir.Path() / "fifo.json").c_str(), 0644), 0);
    // The name "." resolves to the temporary folder itself and covers the directory case.
    for (const char* name : {"zero.json", "fifo.json", "."}) {
        EXPECT_FALSE(TableFile::Load(dir / name, tables, error)) << name;
        EXPECT_NE(error.find("not a file"), std::string::npos) << error;
    }
}

TEST(TableFile, ThePathIsUnderTheResources) {
    EXPECT_EQ(TableFile::RelativePath, "tables/TableData.json");
}

// The table file the build made from data/sheets.
TEST(TableFile, TheGameDataLoadsWhole) {
    // Skips instead of failing, so incomplete game data does not hide the results of the fixture
    // tests.
    if (!OSTRA_TABLE_FILE_BUILT) {
        GTEST_SKIP() << "data/sheets is incomplete, so the build made no table file";
    }
    TableSet tables;
    std::string error;
    ASSERT_TRUE(TableFile::Load(OSTRA_TABLE_FILE, tables, error)) << error;
    // A lower bound and a few known indexes are checked instead of exact totals, which leaves room
    // for the game data to grow.
    EXPECT_GE(tables.Get<TableStage>().Count(), 10u);
    const TableStage* first = tables.Get<TableStage>().Find(1);
    ASSERT_NE(first, nullptr);
    EXPECT_FALSE(first->SPAWN_PERIOD_LIST.empty());
    EXPECT_EQ(tables.ConfigRow().CONFIG_INDEX, 1);
    EXPECT_NE(tables.Get<TablePlayer>().Find(1), nullptr);
    EXPECT_NE(tables.Get<TableWeapon>().Find(101001), nullptr);
    EXPECT_NE(tables.Get<TableActiveSkill>().Find(101001), nullptr);
    EXPECT_NE(tables.Get<TablePassiveSkill>().Find(205001), nullptr);
    std::size_t english = tables.Get<TableTxt_EN>().Count();
    // The English row count is the yardstick: a language with more or fewer rows fails under its
    // own table name.
    TextTableTypes::ForEach([&]<class L>() { EXPECT_EQ(tables.Get<L>().Count(), english) << TableTraits<L>::Name; });

    // Parsed and read on the workers, every table and row the same, in the same order.
    const std::string expected = TableFile::ToJson(tables).dump();
    // One worker and several must give the same dump. Rows are written as arrays, so the
    // comparison covers their order as well as their values.
    for (int workers : {1, 2, 8}) {
        engine::JobScheduler jobs;
        jobs.SetWorkerCount(workers);
        // A new set for each worker count, so rows of an earlier load cannot stand in for missing
        // ones.
        TableSet onWorkers;
        ASSERT_TRUE(TableFile::Load(OSTRA_TABLE_FILE, onWorkers, error, &jobs)) << error;
        EXPECT_EQ(TableFile::ToJson(onWorkers).dump(), expected) << workers << " workers";
    }
}
