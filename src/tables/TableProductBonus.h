/*
 * Pairs the bonus record with its JSON twin and publishes their shared field list, through which
 * generic code reads and writes both.
 */
#pragma once
// TableProductBonus: extra contents of one package on one platform.
#include <string>

#include "tables/TableTraits.h"

namespace Ostra79 {

// The row as sheets and JSON carry it; the same fields in the same order as TableProductBonus.
struct TableProductBonusJson {
    int ProductBonusIndex = 0;
    int PlatformType = 0;
    int BonusRGold = 0;
    int BonusRChip = 0;
    int BonusRFreeGem = 0;
};

struct TableProductBonus {
    int ProductBonusIndex = 0;
    int PlatformType = 0;
    int BonusRGold = 0;
    int BonusRChip = 0;
    int BonusRFreeGem = 0;

    // Plain assignment of five ints; nothing is validated or added to what the record held before.
    void SetData(const TableProductBonusJson& data) {
        ProductBonusIndex = data.ProductBonusIndex;
        PlatformType = data.PlatformType;
        BonusRGold = data.BonusRGold;
        BonusRChip = data.BonusRChip;
        BonusRFreeGem = data.BonusRFreeGem;
    }
    // PlatformType takes no part in the key, so rows for the same package on two platforms differ
    // in key only if their ProductBonusIndex differs.
    int GetKey() const { return ProductBonusIndex; }
};

template <>
struct TableTraits<TableProductBonus> {
    using Row = TableProductBonus;
    using Json = TableProductBonusJson;
    static constexpr std::string_view Name = "TableProductBonus";
    static constexpr std::string_view FullName = "Ostra79.TableProductBonus";
    // MakeField deduces one value type from both pointers, so giving a column different types in
    // the record and the twin fails to compile.
    static constexpr auto Fields = std::make_tuple(
        MakeField("ProductBonusIndex", &Row::ProductBonusIndex, &Json::ProductBonusIndex),
        MakeField("PlatformType", &Row::PlatformType, &Json::PlatformType),
        MakeField("BonusRGold", &Row::BonusRGold, &Json::BonusRGold),
        MakeField("BonusRChip", &Row::BonusRChip, &Json::BonusRChip),
        MakeField("BonusRFreeGem", &Row::BonusRFreeGem, &Json::BonusRFreeGem));
};

template <>
struct TableTraits<TableProductBonusJson> : TableTraits<TableProductBonus> {};

}  // namespace Ostra79
