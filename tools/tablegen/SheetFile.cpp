/*
 * Splits a tab-separated sheet into one header and its rows, all as raw text. Read loads the file
 * and hands it to FromText, which also works on text already in memory. Cells are neither
 * converted nor counted against the header here.
 */
#include "SheetFile.h"

#include <optional>

#include "engine/io/FileSystem.h"

namespace tablegen {
namespace {

// Empty cells are kept so that columns stay in place: "a\t\tb" gives three cells, and a trailing
// tab adds an empty last one.
std::vector<std::string> SplitCells(std::string_view line) {
    std::vector<std::string> cells;
    std::size_t start = 0;
    while (true) {
        auto tab = line.find('\t', start);
        if (tab == std::string_view::npos) {
            cells.emplace_back(line.substr(start));
            return cells;
        }
        cells.emplace_back(line.substr(start, tab - start));
        start = tab + 1;
    }
}

}  // namespace

bool SheetFile::Read(const std::string& path, std::string_view sheetName, SheetFile& out, Diagnostics& diagnostics) {
    std::string error;
    std::optional<std::string> text = engine::FileSystem::ReadAllText(path, &error, MaxBytes);
    if (!text) {
        diagnostics.Add(sheetName, 0, 0, {}, error);
        return false;
    }
    // Reached only after a successful read, so a failed one leaves out unchanged.
    out = FromText(sheetName, *text);
    return true;
}

SheetFile SheetFile::FromText(std::string_view sheetName, std::string_view text) {
    SheetFile sheet;
    sheet.name_ = std::string(sheetName);
    if (text.starts_with("\xEF\xBB\xBF")) {
        text.remove_prefix(3);
    }
    int number = 0;
    std::size_t start = 0;
    while (start <= text.size()) {
        auto end = text.find('\n', start);
        std::string_view line = text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
        // Skipped lines count too, which keeps the numbers equal to those in the file.
        ++number;
        // Cut before the empty test, so a blank line ending in "\r\n" is skipped as well.
        if (line.ends_with('\r')) {
            line.remove_suffix(1);
        }
        if (!line.empty() && line.front() != '#') {
            SheetLine parsed{number, SplitCells(line)};
            if (!sheet.hasHeader_) {
                sheet.header_ = std::move(parsed);
                sheet.hasHeader_ = true;
            } else {
                sheet.rows_.push_back(std::move(parsed));
            }
        }
        if (end == std::string_view::npos) {
            break;
        }
        start = end + 1;
    }
    return sheet;
}

}  // namespace tablegen
