#pragma once
// A short summary of a set of tables: row counts per table and the figures a designer looks at.
#include <string>

#include "tables/TableSet.h"

namespace tablegen {

class TableStats {
public:
    static std::string Describe(const Ostra79::TableSet& tables);
};

}  // namespace tablegen
