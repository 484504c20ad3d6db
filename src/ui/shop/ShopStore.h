#pragma once
// The shop's side of the in-app store: the store product id of a product, its price text, and the
// purchase whose confirmation hands the product out. A refused or failed purchase gives nothing.
#include <functional>
#include <string>

namespace Ostra79 {
struct TableProduct;
}

class ShopStore {
public:
    static std::string StorePid(const Ostra79::TableProduct& row);
    // The store's localised price; empty for an unknown product.
    static std::string PriceText(const Ostra79::TableProduct& row);
    // Asks the store to sell the product; onPaid runs once when the store confirms the payment.
    static void Purchase(const Ostra79::TableProduct& row, std::function<void()> onPaid);
    // The desktop stand-in's price texts from store.json (nothing for another store).
    static void LoadDesktopPrices();
};
