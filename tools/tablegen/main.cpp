// tablegen: the data sheets to the game's table file, and checks of the sheets.
//   tablegen <sheets folder> <table file>    write the table file (all 31 sheets needed, passing the
//                                            data check)
//   tablegen --check <sheets folder> [--code <sources folder>]
//                                            sheet errors, references between tables and, with
//                                            --code, the text indices the sources name
//   tablegen --stats <sheets folder>         row counts and a summary
//   tablegen --verify <table file>           load a table file as the game does
// Exit status 0 on success, 1 on any error (each printed with its sheet, line and column), 2 on
// wrong usage.
#include <filesystem>
#include <iostream>
#include <system_error>
#include <string>
#include <string_view>
#include <vector>

#include "CodeTextScan.h"
#include "DataCheck.h"
#include "SheetLoader.h"
#include "TableStats.h"
#include "tables/TableFile.h"

namespace {

constexpr std::string_view kUsage =
    "usage: tablegen <sheets folder> <table file>\n"
    "       tablegen --check <sheets folder> [--code <sources folder>]\n"
    "       tablegen --stats <sheets folder>\n"
    "       tablegen --verify <table file>\n"
    "Sheets follow tools/tablegen/FORMAT.md.\n";

int Report(const tablegen::Diagnostics& diagnostics) {
    std::cerr << diagnostics.Joined();
    if (!diagnostics.Empty()) {
        std::cerr << diagnostics.Count() << " error(s)\n";
    }
    return diagnostics.Empty() ? 0 : 1;
}

// Only a plain file is removed: whatever else stands there is left for the writer to refuse.
void RemoveEarlierOutput(const std::string& output) {
    std::error_code ignored;
    if (std::filesystem::is_regular_file(std::filesystem::symlink_status(output, ignored))) {
        std::filesystem::remove(output, ignored);
    }
}

// A table file is made only from sheets that pass the data check; a refused set also removes the
// file of an earlier run, so no build goes on with tables the sheets no longer give.
int Generate(const std::string& folder, const std::string& output) {
    tablegen::Diagnostics diagnostics;
    tablegen::LoadedTables loaded;
    if (!tablegen::SheetLoader::LoadDirectory(folder, loaded, diagnostics) ||
        !tablegen::DataCheck::Run(loaded, diagnostics)) {
        RemoveEarlierOutput(output);
        return Report(diagnostics);
    }
    std::string error;
    if (!Ostra79::TableFile::Save(output, loaded.Tables, error)) {
        diagnostics.AddPlain(error);
        return Report(diagnostics);
    }
    // Read back as the game will, so a file the game would refuse never leaves the build (it is
    // removed, or the next build would take it as up to date).
    Ostra79::TableSet check;
    if (!Ostra79::TableFile::Load(output, check, error)) {
        diagnostics.AddPlain(error);
        std::error_code ignored;
        std::filesystem::remove(output, ignored);
    }
    return Report(diagnostics);
}

// sources: empty for no scan of the code.
int Check(const std::string& folder, const std::string& sources) {
    tablegen::Diagnostics diagnostics;
    tablegen::LoadedTables loaded;
    if (tablegen::SheetLoader::LoadDirectory(folder, loaded, diagnostics)) {
        tablegen::DataCheck::Run(loaded, diagnostics);
        std::vector<tablegen::CodeTextUse> uses;
        if (!sources.empty() && tablegen::CodeTextScan::ScanFolder(sources, uses, diagnostics)) {
            tablegen::DataCheck::CheckCodeTexts(loaded, uses, diagnostics);
        }
    }
    if (diagnostics.Empty()) {
        std::cout << "tablegen: " << folder << ": all 31 sheets and their references are sound";
        if (!sources.empty()) {
            std::cout << ", and every text that " << sources << " names is in all eight languages";
        }
        std::cout << "\n";
    }
    return Report(diagnostics);
}

int Stats(const std::string& folder) {
    tablegen::Diagnostics diagnostics;
    tablegen::LoadedTables loaded;
    if (!tablegen::SheetLoader::LoadDirectory(folder, loaded, diagnostics)) {
        return Report(diagnostics);
    }
    std::cout << tablegen::TableStats::Describe(loaded.Tables);
    return 0;
}

int Verify(const std::string& file) {
    Ostra79::TableSet tables;
    std::string error;
    if (!Ostra79::TableFile::Load(file, tables, error)) {
        std::cerr << error << "\n";
        return 1;
    }
    std::cout << tablegen::TableStats::Describe(tables);
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc == 5 && std::string_view(argv[1]) == "--check" && std::string_view(argv[3]) == "--code") {
        return Check(argv[2], argv[4]);
    }
    if (argc != 3) {
        std::cerr << kUsage;
        return 2;
    }
    const std::string first = argv[1];
    if (first == "--check") {
        return Check(argv[2], {});
    }
    if (first == "--stats") {
        return Stats(argv[2]);
    }
    if (first == "--verify") {
        return Verify(argv[2]);
    }
    if (first.starts_with("--")) {
        std::cerr << kUsage;
        return 2;
    }
    return Generate(first, argv[2]);
}
