/*
 * Holds the three pieces of a craft and answers questions about them. SetTarget empties the choice
 * before taking a new piece, then AddMaterial fills the two places in order.
 */
#include "ui/lobby/CraftSelection.h"

#include <utility>

#include "playerdata/GameDataManager.h"
#include "playerdata/OwnedEquipRecord.h"

namespace {

// An empty place or an invalid record matches no slot, so callers need no null test.
bool ValidWithSlot(const std::shared_ptr<OwnedEquipRecord>& item, int slot) {
    return item != nullptr && item->IsValid() && item->Slot == slot;
}

}  // namespace

void CraftSelection::Clear() {
    Target = nullptr;
    Material1 = nullptr;
    Material2 = nullptr;
}

bool CraftSelection::IsComplete() const {
    return Target != nullptr && Material1 != nullptr && Material2 != nullptr && Target->CanGradeUp();
}

bool CraftSelection::HasTarget() const { return Target != nullptr && Target->IsValid(); }

// Null without a valid target or without player data.
const Ostra79::TableEquipment* CraftSelection::GetTargetRow() const {
    const GameDataManager* data = GameDataManager::Instance();
    if (!HasTarget() || data == nullptr) return nullptr;
    return data->GetEquipmentRow(Target->TableId);
}

bool CraftSelection::IsTarget(int slot) const { return ValidWithSlot(Target, slot); }

bool CraftSelection::IsMaterial(int slot) const { return ValidWithSlot(Material1, slot) || ValidWithSlot(Material2, slot); }

void CraftSelection::SetTarget(std::shared_ptr<OwnedEquipRecord> item) {
    // The parameter holds its own reference, so passing in the current Target survives this
    // clearing.
    Clear();
    Target = std::move(item);
}

// Adding null leaves the place free.
void CraftSelection::AddMaterial(std::shared_ptr<OwnedEquipRecord> item) {
    if (Material1 == nullptr) {
        Material1 = std::move(item);
    } else if (Material2 == nullptr) {
        Material2 = std::move(item);
    }
}
