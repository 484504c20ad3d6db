#pragma once
// One sheet as text lines split into cells (FORMAT.md): the header and the data lines, each with
// its line number in the file. Comment and empty lines are dropped here.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "Diagnostics.h"

namespace tablegen {

struct SheetLine {
    int Number = 0;  // 1-based line in the file
    std::vector<std::string> Cells;
};

class SheetFile {
public:
    // Larger than any sheet of the game (the largest has a few hundred rows).
    static constexpr std::size_t MaxBytes = 16u << 20;
    // False (with a diagnostic) when the file cannot be read, is no plain file or is beyond MaxBytes.
    static bool Read(const std::string& path, std::string_view sheetName, SheetFile& out, Diagnostics& diagnostics);
    static SheetFile FromText(std::string_view sheetName, std::string_view text);

    const std::string& Name() const { return name_; }
    bool HasHeader() const { return hasHeader_; }
    const SheetLine& Header() const { return header_; }
    const std::vector<SheetLine>& Rows() const { return rows_; }

private:
    std::string name_;
    bool hasHeader_ = false;
    SheetLine header_;
    std::vector<SheetLine> rows_;
};

}  // namespace tablegen
