#pragma once
// TableMigration: one request of the account transfer.
#include <string>

#include "tables/TableTraits.h"

namespace Ostra79 {

// The row as sheets and JSON carry it; the same fields in the same order as TableMigration.
struct TableMigrationJson {
    int MIGRATION_INDEX = 0;
    std::string MGR_URL{};
};

struct TableMigration {
    int MIGRATION_INDEX = 0;
    std::string MGR_URL{};

    void SetData(const TableMigrationJson& data) {
        MIGRATION_INDEX = data.MIGRATION_INDEX;
        MGR_URL = data.MGR_URL;
    }
    int GetKey() const { return MIGRATION_INDEX; }
};

template <>
struct TableTraits<TableMigration> {
    using Row = TableMigration;
    using Json = TableMigrationJson;
    static constexpr std::string_view Name = "TableMigration";
    static constexpr std::string_view FullName = "Ostra79.TableMigration";
    static constexpr auto Fields = std::make_tuple(
        MakeField("MIGRATION_INDEX", &Row::MIGRATION_INDEX, &Json::MIGRATION_INDEX),
        MakeField("MGR_URL", &Row::MGR_URL, &Json::MGR_URL));
};

template <>
struct TableTraits<TableMigrationJson> : TableTraits<TableMigration> {};

}  // namespace Ostra79
