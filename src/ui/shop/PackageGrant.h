#pragma once
// What a paid package hands out: cash and free gems, gold (times the reward factor), weapon chips and
// a weapon. Everything goes into the player data at once; the steps of the queue then only show it:
// the gem, gold and chip popups, each one's close opening the next, and for a weapon the fade, the
// weapon chest and its result.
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

    // The amounts the row grants (with its bonus row).
    static Amounts AmountsOf(const Ostra79::TableProduct& row);
    // Adds the amounts to the player data and fills the queue with the popups that show them.
    static Amounts Grant(const Ostra79::TableProduct& row, const std::shared_ptr<ProductGrantQueue>& queue);
};
