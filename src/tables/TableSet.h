#pragma once
// All 31 tables of the game, one DataTable per record type.
#include <tuple>

#include "tables/AllTables.h"
#include "tables/DataTable.h"

namespace Ostra79 {

template <class List>
struct TableTupleOf;
template <class... Ts>
struct TableTupleOf<TableTypeList<Ts...>> {
    using Type = std::tuple<DataTable<Ts>...>;
};

class TableSet {
public:
    template <class T>
    const DataTable<T>& Get() const {
        return std::get<DataTable<T>>(tables_);
    }
    template <class T>
    DataTable<T>& Get() {
        return std::get<DataTable<T>>(tables_);
    }

    // The configuration row (index 1). A loaded set always has it; an unloaded one answers a
    // default row.
    const TableConfig& ConfigRow() const {
        static const TableConfig empty{};
        const TableConfig* row = Get<TableConfig>().Find(1);
        return row ? *row : empty;
    }

private:
    TableTupleOf<AllTableTypes>::Type tables_;
};

}  // namespace Ostra79
