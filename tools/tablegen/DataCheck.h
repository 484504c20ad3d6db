#pragma once
// Referential integrity of a full set of tables: every row index, text index and list cell that a
// row names in another table exists and reads, lists that run in parallel have the same length,
// the index structure that lookups compute (weapons, weapon skills, skills) holds, and the eight
// text tables carry the same text indexes.
#include "Diagnostics.h"
#include "LoadedTables.h"

namespace tablegen {

class DataCheck {
public:
    // Adds one diagnostic per fault; true when there is none.
    static bool Run(const LoadedTables& tables, Diagnostics& diagnostics);
};

}  // namespace tablegen
