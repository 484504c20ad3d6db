#pragma once
// Referential integrity of a full set of tables: every row index, text index and list cell that a
// row names in another table exists and reads, lists that run in parallel have the same length,
// the index structure that lookups compute (weapons, weapon skills, skills) holds, and the eight
// text tables carry the same text indexes. Beyond references, what the game reads without guarding:
// values it divides by or counts down from, list lengths it indexes, grade chances and pick
// chances, missions whose goals and point tiers can be reached in their period, seven attendance
// days for each of four weeks.
#include <vector>

#include "CodeTextUse.h"
#include "Diagnostics.h"
#include "LoadedTables.h"

namespace tablegen {

class DataCheck {
public:
    // Adds one diagnostic per fault; true when there is none.
    static bool Run(const LoadedTables& tables, Diagnostics& diagnostics);
    // Every text index that the code names (CodeTextScan) and every language's own texts
    // (LanguageTextIds) are in all eight languages.
    static bool CheckCodeTexts(const LoadedTables& tables, const std::vector<CodeTextUse>& uses, Diagnostics& diagnostics);
};

}  // namespace tablegen
