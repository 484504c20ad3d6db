#pragma once
// A chest's draw made before anything is paid: the chips or the equipment pieces with their grades.
// Prepare refuses what cannot be handed out (no reward, an empty roll, a short grade list, too little
// room), so a price is taken only for a chest that will give; Apply then puts it all into the player
// data at once, before anything shows it.
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace Ostra79 {
struct TableItem;
struct TableProduct;
}  // namespace Ostra79
class OwnedEquipRecord;

class ShopChestDraw {
public:
    // The chest's kind: RewardType WChipBox or EquipBox.
    int BoxKind = 0;
    std::vector<const Ostra79::TableItem*> Items;
    std::vector<std::pair<int, int>> Pieces;  // (equipment table id, grade), in row order

    // The results once applied: the chips added and the pieces placed (null where none was placed).
    int ChipsAdded = 0;
    std::vector<std::shared_ptr<OwnedEquipRecord>> Records;

    static std::optional<ShopChestDraw> Prepare(const Ostra79::TableProduct& row);
    void Apply();
    // The line a short grade list writes to the log.
    static std::string GradeErrorLine(const Ostra79::TableProduct& row);
};
