/*
 * Describes a shop product as a JSON twin and a record with identical members, plus the traits
 * that let generic code read and write either one. Data can reach the record in two ways:
 * RowFromJson fills it directly through the member pointers in Fields, or the twin is filled first
 * and handed to SetData. Both ways end with the same values, provided SetData and Fields cover the
 * same members.
 */
#pragma once
// TableProduct: one product of the shop (chests, currencies, packages, free offers).
#include <string>

#include "tables/TableTraits.h"

namespace Ostra79 {

// The row as sheets and JSON carry it; the same fields in the same order as TableProduct.
struct TableProductJson {
    int ProductIndex = 0;
    int RGold = 0;
    int RChip = 0;
    int RCashGem = 0;
    int RFreeGem = 0;
    int RWeaponIndex = 0;
    int RPetIndex = 0;
    int SaleLimitTime = 0;
    int DispEffRate = 0;
    int ProductType = 0;
    int PriceType = 0;
    int Price = 0;
    int NameIndex = 0;
    int GradeDescIndex = 0;
    int DescIndex = 0;
    int RewardIndex = 0;
    // The one text column here. Strict reading wants a JSON string; lenient reading also takes a
    // number and stores its text, so 50 becomes "50".
    std::string GradeChance{};
};

struct TableProduct {
    int ProductIndex = 0;
    int RGold = 0;
    int RChip = 0;
    int RCashGem = 0;
    int RFreeGem = 0;
    int RWeaponIndex = 0;
    int RPetIndex = 0;
    int SaleLimitTime = 0;
    int DispEffRate = 0;
    int ProductType = 0;
    int PriceType = 0;
    int Price = 0;
    int NameIndex = 0;
    int GradeDescIndex = 0;
    int DescIndex = 0;
    int RewardIndex = 0;
    std::string GradeChance{};

    // Overwrites every member, the text included, so a record can be reused for another row
    // without clearing it first.
    void SetData(const TableProductJson& data) {
        ProductIndex = data.ProductIndex;
        RGold = data.RGold;
        RChip = data.RChip;
        RCashGem = data.RCashGem;
        RFreeGem = data.RFreeGem;
        RWeaponIndex = data.RWeaponIndex;
        RPetIndex = data.RPetIndex;
        SaleLimitTime = data.SaleLimitTime;
        DispEffRate = data.DispEffRate;
        ProductType = data.ProductType;
        PriceType = data.PriceType;
        Price = data.Price;
        NameIndex = data.NameIndex;
        GradeDescIndex = data.GradeDescIndex;
        DescIndex = data.DescIndex;
        RewardIndex = data.RewardIndex;
        GradeChance = data.GradeChance;
    }
    int GetKey() const { return ProductIndex; }
};

template <>
struct TableTraits<TableProduct> {
    using Row = TableProduct;
    using Json = TableProductJson;
    static constexpr std::string_view Name = "TableProduct";
    static constexpr std::string_view FullName = "Ostra79.TableProduct";
    // The int columns accept only whole JSON numbers within the int range: a Price of 499 is read,
    // while 4.99, 5.0 and 2147483648 are each refused. Strict reading also compares counts: with
    // these 17 fields found in an object of 18 members, it looks for the extra one and names it in
    // the error.
    static constexpr auto Fields = std::make_tuple(
        MakeField("ProductIndex", &Row::ProductIndex, &Json::ProductIndex),
        MakeField("RGold", &Row::RGold, &Json::RGold),
        MakeField("RChip", &Row::RChip, &Json::RChip),
        MakeField("RCashGem", &Row::RCashGem, &Json::RCashGem),
        MakeField("RFreeGem", &Row::RFreeGem, &Json::RFreeGem),
        MakeField("RWeaponIndex", &Row::RWeaponIndex, &Json::RWeaponIndex),
        MakeField("RPetIndex", &Row::RPetIndex, &Json::RPetIndex),
        MakeField("SaleLimitTime", &Row::SaleLimitTime, &Json::SaleLimitTime),
        MakeField("DispEffRate", &Row::DispEffRate, &Json::DispEffRate),
        MakeField("ProductType", &Row::ProductType, &Json::ProductType),
        MakeField("PriceType", &Row::PriceType, &Json::PriceType),
        MakeField("Price", &Row::Price, &Json::Price),
        MakeField("NameIndex", &Row::NameIndex, &Json::NameIndex),
        MakeField("GradeDescIndex", &Row::GradeDescIndex, &Json::GradeDescIndex),
        MakeField("DescIndex", &Row::DescIndex, &Json::DescIndex),
        MakeField("RewardIndex", &Row::RewardIndex, &Json::RewardIndex),
        MakeField("GradeChance", &Row::GradeChance, &Json::GradeChance));
};

// Gives the twin the same names and fields, so it satisfies TableRow too and can be passed to
// RowToJson or RowFromJson as it is.
template <>
struct TableTraits<TableProductJson> : TableTraits<TableProduct> {};

}  // namespace Ostra79
