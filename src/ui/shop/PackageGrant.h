#pragma once
// What a paid package hands out: cash and free gems, gold (times the reward factor), weapon chips and
// a weapon, each with its bonus row's share. Everything goes into the player data at once; the steps
// of the queue then only show it: the gem, gold and chip popups, each one's close opening the next,
// and for a weapon the fade, the weapon chest and its result. The same amounts are what every
// product slot shows and what a gem or gold pack grants, so a product shows what it gives.
#include <memory>

namespace Ostra79 {
struct TableProduct;
}
class ProductGrantQueue;

class PackageGrant {
public:
    struct Amounts {
        int CashGem = 0;
        int FreeGem = 0;
        int Gold = 0;  // scaled by the reward factor, as granted
        int Chip = 0;
        int WeaponId = 0;  // the weapon row granted; 0 for none
    };

    // The amounts the row grants (with its bonus row), for a package, a gem pack or a gold pack.
    static Amounts AmountsOf(const Ostra79::TableProduct& row);
    // Adds the amounts to the player data and fills the queue with the popups that show them.
    static Amounts Grant(const Ostra79::TableProduct& row, const std::shared_ptr<ProductGrantQueue>& queue);
};
