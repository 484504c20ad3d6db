#pragma once
// The extra amounts a package gives on top of its own contents.

class ProductBonusAmounts {
public:
    int BonusGold = 0;
    int BonusChip = 0;
    int BonusFreeGem = 0;

    bool operator==(const ProductBonusAmounts&) const = default;
};
