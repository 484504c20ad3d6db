#pragma once
// One text index that the game's code names, and where.
#include <string>

namespace tablegen {

struct CodeTextUse {
    std::string File;  // as the scan names it: "src/playerdata/GameDataManager_Text.cpp"
    int Line = 0;      // 1-based
    int Index = 0;     // the text index
    std::string How;   // "GetText(1073)", "kTxtOk = 1010"
};

}  // namespace tablegen
