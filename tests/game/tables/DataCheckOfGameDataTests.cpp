// The data check on the game's own sheets and sources: what the scan of the sources takes for a
// text index, a new lookup of a missing text caught without any list to update, and the faults of
// the earlier data (a weekly mission nothing completes, so the weekly 100-point tier is out of
// reach, and the language texts that were missing) reported where the current data passes.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <sstream>

#include "CodeTextScan.h"
#include "DataCheck.h"
#include "SheetLoader.h"
#include "TablesTestSupport.h"

namespace {

namespace fs = std::filesystem;
using tables_test::TempDir;

// OSTRA_SOURCE_DIR has to be defined by the build. These tests read the real source tree, so an
// edit to a sheet or a source file can change their outcome.
fs::path GameSheets() { return fs::path(OSTRA_SOURCE_DIR) / "data/sheets"; }
fs::path GameSources() { return fs::path(OSTRA_SOURCE_DIR) / "src"; }

// What `tablegen --check <sheets> --code <sources>` reports.
std::string CheckWithCode(const fs::path& sheets, const fs::path& sources) {
    // Each stage runs only if the loading or scanning before it succeeded, yet the messages
    // gathered so far are returned in any case. Sheet findings come before those about the code,
    // and the tests that compare the whole report rely on that order.
    tablegen::LoadedTables loaded;
    tablegen::Diagnostics diagnostics;
    if (tablegen::SheetLoader::LoadDirectory(sheets.string(), loaded, diagnostics)) {
        tablegen::DataCheck::Run(loaded, diagnostics);
        std::vector<tablegen::CodeTextUse> uses;
        if (tablegen::CodeTextScan::ScanFolder(sources.string(), uses, diagnostics)) {
            tablegen::DataCheck::CheckCodeTexts(loaded, uses, diagnostics);
        }
    }
    return diagnostics.Joined();
}

// Drops the rows of the given text indices from every text sheet of the folder.
void DropTexts(const fs::path& sheets, const std::set<int>& indices) {
    for (const char* language : {"EN", "KR", "JP", "AR", "TH", "VI", "TR", "HI"}) {
        const fs::path sheet = sheets / (std::string("TableTxt_") + language + ".tsv");
        // The sheet is read whole before it is written back under the same name, so the rewrite
        // cannot cut off rows that are still to be read.
        std::istringstream in(tables_test::ReadText(sheet));
        std::string kept;
        for (std::string line; std::getline(in, line);) {
            const auto tab = line.find('\t');
            // The tab test comes first, so an empty line never reaches line[0]. The check for 'T'
            // keeps the header away from std::stoi, which throws on text that is not a number. A
            // line without a tab is kept.
            const bool drop = tab != std::string::npos && line[0] != 'T' && indices.count(std::stoi(line.substr(0, tab))) != 0;
            if (!drop) kept += line + "\n";
        }
        tables_test::WriteText(sheet, kept);
    }
}

TEST(CodeTextScan, FindsLiteralLookupsAndNamedTextConstantsOnly) {
    // The trailing numbers count the lines inside this string, and the expected results use them.
    // Inserting a line moves all the results after it.
    const char* source =
        "constexpr int kTxtOk = 1010;\n"                                // 1
        "static constexpr int kTxtCancel{1011};\n"                      // 2
        "constexpr int kNoButton = -1;\n"                               // 3
        "std::string GetText(int txtIdx) const;\n"                      // 4: a declaration
        "void F() {\n"                                                  // 5
        "    Show(data->GetText(1073));\n"                              // 6
        "    data->GetText( 1'138 , {3});\n"                            // 7
        "    data->GetText(index);\n"                                   // 8: not a literal
        "    // data->GetText(5);\n"                                    // 9: a comment
        "    Log(\"GetText(6)\"); Log(R\"(GetText(7))\");\n"            // 10: texts
        "    /* GetText(8)\n"                                           // 11
        "       GetText(9) */ ui->ShowToastById(1138, 3.0f);\n"         // 12
        "    ui->ShowGlobalAlert(GetText(1127), 1010, kNoButton, {});\n"  // 13
        "    MyGetText(12); GetTextSafe(13); GetText(0);\n"             // 14: other names, no text
        "}\n";
    std::vector<std::string> found;
    for (const tablegen::CodeTextUse& use : tablegen::CodeTextScan::ScanText("src/x.cpp", source)) {
        EXPECT_EQ(use.File, "src/x.cpp");
        // Each use becomes one string of line, index and form, so a single comparison covers
        // content, number and order of the results.
        found.push_back(std::to_string(use.Line) + " " + std::to_string(use.Index) + " " + use.How);
    }
    EXPECT_EQ(found, (std::vector<std::string>{"1 1010 kTxtOk = 1010", "2 1011 kTxtCancel = 1011", "6 1073 GetText(1073)",
                                               "7 1138 GetText(1'138)", "12 1138 ShowToastById(1138)",
                                               "13 1127 GetText(1127)", "13 1010 ShowGlobalAlert(1010)"}));
}

TEST(DataCheckOfGameData, TheGameSheetsAndSourcesPass) {
    // An empty report means that loading, the data check and the source scan all had nothing to
    // say. The tests below build on this, since whatever they report then comes from their own
    // changes.
    EXPECT_EQ(CheckWithCode(GameSheets(), GameSources()), "");
}

TEST(DataCheckOfGameData, ANewLookupOfAMissingTextIsCaughtWhereItStands) {
    TempDir sources;
    fs::create_directories(sources.Path() / "src/ui");
    tables_test::WriteText(sources.Path() / "src/ui/NewPopup.cpp",
                           "#include \"x.h\"\n\nvoid NewPopup::Refresh() { TxtTitle->SetText(data->GetText(99999)); }\n");
    EXPECT_EQ(CheckWithCode(GameSheets(), sources.Path() / "src"),
              "src/ui/NewPopup.cpp: line 3: GetText(99999): text 99999 is missing from TableTxt_EN, TableTxt_KR, TableTxt_JP, "
              "TableTxt_AR, TableTxt_TH, TableTxt_VI, TableTxt_TR, TableTxt_HI\n");
}

TEST(DataCheckOfGameData, TheEarlierMissionAndTextsAreReported) {
    TempDir copy;
    const fs::path sheets = copy.Path() / "sheets";
    // Works on a copy, so the game's own sheets stay as they are. Without further options fs::copy
    // takes the files directly in the folder and does not go down into subfolders.
    fs::copy(GameSheets(), sheets);
    // The copied folder already holds a mission sheet, and copy_file fails on an existing target
    // unless told to overwrite it.
    fs::copy_file(tables_test::Fixtures() / "old/TableMission.tsv", sheets / "TableMission.tsv", fs::copy_options::overwrite_existing);
    // Three texts for each of the eight languages: the confirmation at the base index, yes at base
    // + 1 and no at base + 2. English, for example, has 100, 101 and 102.
    DropTexts(sheets, {100, 101, 102, 120, 121, 122, 140, 141, 142, 160, 161, 162, 180, 181, 182, 200, 201, 202, 300, 301, 302,
                       400, 401, 402});
    // The two findings belong together: a goal of 20 cannot be met with at most 8 daily missions,
    // and without that mission the weekly points stop at 85, 15 short of the tier's 100.
    std::string expected =
        "TableMission.tsv: line 16, column 3 (MISSION_TYPE): row 207: a DailyMissionClear mission never completes: nothing "
        "advances it, it only shows the day's claimed daily missions (at most 8 here, against a goal of 20)\n"
        "TableMissionPointReward.tsv: line 11, column 3 (NEED_POINT): row 10: the weekly tier Per100 needs 100 points; the "
        "weekly missions that can complete give 85\n";
    const std::string all = "TableTxt_EN, TableTxt_KR, TableTxt_JP, TableTxt_AR, TableTxt_TH, TableTxt_VI, TableTxt_TR, TableTxt_HI\n";
    // The order of this list is the order of the report, not that of the indices, and it matters
    // because the whole text is compared. Only the first entry names std::pair; the others take
    // the type deduced from it.
    for (const auto& [language, base] : {std::pair{"English", 100}, {"Korean", 200}, {"Japanese", 300}, {"Arabic", 400},
                                         {"Thai", 120}, {"Vietnamese", 140}, {"Turkish", 160}, {"Hindi", 180}}) {
        const std::string head = std::string("language texts of ") + language + ": the ";
        expected += head + "change confirmation, text " + std::to_string(base) + ", is missing from " + all;
        expected += head + "yes button, text " + std::to_string(base + 1) + ", is missing from " + all;
        expected += head + "no button, text " + std::to_string(base + 2) + ", is missing from " + all;
    }
    EXPECT_EQ(CheckWithCode(sheets, GameSources()), expected);
}

// The Japanese and Korean skill texts once kept the translator's "$v1" where the metres go.
TEST(DataCheckOfGameData, AnUnfilledPlaceholderInATextIsReported) {
    TempDir copy;
    const fs::path sheets = copy.Path() / "sheets";
    fs::copy(GameSheets(), sheets);
    const fs::path japanese = sheets / "TableTxt_JP.tsv";
    std::string text = tables_test::ReadText(japanese);
    // The escapes must come out in the same encoding as the sheet's bytes for the search to match,
    // so this depends on the compiler's character set for string literals.
    const std::string filled = "\u5f3e\u304c\u534a\u5f841.2m";
    const std::size_t at = text.find(filled);
    // If the wording in the sheet changes, the test stops here with a clear failure. Passing npos
    // on to replace would throw std::out_of_range instead.
    ASSERT_NE(at, std::string::npos);
    // Replaces just the first match, so a single row is changed. The letter m follows the
    // placeholder directly, and the report still has to name '$v1' without it.
    text.replace(at, filled.size(), "\u5f3e\u304c\u534a\u5f84$v1m");
    tables_test::WriteText(japanese, text);
    const std::string report = CheckWithCode(sheets, GameSources());
    // Looks for parts of the report and leaves the line number open, so rows added above do not
    // break the test. The row index is fixed, and the whole report is printed on failure.
    EXPECT_NE(report.find("TableTxt_JP.tsv: line "), std::string::npos) << report;
    EXPECT_NE(report.find("(TXT_STR): row 24131: holds the unfilled placeholder '$v1'\n"), std::string::npos) << report;
}

}  // namespace
