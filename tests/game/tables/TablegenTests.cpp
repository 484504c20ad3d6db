// The table generator: what it refuses in a sheet, and the data check across sheets.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "DataCheck.h"
#include "SheetLoader.h"
#include "TablesTestSupport.h"

using namespace Ostra79;
using tables_test::Fixtures;
using tables_test::TempDir;

namespace {

// Loads one sheet from text as record type T and returns all its messages joined, or an empty
// string if it is accepted.
template <class T>
std::string SheetErrors(const std::string& sheetName, const std::string& text) {
    tablegen::LoadedTables loaded;
    tablegen::Diagnostics diagnostics;
    const bool ok = tablegen::SheetLoader::LoadSheet<T>(tablegen::SheetFile::FromText(sheetName, text), loaded, diagnostics);
    // The result and the messages must agree: a refusal without a reason, or a reason on a sheet
    // reported as loaded, fails any test that comes through here.
    EXPECT_EQ(ok, diagnostics.Empty());
    return diagnostics.Joined();
}

template <class T>
std::string FixtureErrors(const std::string& fixture) {
    // The text is loaded under the sheet name of T, which is why the messages say TableLevel.tsv
    // and not bad_int.tsv.
    return SheetErrors<T>(tablegen::SheetNameOf<T>(), tables_test::ReadText(Fixtures() / "rejects" / fixture));
}

// A copy of the complete fixture in a private folder, with some sheets replaced.
class SheetFolder {
public:
    // Without options, copy takes the files directly inside the folder and does not descend into
    // subfolders.
    SheetFolder() { std::filesystem::copy(Fixtures() / "complete", dir_.Path()); }
    void Replace(const std::string& sheet, const std::string& text) { tables_test::WriteText(dir_.Path() / sheet, text); }
    std::string Path() const { return dir_.Path().string(); }

private:
    // Owns the folder on disk, so a path taken from Path() is meant for use only while the
    // SheetFolder lives.
    TempDir dir_;
};

std::string CheckErrors(const std::string& folder) {
    tablegen::LoadedTables loaded;
    tablegen::Diagnostics diagnostics;
    // The cross-table check runs only after a full load, so its messages never mix with those of
    // sheets that could not be read.
    if (tablegen::SheetLoader::LoadDirectory(folder, loaded, diagnostics)) {
        tablegen::DataCheck::Run(loaded, diagnostics);
    }
    return diagnostics.Joined();
}

// One line of one fixture sheet edited (or, with an empty `from`, one line added), and what the
// check must then report.
struct SheetEdit {
    const char* what;
    const char* sheet;
    // Must occur in the sheet; only its first occurrence is replaced. That is why the entries
    // include neighbouring cells and tabs, which pin the edit to one row.
    const char* from;
    const char* to;
    // The complete output of the check, line ends included, not just a part of it.
    const char* expected;
};

// Applies each edit to its own copy of the complete fixture, so faults do not add up from case to
// case.
void ExpectEachEdit(const std::vector<SheetEdit>& edits) {
    for (const SheetEdit& c : edits) {
        SCOPED_TRACE(c.what);
        SheetFolder folder;
        std::string text = tables_test::ReadText(Fixtures() / "complete" / c.sheet);
        // An empty text would be found at position 0 and put the new row before the header, so it
        // is taken to mean appending at the end.
        if (std::string(c.from).empty()) {
            text += c.to;
        } else {
            const auto at = text.find(c.from);
            // If the fixture no longer contains the text, this leaves the whole function and the
            // remaining edits are not tried.
            ASSERT_NE(at, std::string::npos);
            text.replace(at, std::string(c.from).size(), c.to);
        }
        folder.Replace(c.sheet, text);
        // Exact equality also shows side effects: an edit that upsets a second rule must list that
        // message too.
        EXPECT_EQ(CheckErrors(folder.Path()), c.expected);
    }
}

}  // namespace

TEST(TablegenSheets, EachRejectionNamesSheetLineAndColumn) {
    struct Case {
        const char* fixture;
        // Filled while the array is being built, before the loop starts, so a failure inside
        // FixtureErrors carries no SCOPED_TRACE of its fixture.
        std::string errors;
        const char* expected;
    };
    const Case cases[] = {
        {"bad_int.tsv", FixtureErrors<TableLevel>("bad_int.tsv"),
         "TableLevel.tsv: line 3, column 1 (LEVEL_INDEX): '2x' is not an int\n"},
        {"bad_float.tsv", FixtureErrors<TableLevel>("bad_float.tsv"),
         "TableLevel.tsv: line 3, column 2 (EXP_FOR_LVUP): 'abc' is not a float\n"},
        {"duplicate.tsv", FixtureErrors<TableLevel>("duplicate.tsv"),
         "TableLevel.tsv: line 6, column 1 (LEVEL_INDEX): index 1 is already used on line 3 "
         "([TableLevelManager] 이미 정의된 ID:1 입니다.)\n"},
        {"header.tsv", FixtureErrors<TableLevel>("header.tsv"),
         "TableLevel.tsv: line 1, column 2 (EXP_FOR_LVUP): the header names 'EXP_FOR_LVUPP' here\n"},
        {"cell_count.tsv", FixtureErrors<TableLevel>("cell_count.tsv"), "TableLevel.tsv: line 2: the row has 3 cells, the header 2\n"},
        {"too_long.tsv", FixtureErrors<TableEnemy>("too_long.tsv"),
         "TableEnemy.tsv: line 2, column 2 (PREFAB_NAME): 'Enemy_XXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXX' is 62 "
         "bytes long, at most 61 fit\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fixture);
        EXPECT_EQ(c.errors, c.expected);
    }
}

TEST(TablegenSheets, CellSyntaxOfEachFieldType) {
    struct Case {
        const char* cell;
        bool isInt;
        bool isFloat;
    };
    // The grammar is narrower than that of the C library: no plus sign, surrounding blanks,
    // hexadecimal, inf or nan. 2147483648 is too large for an int but fine as a float, while 1e39
    // is too large for either.
    const Case cases[] = {
        {"0", true, true},     {"-12", true, true},   {"2147483647", true, true}, {"2147483648", false, true},
        {"+1", false, false},  {" 1", false, false},  {"1 ", false, false},       {"1,5", false, false},
        {"1.5", false, true},  {"-0.25", false, true}, {".5", false, true},       {"5.", false, true},
        {"1e-3", false, true}, {"1e", false, false},  {"inf", false, false},      {"nan", false, false},
        {"0x10", false, false}, {"1e39", false, false}, {"-", false, false},      {"abc", false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cell);
        EXPECT_EQ(tablegen::SheetCell::ParseInt(c.cell).has_value(), c.isInt);
        EXPECT_EQ(tablegen::SheetCell::ParseFloat(c.cell).has_value(), c.isFloat);
    }
    // An empty cell is not an error: it reads as 0 for both number types.
    EXPECT_EQ(tablegen::SheetCell::ParseInt(""), 0);
    EXPECT_EQ(tablegen::SheetCell::ParseFloat(""), 0.0f);
    EXPECT_EQ(tablegen::SheetCell::ParseFloat("0.1"), 0.1f);
    EXPECT_TRUE(tablegen::SheetCell::IsValidUtf8("स्तर 10 — ステージ"));
    // A lead byte of a two-byte character with nothing after it.
    EXPECT_FALSE(tablegen::SheetCell::IsValidUtf8("\xC3"));
    // An overlong form: two bytes that spell a slash, which UTF-8 allows only as one byte.
    EXPECT_FALSE(tablegen::SheetCell::IsValidUtf8("\xC0\xAF"));
    // The encoded surrogate U+D800, which UTF-8 does not permit.
    EXPECT_FALSE(tablegen::SheetCell::IsValidUtf8("\xED\xA0\x80"));
}

TEST(TablegenSheets, EmptyCellsKeepTheirColumnAndTextsStayAsWritten) {
    const std::string header = "ACTIVE_SKILL_INDEX\tCONN_TYPE\tSKILL_LEVEL\tCOOLTIME\tDURATION\tSKILL_NAME_IDX\tSKILL_VALUE\t"
                               "SKILL_DESC_IDX\tUI_DESC_IDX\n";
    tablegen::LoadedTables loaded;
    tablegen::Diagnostics diagnostics;
    // The text starts with a byte order mark and its row ends in CR LF. Neither may reach a cell:
    // the mark would spoil the first header name, the CR the number in the last column.
    ASSERT_TRUE(tablegen::SheetLoader::LoadSheet<TableActiveSkill>(
        tablegen::SheetFile::FromText("TableActiveSkill.tsv", "\xEF\xBB\xBF" + header + "101001\t\t1\t\t2.5\t\t 3/4 \t9\t10\r\n"),
        loaded, diagnostics))
        << diagnostics.Joined();
    const TableActiveSkill* row = loaded.Tables.Get<TableActiveSkill>().Find(101001);
    ASSERT_NE(row, nullptr);
    // Two tabs in a row enclose an empty cell. CONN_TYPE reads as 0, and the values after it stay
    // in their own columns.
    EXPECT_EQ(row->CONN_TYPE, 0);
    EXPECT_EQ(row->COOLTIME, 0.0f);
    EXPECT_EQ(row->DURATION, 2.5f);
    // Text keeps its blanks; trimming is left to whoever reads the list.
    EXPECT_EQ(row->SKILL_VALUE, " 3/4 ");
    EXPECT_EQ(row->SKILL_DESC_IDX, 9);
    EXPECT_EQ(row->UI_DESC_IDX, 10);
    // The loader remembers the line of each index, which lets later checks across sheets still
    // name a line.
    EXPECT_EQ(loaded.LineOf("TableActiveSkill.tsv", 101001), 2);
}

TEST(TablegenSheets, FixedStringsFitToTheByte) {
    auto enemy = [](const std::string& prefab, const std::string& pattern, const std::string& cool) {
        std::string row = "1\t" + prefab;
        // Fills columns 3 to 26 with zeros; with the index, the prefab and the two pattern columns
        // at the end that makes the 28 columns of the header.
        for (int i = 0; i < 24; ++i) {
            row += "\t0";
        }
        return "ENEMY_INDEX\tPREFAB_NAME\tENEMY_SIZE\tGRADE\tATTACK_TYPE\tEXP_TYPE\tREWARD_IDX\tATK\tHP\tMOVE_SPEED\tATK_RANGE\t"
               "ATK_DELAY\tMUL_ATK_BULLET\tBULLET_SPEED\tBULLET_TYPE\tBULLET_SCALE\tBULLET_HITBOX_RADIUS\tBULLET_SE_TIME\t"
               "BULLET_SE_VALUE\tMUL_ATK_RUSH\tRUSH_DIST\tRUSH_SPEED\tRUSH_DELAY\tMUL_ATK_BOMB\tBOMB_CNTDOWN\tBOMB_RANGE\t"
               "BOSS_PATTERN\tBOSS_PATTERN_COOL\n" +
               row + "\t" + pattern + "\t" + cool + "\n";
    };
    // Fifteen digits and fourteen slashes, exactly the limit of BOSS_PATTERN.
    const std::string pattern29 = "1/2/3/4/1/2/3/4/1/2/3/4/1/2/3";  // 29 bytes
    const std::string cool61(61, '1');
    // Eleven two-byte letters and 39 more bytes: 61 bytes, though only 50 characters.
    std::string prefab61;
    for (int i = 0; i < 11; ++i) {
        prefab61 += "é";
    }
    prefab61 += std::string(39, 'a');
    // Confirms that the literal was compiled as two bytes per letter; in another encoding the
    // limit would be tested at the wrong length.
    ASSERT_EQ(prefab61.size(), 61u);
    // All three strings at their exact limits are accepted together; each check below then makes
    // one of them a single byte longer.
    EXPECT_EQ(SheetErrors<TableEnemy>("TableEnemy.tsv", enemy(prefab61, pattern29, cool61)), "");
    EXPECT_NE(SheetErrors<TableEnemy>("TableEnemy.tsv", enemy(prefab61 + "a", pattern29, cool61))
                  .find("line 2, column 2 (PREFAB_NAME)"),
              std::string::npos);
    EXPECT_NE(SheetErrors<TableEnemy>("TableEnemy.tsv", enemy("Boss_1", pattern29 + "/", cool61))
                  .find("line 2, column 27 (BOSS_PATTERN): '1/2/3/4/1/2/3/4/1/2/3/4/1/2/3/' is 30 bytes long, at most 29 fit"),
              std::string::npos);
    EXPECT_NE(SheetErrors<TableEnemy>("TableEnemy.tsv", enemy("Boss_1", "1", cool61 + "1")).find("line 2, column 28 (BOSS_PATTERN_COOL)"),
              std::string::npos);
}

TEST(TablegenSheets, HeaderMustListTheRecordFieldsExactly) {
    // A sheet without rows may be fine, but one without a header line is refused.
    EXPECT_EQ(SheetErrors<TableLevel>("TableLevel.tsv", ""), "TableLevel.tsv: the sheet is empty: no header line\n");
    // Only the header is reported, although the row below it is short as well.
    EXPECT_EQ(SheetErrors<TableLevel>("TableLevel.tsv", "LEVEL_INDEX\n1\n"),
              "TableLevel.tsv: line 1, column 2 (EXP_FOR_LVUP): the header lacks this field\n");
    EXPECT_EQ(SheetErrors<TableLevel>("TableLevel.tsv", "LEVEL_INDEX\tEXP_FOR_LVUP\tNOTE\n"),
              "TableLevel.tsv: line 1, column 3 (NOTE): the header has a column that TableLevel does not have\n");
    // The right names in the wrong order are refused, with a message for each position, because
    // cells are matched to fields by place.
    EXPECT_EQ(SheetErrors<TableLevel>("TableLevel.tsv", "EXP_FOR_LVUP\tLEVEL_INDEX\n"),
              "TableLevel.tsv: line 1, column 1 (LEVEL_INDEX): the header names 'EXP_FOR_LVUP' here\n"
              "TableLevel.tsv: line 1, column 2 (EXP_FOR_LVUP): the header names 'LEVEL_INDEX' here\n");
}

TEST(TablegenSheets, AFolderWithoutEverySheetOrWithoutConfigurationRowOneIsRefused) {
    SheetFolder folder;
    std::filesystem::remove(std::filesystem::path(folder.Path()) / "TableMigration.tsv");
    // MissingSheets answers with bare file names, and loading the same folder must report the same
    // sheet.
    EXPECT_EQ(tablegen::SheetLoader::MissingSheets(folder.Path()), std::vector<std::string>{"TableMigration.tsv"});
    EXPECT_NE(CheckErrors(folder.Path()).find("TableMigration.tsv: the sheet is missing"), std::string::npos);

    SheetFolder noRowOne;
    std::string config = tables_test::ReadText(Fixtures() / "complete/TableConfig.tsv");
    // Searching for the newline as well finds the row whose first cell is 1; adding 1 steps over
    // the newline to the digit itself.
    const auto rowOne = config.find("\n1\t") + 1;
    // Swaps that one character, so the row stays valid in itself and only the rule about row 1 can
    // refuse it.
    noRowOne.Replace("TableConfig.tsv", config.substr(0, rowOne) + "2" + config.substr(rowOne + 1));
    EXPECT_EQ(CheckErrors(noRowOne.Path()), "TableConfig.tsv: the configuration needs its row 1\n");
}

// The ground for the edit tests: they compare the whole output, so a fault in the unedited fixture
// would turn up in each of them.
TEST(TablegenCheck, TheCompleteFixturePasses) { EXPECT_EQ(CheckErrors((Fixtures() / "complete").string()), ""); }

// The sheet is well-formed and loads; only the comparison with TableSpawnPeriod shows that 9 leads
// nowhere. The message gives the sheet position and the row's index.
TEST(TablegenCheck, ADanglingReferenceFailsNamingWhereItStands) {
    SheetFolder folder;
    folder.Replace("TableStage.tsv", tables_test::ReadText(Fixtures() / "dangling/TableStage.tsv"));
    EXPECT_EQ(CheckErrors(folder.Path()),
              "TableStage.tsv: line 2, column 17 (SPAWN_PERIOD_LIST): row 1: 9 is not a row of TableSpawnPeriod\n");
}

// Each case breaks a link between sheets, or a rule between columns, while the cells themselves
// still read correctly. The errors therefore have to come from DataCheck and not from the loader.
TEST(TablegenCheck, FaultsAcrossTables) {
    // Some edits trigger more than one rule: a count of 0 is no valid entry and also leaves the
    // list one short of its enemies. A weapon index is built from its parts, so 102001 is 100000 +
    // 2 x 1000 + 1, and 101003 on a row of type 1 fits only level 3. A text must exist in all
    // eight languages; one added to English alone is reported with the seven that lack it.
    ExpectEachEdit({
        {"text in one language only", "TableTxt_EN.tsv", "", "4\tExtra\n",
         "TableTxt_EN.tsv: line 5, column 1 (TXT_INDEX): row 4: text 4 is missing from TableTxt_KR, TableTxt_JP, TableTxt_AR, "
         "TableTxt_TH, TableTxt_VI, TableTxt_TR, TableTxt_HI\n"},
        {"name that is no text", "TablePlayer.tsv", "\t0\t0\t0\t1\t2\t0", "\t0\t0\t0\t9\t2\t0",
         "TablePlayer.tsv: line 2, column 13 (NICKNAME_IDX): row 1: text 9 is missing from TableTxt_EN, TableTxt_KR, "
         "TableTxt_JP, TableTxt_AR, TableTxt_TH, TableTxt_VI, TableTxt_TR, TableTxt_HI\n"},
        {"enemy count list of another length", "TableSpawnPeriod.tsv", "\t1\t5\t3\t50\t", "\t1\t5/5\t3\t50\t",
         "TableSpawnPeriod.tsv: line 2, column 9 (SPAWN_ENEMY_CNT): row 1: has 2 entries above 0 for the 1 of SPAWN_ENEMY_LIST\n"},
        {"zero count", "TableSpawnPeriod.tsv", "\t1\t5\t3\t50\t", "\t1\t0\t3\t50\t",
         "TableSpawnPeriod.tsv: line 2, column 9 (SPAWN_ENEMY_CNT): row 1: entry '0' of '0' is not an int above 0\n"
         "TableSpawnPeriod.tsv: line 2, column 9 (SPAWN_ENEMY_CNT): row 1: has 0 entries above 0 for the 1 of SPAWN_ENEMY_LIST\n"},
        {"unknown boss", "TableSpawnPeriod.tsv", "\t1\t2\t1\t3\t", "\t1\t8\t1\t3\t",
         "TableSpawnPeriod.tsv: line 3, column 7 (BOSS_ENEMY_IDX): row 2: 8 is not a row of TableEnemy\n"},
        {"unparsable float list", "TableEnemy.tsv", "\t1/2/3\t2/2/3", "\t1/2/3\t2/x/3",
         "TableEnemy.tsv: line 3, column 28 (BOSS_PATTERN_COOL): row 2: entry 'x' of '2/x/3' is not a number\n"},
        {"equipment box of item rewards", "TableProduct.tsv", "\t1\t2\t3\t2\t", "\t1\t2\t3\t1\t",
         "TableProduct.tsv: line 2, column 16 (RewardIndex): row 1: reward set 1 of an equipment box is not of category "
         "Equipment\n"},
        {"five grade chances", "TableMissionPointReward.tsv", "40/30/15/10/4/1", "40/30/15/10/5",
         "TableMissionPointReward.tsv: line 2, column 7 (EQ_GRADE_CHANCE): row 1: an equipment box needs six grade chances, "
         "'40/30/15/10/5' has 5\n"},
        {"reward of equipment that does not exist", "TableReward.tsv", "\t1001001\t0\t1\t1001001\t100",
         "\t1001001\t0\t1\t1002001\t100",
         "TableReward.tsv: line 3, column 9 (PICK_ITEM_IDX): row 2: 1002001 is not a row of TableEquipment\n"},
        {"weapon index off its structure", "TableWeapon.tsv", "101002\t1\t1", "101003\t1\t1",
         "TableWeapon.tsv: line 3, column 1 (WEAPON_INDEX): row 101003: is not 100000 + WEAPON_TYPE x 1000 + LEVEL\n"},
        {"pet without its revival skill", "TablePet.tsv", "\t104001", "\t104002",
         "TablePet.tsv: line 2, column 9 (REVIVE_SKILL_IDX): row 1: 104002 is not a row of TablePetSkill\n"},
        {"level chain that stops before its last level", "TableActiveSkill.tsv", "101001\t2\t1", "101001\t1\t1",
         "TableActiveSkill.tsv: line 2, column 2 (CONN_TYPE): row 101001: is not Last (2), but the next level's row 101002 does "
         "not exist\n"},
        {"magnet skill in the ultimate slot", "TablePet.tsv", "\t102001\t103001\t", "\t103001\t103001\t",
         "TablePet.tsv: line 2, column 7 (MAG_SKILL_IDX): row 1: pet skill 103001 is not of slot 2\n"},
        {"two save keys alike", "TableSaveKey.tsv", "2\tGOLD", "2\tUSER_ID",
         "TableSaveKey.tsv: line 3, column 2 (KEY): row 2: 'USER_ID' is the key of another row too\n"},
    });
}

// Values the game divides by, counts down from or indexes without a guard, chances it draws
// from, and goals its missions count toward.
TEST(TablegenCheck, WhatTheGameReadsWithoutAGuard) {
    // Where totals are involved the fixture sits right at the limit, so one small edit tips it.
    // Gold of 10 x 0.05 is 0.5, which rounds to the even 0. Daily missions worth 79 points miss
    // the tiers at 80 and 100, giving two messages. One weapon type going from grade 1 to 3 allows
    // 2 grade-ups, so a goal of 3 is out of reach. An empty skill value reads as 0 and gets the
    // same message as a written 0.
    ExpectEachEdit({
        {"free chips", "TableConfig.tsv", "\t0.3\t5\t1.2", "\t0.3\t0\t1.2",
         "TableConfig.tsv: line 2, column 14 (LEAK_CHIP_PRICE): row 1: is 0; missing chips are bought at a price above 0\n"},
        {"damage over time without interval", "TableConfig.tsv", "1\t3\t0.2\t0.5\t0.5\t", "1\t3\t0.2\t0.5\t0\t",
         "TableConfig.tsv: line 2, column 5 (DOT_DAMAGE_INTERVAL): row 1: is 0; damage over time ticks at an interval above 0\n"},
        {"negative grade chance", "TableProduct.tsv", "40/30/15/10/4/1", "40/30/15/10/-4/1",
         "TableProduct.tsv: line 2, column 17 (GradeChance): row 1: the chance -4 of grade 5 is negative\n"},
        {"a seventh grade chance", "TableProduct.tsv", "40/30/15/10/4/1", "40/30/15/10/4/1/1",
         "TableProduct.tsv: line 2, column 17 (GradeChance): row 1: an equipment box needs six grade chances, "
         "'40/30/15/10/4/1/1' has 7\n"},
        {"no grade ever drawn", "TableMissionPointReward.tsv", "40/30/15/10/4/1", "0/0/0/0/0/0",
         "TableMissionPointReward.tsv: line 2, column 7 (EQ_GRADE_CHANCE): row 1: the grade chances '0/0/0/0/0/0' sum to 0, so "
         "the box hands out no piece\n"},
        {"pick chances that are no percentages", "TableReward.tsv", "1/2\t50/50", "1/2\t50/40",
         "TableReward.tsv: line 2, column 10 (PICK_ITEM_CHANCE): row 1: the chances '50/40' sum to 90; the chances of a pick "
         "list are percentages that sum to 100\n"},
        {"a zero pick chance", "TableReward.tsv", "1/2\t50/50", "1/2\t100/0",
         "TableReward.tsv: line 2, column 10 (PICK_ITEM_CHANCE): row 1: entry '0' of '100/0' is not an int above 0\n"
         "TableReward.tsv: line 2, column 10 (PICK_ITEM_CHANCE): row 1: has 1 entries above 0 for the 2 of PICK_ITEM_IDX\n"},
        {"an attendance week of six days", "TableAttendance.tsv", "7\t1\t7\t4\t100\t0\t\n", "",
         "TableAttendance.tsv: week 1 has 6 rows; each of the weeks 1 to 4 has seven\n"},
        {"a pet ultimate without cool-down", "TablePetSkill.tsv", "103001\t30", "103001\t0",
         "TablePetSkill.tsv: line 4, column 2 (COOLTIME): row 103001: is 0; a pet ultimate charges over a cool-down above 0\n"},
        {"a pet revival to no HP", "TablePetSkill.tsv", "\t1\t2\t0.5\n", "\t1\t2\t0\n",
         "TablePetSkill.tsv: line 5, column 12 (SKILL_VALUE): row 104001: is 0; a revival's first value is the share of "
         "maximum HP the player comes back with, and a revival to no HP is a death\n"},
        {"a pet revival without values", "TablePetSkill.tsv", "\t1\t2\t0.5\n", "\t1\t2\t\n",
         "TablePetSkill.tsv: line 5, column 12 (SKILL_VALUE): row 104001: is 0; a revival's first value is the share of "
         "maximum HP the player comes back with, and a revival to no HP is a death\n"},
        {"a weapon skill short of values", "TableWeaponSkill.tsv", "0.1/0.2", "0.1",
         "TableWeaponSkill.tsv: line 2, column 11 (SKILL_VALUE): row 101101: '0.1' has 1 entries; this skill reads 2\n"},
        {"a weapon without its first skill", "TableWeapon.tsv", "",
         "102001\t1\t2\t1\t0\t1\t0\t100\t1\t1\t10\t8\t10\t0.5\t12\t1.5\t20\t1\t0.3\t1\n",
         "TableWeapon.tsv: line 4, column 3 (WEAPON_TYPE): row 102001: weapon type 2 has no tier-1 level-1 weapon skill (row "
         "102101 of TableWeaponSkill)\n"},
        {"a first map of three blocks", "TableStage.tsv", "1/2/3/4\t3", "1/2/3\t3",
         "TableStage.tsv: line 2, column 4 (INITIAL_MAP_BLOCK): row 1: has 3 entries; the first map is laid from exactly four "
         "blocks\n"},
        {"gold scaled to half a coin", "TableStage.tsv", "\t1.25\t", "\t0.05\t",
         "TableStage.tsv: line 2, column 16 (GOLD_VAR): row 1: 0.05 x the smallest gold count 10 (item 1) is 0.5, which rounds "
         "to no gold\n"},
        {"an enemy reward that can roll empty", "TableReward.tsv", "\t1\t1\t1\t2\t1/2", "\t1\t\t0\t2\t1/2",
         "TableEnemy.tsv: line 3, column 7 (REWARD_IDX): row 2: reward set 1 can roll empty: it has no fixed item and no pick "
         "that always draws one\n"},
        {"an enemy reward of equipment", "TableEnemy.tsv", "\t3\t5\t3\t1\t", "\t3\t5\t3\t2\t",
         "TableEnemy.tsv: line 3, column 7 (REWARD_IDX): row 2: reward set 2 is not of category Item (1), so the enemy's box "
         "holds nothing\n"},
        {"a rush that never arrives", "TableEnemy.tsv", "\t6\t12\t1\t", "\t6\t0\t1\t",
         "TableEnemy.tsv: line 3, column 22 (RUSH_SPEED): row 2: is 0; a rush covers its distance at a speed above 0\n"},
        {"a bomb that never goes off", "TableEnemy.tsv", "\t3\t2\t4\t1/2/3\t", "\t3\t0\t4\t1/2/4\t",
         "TableEnemy.tsv: line 3, column 25 (BOMB_CNTDOWN): row 2: is 0; a bomb goes off after a countdown above 0\n"},
        {"a mission without a goal", "TableMission.tsv", "", "3\t2\t1\t0\t0\t3\t10\t3\n",
         "TableMission.tsv: line 4, column 4 (MISSION_CNT): row 3: the goal 0 is never reached: progress counts toward a goal of "
         "1 or more\n"},
        {"more grade-ups than the weapons have", "TableMission.tsv", "", "3\t2\t9\t3\t0\t3\t10\t3\n",
         "TableMission.tsv: line 4, column 4 (MISSION_CNT): row 3: the goal 3 is above the 2 grade-ups the weapon table has (2 "
         "for each weapon type, from grade 1 to 3)\n"},
        {"a mission nothing completes", "TableMission.tsv", "", "3\t1\t10\t1\t0\t3\t10\t3\n",
         "TableMission.tsv: line 4, column 3 (MISSION_TYPE): row 3: a DailyMissionClear mission never completes: nothing "
         "advances it, it only shows the day's claimed daily missions (at most 1 here, against a goal of 1)\n"},
        {"a mission paying an equipment box", "TableMission.tsv", "2\t2\t1\t1\t100\t3", "2\t2\t1\t1\t100\t2",
         "TableMission.tsv: line 3, column 6 (REWARD_TYPE): row 2: 2 is not Gem (3), Gold (4) or WChip (6), the goods a mission "
         "pays\n"},
        {"points that miss the last tier", "TableMission.tsv", "1\t1\t1\t1\t100", "1\t1\t1\t1\t79",
         "TableMissionPointReward.tsv: line 5, column 3 (NEED_POINT): row 4: the daily tier Per80 needs 80 points; the daily "
         "missions that can complete give 79\n"
         "TableMissionPointReward.tsv: line 6, column 3 (NEED_POINT): row 5: the daily tier Per100 needs 100 points; the daily "
         "missions that can complete give 79\n"},
        {"a tier given twice", "TableMissionPointReward.tsv", "", "11\t2\t5\t4\t100\t0\t\n",
         "TableMissionPointReward.tsv: line 12, column 3 (NEED_POINT): row 11: the weekly tier Per100 has a reward row already "
         "(row 10)\n"},
        {"a tier without its row", "TableMissionPointReward.tsv", "3\t1\t3\t4\t100\t0\t\n", "",
         "TableMissionPointReward.tsv: the daily tier Per60 (NEED_POINT 3) has no reward row\n"},
    });
}

// A sheet is read whole only when it is a plain file of a sensible size: a FIFO is not waited on, a
// device is not read without end, a folder is named as such.
TEST(TablegenSheets, ASheetThatIsNoPlainFileIsRefusedByName) {
    TempDir dir;
    // With no writer at the other end, a plain open for reading would wait and the test would
    // never finish.
    ASSERT_EQ(mkfifo((dir / "fifo.tsv").c_str(), 0644), 0);
    // Reached through a link, the device never reports an end of file, so reading until the end
    // would not stop.
    std::filesystem::create_symlink("/dev/zero", dir.Path() / "zero.tsv");
    std::filesystem::create_directory(dir.Path() / "folder.tsv");
    for (const char* name : {"fifo.tsv", "zero.tsv", "folder.tsv"}) {
        // New objects for each name, so a message from one entry cannot satisfy the search for the
        // next.
        tablegen::SheetFile sheet;
        tablegen::Diagnostics diagnostics;
        EXPECT_FALSE(tablegen::SheetFile::Read(dir / name, "TableLevel.tsv", sheet, diagnostics)) << name;
        EXPECT_NE(diagnostics.Joined().find("not a file"), std::string::npos) << diagnostics.Joined();
    }
    SheetFolder folder;
    std::filesystem::remove(std::filesystem::path(folder.Path()) / "TableLevel.tsv");
    // The same refusal has to hold when a whole folder is loaded, where the sheet is opened under
    // its usual name.
    std::filesystem::create_symlink("/dev/zero", std::filesystem::path(folder.Path()) / "TableLevel.tsv");
    EXPECT_NE(CheckErrors(folder.Path()).find("TableLevel.tsv: cannot read"), std::string::npos);
}

TEST(TablegenSheets, CellsAreQuotedEscapedAndShort) {
    // The cell holds a raw escape character. The message must spell it out as \x1B, so that
    // printing the error does not send a control sequence to the terminal.
    EXPECT_EQ(SheetErrors<TableLevel>("TableLevel.tsv", "LEVEL_INDEX\tEXP_FOR_LVUP\n1\t\x1b[2J\n"),
              "TableLevel.tsv: line 2, column 2 (EXP_FOR_LVUP): '\\x1B[2J' is not a float\n");
    // The cell is 100001 bytes long, yet the whole message has to stay under 200, so long cells
    // must be cut when quoted.
    const std::string errors = SheetErrors<TableLevel>("TableLevel.tsv", "LEVEL_INDEX\tEXP_FOR_LVUP\n" + std::string(100000, '7') + "x\t1\n");
    EXPECT_LT(errors.size(), 200u) << errors;
}

// The generator writes its table file as a plain file only: never over a device node or a FIFO and
// never through a link, each refusal a message and a failure status.
TEST(TablegenOutput, NoDeviceLinkOrFolderIsReplaced) {
    TempDir dir;
    // If the generator followed this link, its output would go to the device behind it instead of
    // a file in the folder.
    std::filesystem::create_symlink("/dev/full", dir.Path() / "full.json");
    std::filesystem::create_directory(dir.Path() / "folder.json");
    ASSERT_EQ(mkfifo((dir / "fifo.json").c_str(), 0644), 0);
    std::vector<std::string> outputs = {"full.json", "folder.json", "fifo.json"};
    // Creating a device node needs privileges that ordinary users lack, so this case joins the
    // list only where mknod succeeds.
    if (mknod((dir / "device.json").c_str(), S_IFCHR | 0600, makedev(1, 7)) == 0) outputs.push_back("device.json");
    const std::string sheets = (Fixtures() / "complete").string();
    for (const std::string& name : outputs) {
        const std::string log = dir / (name + ".log");
        // The quotes keep a path with blanks in one piece for the shell. Standard error goes to a
        // log of its own for each output, which is read back below.
        const std::string command = std::string(OSTRA_TABLEGEN) + " '" + sheets + "' '" + (dir / name) + "' 2>'" + log + "'";
        const int status = std::system(command.c_str());
        // system returns a wait status, not the exit code. WIFEXITED comes first because the exit
        // code means something only if the program ended by itself; a crash must not pass for a
        // refusal.
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 1) << name << ": " << status;
        EXPECT_NE(tables_test::ReadText(log).find("left as it is"), std::string::npos) << tables_test::ReadText(log);
        struct stat st {};
        // lstat looks at the entry itself where stat would follow the link, so the link is judged
        // as a link.
        ASSERT_EQ(lstat((dir / name).c_str(), &st), 0);
        // A generator that wrote a temporary file and renamed it over the target would leave a
        // regular file here, even for the link or the FIFO.
        EXPECT_FALSE(S_ISREG(st.st_mode)) << name << " was replaced";
    }
    // The counterpart: the same sheets and command succeed with an ordinary name, so the refusals
    // above were due to the output entry alone.
    EXPECT_EQ(std::system((std::string(OSTRA_TABLEGEN) + " '" + sheets + "' '" + (dir / "plain.json") + "'").c_str()), 0);
    EXPECT_TRUE(std::filesystem::is_regular_file(dir.Path() / "plain.json"));
}

// The build's own generation runs the data check: sheets that load but fail it make no table file,
// and a file of an earlier, sound set is taken away rather than left to pass as up to date.
TEST(TablegenOutput, SheetsThatFailTheDataCheckMakeNoTableFile) {
    TempDir dir;
    SheetFolder folder;
    const std::string output = dir / "TableData.json";
    const std::string log = dir / "tablegen.log";
    // Reads folder at the time of each call, so a sheet replaced between two calls is seen by the
    // second. Each run overwrites the log of the one before.
    const auto generate = [&] {
        return std::system((std::string(OSTRA_TABLEGEN) + " '" + folder.Path() + "' '" + output + "' 2>'" + log + "'").c_str());
    };
    // The sound run has to leave a file first; without it, the later check that no file exists
    // would prove nothing.
    ASSERT_EQ(generate(), 0);
    ASSERT_TRUE(std::filesystem::is_regular_file(output));

    // This sheet loads cleanly and fails only in the check across tables, so the run gets past
    // loading before it is refused.
    folder.Replace("TableStage.tsv", tables_test::ReadText(Fixtures() / "dangling/TableStage.tsv"));
    const int status = generate();
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 1) << status;
    // The file of the first run has to be gone as well, since a build that looks only at its
    // presence and age could take it as current.
    EXPECT_FALSE(std::filesystem::exists(output));
    EXPECT_NE(tables_test::ReadText(log).find("9 is not a row of TableSpawnPeriod"), std::string::npos)
        << tables_test::ReadText(log);
    // Run again with nothing left to remove: the failure must come from the sheets each time, not
    // from having found an old file.
    EXPECT_NE(generate(), 0);
    EXPECT_FALSE(std::filesystem::exists(output));
}
