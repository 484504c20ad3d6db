#pragma once
// The text indices that the game's sources name, so the data check can ask for each in every
// language. A source names a text index
//   - as a decimal literal in a text-index argument of a text lookup: the first argument of
//     GetText and ShowToastById, the second and third (the button texts) of ShowGlobalAlert;
//   - as the value of an int constant whose name begins with kTxt (constexpr int kTxtOk = 1010;),
//     which is how code that passes an index along names it.
// Comments and string literals are not read; values of 0 or less name no text.
#include <string>
#include <string_view>
#include <vector>

#include "CodeTextUse.h"
#include "Diagnostics.h"

namespace tablegen {

class CodeTextScan {
public:
    // Every .h and .cpp below the folder, in path order; files are named from the folder's own
    // name ("src/..."). False (with a diagnostic) when the folder or a file cannot be read.
    static bool ScanFolder(const std::string& folder, std::vector<CodeTextUse>& uses, Diagnostics& diagnostics);
    // One source text.
    static std::vector<CodeTextUse> ScanText(std::string_view file, std::string_view text);
};

}  // namespace tablegen
