#pragma once
// The craft choice of the equipment tab: the piece that rises one grade and the two pieces merged
// into it. The references are the player data's own records.
#include <memory>

class OwnedEquipRecord;
namespace Ostra79 {
struct TableEquipment;
}

class CraftSelection {
public:
    std::shared_ptr<OwnedEquipRecord> Target;
    std::shared_ptr<OwnedEquipRecord> Material1;
    std::shared_ptr<OwnedEquipRecord> Material2;

    void Clear();
    // All three chosen and the target can still rise.
    bool IsComplete() const;
    bool HasTarget() const;
    const Ostra79::TableEquipment* GetTargetRow() const;
    bool IsTarget(int slot) const;
    bool IsMaterial(int slot) const;
    // A new target starts a new choice; null clears it.
    void SetTarget(std::shared_ptr<OwnedEquipRecord> item);
    // Into the first free material place; nothing when both are taken.
    void AddMaterial(std::shared_ptr<OwnedEquipRecord> item);
};
