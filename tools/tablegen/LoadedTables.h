#pragma once
// The tables read from a sheet folder, with the sheet line of every row so that later checks can
// name where a row stands.
#include <map>
#include <string>
#include <string_view>
#include <unordered_map>

#include "tables/TableSet.h"

namespace tablegen {

struct LoadedTables {
    Ostra79::TableSet Tables;
    // sheet name ("TableStage.tsv") -> row index -> line
    std::map<std::string, std::unordered_map<int, int>, std::less<>> Lines;

    int LineOf(std::string_view sheet, int index) const {
        auto table = Lines.find(sheet);
        if (table == Lines.end()) {
            return 0;
        }
        auto line = table->second.find(index);
        return line == table->second.end() ? 0 : line->second;
    }
};

template <class T>
std::string SheetNameOf() {
    return std::string(Ostra79::TableTraits<T>::Name) + ".tsv";
}

}  // namespace tablegen
