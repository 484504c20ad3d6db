// The authoring kit: table managers and table assets.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "tables/authoring/TableAssets.h"
#include "tables/authoring/TableManagers.h"

using namespace Ostra79;
using OstraKit::DataTableException;

namespace {

TableLevelJson Level(int index, float exp) { return TableLevelJson{.LEVEL_INDEX = index, .EXP_FOR_LVUP = exp}; }

// Catches DataTableException and nothing else, so another kind of exception leaves the helper and
// fails the test. The fixed text for the case without a throw makes a missing failure show up
// plainly in the comparison.
template <class F>
std::string FailureOf(F&& f) {
    try {
        f();
    } catch (const DataTableException& e) {
        return e.what();
    }
    return "(no failure)";
}

}  // namespace

TEST(TableManager, DuplicateIndexFailsTheBuildAndKeepsTheRowsBeforeIt) {
    TableLevelManager manager;
    // The build stops at the second 7. Row 9 comes after it and is never reached, which the last
    // check of this test relies on.
    EXPECT_EQ(FailureOf([&] { manager.Build({Level(3, 1), Level(7, 2), Level(7, 3), Level(9, 4)}); }),
              "[TableLevelManager] 이미 정의된 ID:7 입니다.");
    // The repeated row went into the list before the key test; the dictionary keeps the first.
    EXPECT_EQ(manager.Count(), 3);
    EXPECT_EQ(manager.Get(7).EXP_FOR_LVUP, 2.0f);
    EXPECT_FALSE(manager.Contains(9));
}

// A table manager is a kit singleton over its own type: the one in the scene is the instance, and a
// second one destroys its own object at once.
TEST(TableManager, AManagerInTheSceneIsTheKitSingletonOfItsType) {
    // The scene is shared by the whole test program. A manager left over from elsewhere would
    // already be the instance, so the scene is cleared before and after.
    engine::Scene::Clear();
    auto* placed = engine::Scene::CreateGameObject("Tables")->AddComponent<TableAttendanceManager>();
    EXPECT_EQ(TableAttendanceManager::Instance(), placed);
    TableAttendanceJson day;
    day.ATTENDANCE_INDEX = 3;
    // Built through Instance() and read through the placed pointer, which shows that both are the
    // same object holding the same rows.
    TableAttendanceManager::Instance()->Build({day});
    EXPECT_TRUE(placed->Contains(3));
    engine::Scene::CreateGameObject("Again")->AddComponent<TableAttendanceManager>();
    // No frame is played between adding the component and this lookup, so the second object has to
    // be gone as soon as AddComponent returns.
    EXPECT_EQ(engine::Scene::Find("Again"), nullptr);
    EXPECT_EQ(TableAttendanceManager::Instance(), placed);
    EXPECT_TRUE(engine::Scene::Find("Tables")->isDontDestroyOnLoad());
    engine::Scene::Clear();
}

TEST(TableManager, LookupsBeforeAndAfterBuilding) {
    TableStageManager manager;
    EXPECT_EQ(manager.Count(), 0);
    EXPECT_FALSE(manager.Contains(1));
    EXPECT_TRUE(manager.GetList().empty());
    // Before the first build Count, Contains and GetList answer as for an empty table, but Get
    // throws. Its message differs from the one for an unknown id, so a caller can tell a wrong
    // order of calls from a wrong id.
    EXPECT_EQ(FailureOf([&] { (void)manager.Get(1); }), "아직 초기화 되지 않았습니다.TableStageManager");

    // Building from no rows still counts as built: Get(1) now complains about the id and no longer
    // about the missing initialization.
    manager.Build({});
    EXPECT_EQ(manager.Count(), 0);
    EXPECT_FALSE(manager.Contains(1));
    EXPECT_EQ(FailureOf([&] { (void)manager.Get(1); }), "[TableStageManager] 정의되지 않은 id:1 입니다.");

    TableStageJson stage;
    stage.STAGE_INDEX = 4;
    stage.STAGE_THEME = 2;
    // A manager can be built again; the rows of this later call are the ones served.
    manager.Build({stage});
    EXPECT_EQ(manager.Get(4).STAGE_THEME, 2);
    EXPECT_EQ(FailureOf([&] { (void)manager.Get(5); }), "[TableStageManager] 정의되지 않은 id:5 입니다.");
}

TEST(TableManager, FindFirstAndFindAllCompareMembersByName) {
    TableMissionManager manager;
    std::vector<TableMissionJson> rows(4);
    // Rows 10 to 13 alternate between the periods, so the value 2 matches rows 11 and 13.
    // FindFirst gives 11, and the second entry of FindAll is 13, in row order.
    const int periods[] = {1, 2, 1, 2};
    for (int i = 0; i < 4; ++i) {
        rows[i].MISSION_INDEX = 10 + i;
        rows[i].MISSION_PERIOD = periods[i];
        rows[i].MISSION_TYPE = 6;
    }
    manager.Build(rows);
    ASSERT_NE(manager.FindFirst(2, "MISSION_PERIOD"), nullptr);
    EXPECT_EQ(manager.FindFirst(2, "MISSION_PERIOD")->MISSION_INDEX, 11);
    const auto weekly = manager.FindAll(2, "MISSION_PERIOD");
    ASSERT_EQ(weekly.size(), 2u);
    EXPECT_EQ(weekly[1].MISSION_INDEX, 13);
    EXPECT_EQ(manager.FindFirst(3, "MISSION_PERIOD"), nullptr);
    // An unknown member name is not an error: it matches no row, so a misspelt name looks the same
    // as a value that does not occur.
    EXPECT_EQ(manager.FindFirst(2, "NO_SUCH_MEMBER"), nullptr);
    EXPECT_TRUE(manager.FindAll(2, "NO_SUCH_MEMBER").empty());
    // The value's own type decides: a float never equals an int member.
    EXPECT_EQ(manager.FindFirst(2.0f, "MISSION_PERIOD"), nullptr);

    TableSaveKeyManager keys;
    TableSaveKeyJson key;
    key.SAVE_KEY_INDEX = 5;
    key.KEY = "GOLD";
    keys.Build({key});
    // A text member can be searched with a string literal as well as a std::string; both find the
    // same row.
    ASSERT_NE(keys.FindFirst("GOLD", "KEY"), nullptr);
    EXPECT_EQ(keys.FindFirst(std::string("GOLD"), "KEY")->SAVE_KEY_INDEX, 5);
}

TEST(TableAsset, SheetTextFillsTheTwinsAndEmptyCellsKeepTheirColumn) {
    TableItemAsset asset;
    // The first line gives the column types and the second the names. Row 1 has nothing between
    // two tabs at ITEM_GRADE, which reads as 0. If the empty cell were dropped, 500 would slide
    // into ITEM_GRADE and the later cells would follow.
    asset.LoadFromText("int\tint\tint\tint\tint\tint\n"
                       "ITEM_INDEX\tITEM_TYPE\tITEM_GRADE\tITEM_COUNT\tITEM_NAME_IDX\tITEM_DESC_IDX\n"
                       "1\t1\t\t500\t21\t22\n"
                       "2\t2\t3\t10\t23\t24\n",
                       TableTextFormat::TAB_DELIMITED, KeyCaseConversion::NONE);
    ASSERT_TRUE(asset.GetDatas().has_value());
    const auto& rows = *asset.GetDatas();
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].ITEM_GRADE, 0);
    EXPECT_EQ(rows[0].ITEM_COUNT, 500);
    EXPECT_EQ(rows[0].ITEM_DESC_IDX, 22);
    EXPECT_EQ(rows[1].ITEM_GRADE, 3);
    // Clear leaves no value at all, which differs from a loaded table with zero rows.
    asset.Clear();
    EXPECT_FALSE(asset.GetDatas().has_value());
}

TEST(TableAsset, SheetTextCellsThatSpellNoNumberStayText) {
    // "nan" and "inf" read as numbers to a number parser, but in a text column they are words; a
    // leading empty cell keeps the columns of the cells after it.
    TableSaveKeyAsset asset;
    // This sheet has no line of types, just the names. The last row begins with a tab, so its
    // index cell is empty and becomes 0 while GOLD stays under KEY.
    asset.LoadFromText("SAVE_KEY_INDEX\tKEY\n1\tnan\n2\tinf\n3\t-Infinity\n\tGOLD\n", TableTextFormat::TAB_DELIMITED,
                       KeyCaseConversion::NONE);
    ASSERT_TRUE(asset.GetDatas().has_value());
    const auto& rows = *asset.GetDatas();
    ASSERT_EQ(rows.size(), 4u);
    EXPECT_EQ(rows[0].KEY, "nan");
    EXPECT_EQ(rows[1].KEY, "inf");
    EXPECT_EQ(rows[2].KEY, "-Infinity");
    EXPECT_EQ(rows[2].SAVE_KEY_INDEX, 3);
    EXPECT_EQ(rows[3].SAVE_KEY_INDEX, 0);
    EXPECT_EQ(rows[3].KEY, "GOLD");
}

TEST(TableAsset, JsonTextWithRenamedKeys) {
    TableLevelAsset asset;
    // The conversion turns levelIndex into LEVEL_INDEX and expForLvup into EXP_FOR_LVUP before the
    // members are matched. The second row gives the float member a whole number, 20.
    asset.LoadFromText(R"([{"levelIndex": 1, "expForLvup": 10.5}, {"levelIndex": 2, "expForLvup": 20}])",
                       TableTextFormat::JSON, KeyCaseConversion::CAMEL_TO_SNAKE_UPPER);
    ASSERT_EQ(asset.GetDatas()->size(), 2u);
    EXPECT_EQ((*asset.GetDatas())[0].EXP_FOR_LVUP, 10.5f);
    EXPECT_EQ((*asset.GetDatas())[1].LEVEL_INDEX, 2);
    // The top level has to be an array of rows; an object is refused. The next check refuses a
    // word where the member is an int, instead of reading it as 0.
    EXPECT_THROW(asset.LoadFromText("{\"rows\": 1}", TableTextFormat::JSON, KeyCaseConversion::NONE), DataTableException);
    EXPECT_THROW(asset.LoadFromText(R"([{"LEVEL_INDEX": "one"}])", TableTextFormat::JSON, KeyCaseConversion::NONE),
                 DataTableException);
}

namespace {
// The third template argument gives the rows an int key for GetByKey. The class name matters as
// well: it appears in the message for a duplicate key.
class KeyedLevelAsset : public OstraKit::DataAsset<TableLevel, TableLevelJson, int> {};
}  // namespace

TEST(TableAsset, KeyedAssetServesRowsByPositionAndKey) {
    KeyedLevelAsset asset;
    asset.SetRows({TableLevel{.LEVEL_INDEX = 5, .EXP_FOR_LVUP = 1}, TableLevel{.LEVEL_INDEX = 6, .EXP_FOR_LVUP = 2}});
    EXPECT_EQ(asset.GetAt(1)->LEVEL_INDEX, 6);
    // With two rows the valid positions are 0 and 1. Positions outside them, negative ones
    // included, and unknown keys give a null pointer and do not throw.
    EXPECT_EQ(asset.GetAt(2), nullptr);
    EXPECT_EQ(asset.GetAt(-1), nullptr);
    EXPECT_EQ(asset.GetByKey(5)->EXP_FOR_LVUP, 1.0f);
    EXPECT_EQ(asset.GetByKey(7), nullptr);
    // A repeated key fails while the text is being loaded, not at the first lookup. The test does
    // not look at what the failed load left behind, but clears the asset next.
    EXPECT_EQ(FailureOf([&] {
                  asset.LoadFromText("LEVEL_INDEX\tEXP_FOR_LVUP\n1\t1\n1\t2\n", TableTextFormat::TAB_DELIMITED,
                                     KeyCaseConversion::NONE);
              }),
              "[KeyedLevelAsset] 이미 정의된 ID:1 입니다.");
    asset.Clear();
    EXPECT_TRUE(asset.GetList().empty());
    // Clear has to empty the key lookup together with the list, or an old key would lead to a row
    // that no longer exists.
    EXPECT_EQ(asset.GetByKey(5), nullptr);
}
