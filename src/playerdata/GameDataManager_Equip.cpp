/*
 * Keeps the list of owned equipment pieces and the rules for gaining, wearing, raising, crafting
 * and removing them. A piece is addressed by its slot number, counted from 1 to MaxEquipmentCount.
 * The wear, level and craft methods look a piece up in OwnedEquipList, change it in place and then
 * write it with SaveEquip. Lookups hand out shared pointers to the pieces in the list, so a change
 * made through one is a change to the owned piece. FindEquippedByPart returns the first worn piece
 * it meets and so relies on one worn piece per part.
 */
#include <algorithm>
#include <set>

#include "engine/core/Log.h"
#include "playerdata/PlayerSaveStore.h"
#include "framework/GameTuningConstants.h"
#include "framework/PortSlot.h"
#include "playerdata/GameDataManager.h"
#include "playerdata/PlayerDataScenePort.h"

namespace {
constexpr std::string_view kTag = "GameDataManager";
constexpr int kLastChainStep = 2;  // CONN_TYPE of the last row of a level chain
}  // namespace

bool GameDataManager::IsEquipmentFull() const {
    return static_cast<int>(OwnedEquipList.size()) >= GameTuningConstants::MaxEquipmentCount;
}

// Clamped at 0, so a list longer than the limit reports no room instead of a negative count.
int GameDataManager::GetFreeEquipSlotCount() const {
    return std::max(0, GameTuningConstants::MaxEquipmentCount - static_cast<int>(OwnedEquipList.size()));
}

// Returns the lowest free number, or -1 when there is none. The caller can reserve numbers that no
// piece holds yet: with pieces in 1, 2 and 4 and reserved {3}, the answer is 5 if the limit allows
// it.
int GameDataManager::FindFreeEquipSlot(const std::vector<int>* reserved) const {
    std::set<int> taken;
    if (reserved != nullptr) taken.insert(reserved->begin(), reserved->end());
    // Validity is not asked here, so a piece that the slot lookups skip still keeps its number
    // occupied.
    for (const auto& piece : OwnedEquipList) taken.insert(piece->Slot);
    for (int slot = 1; slot <= GameTuningConstants::MaxEquipmentCount; ++slot) {
        if (taken.count(slot) == 0) return slot;
    }
    return -1;
}

std::shared_ptr<OwnedEquipRecord> GameDataManager::AddEquipment(int tableId, int grade) {
    if (IsEquipmentFull() || GetEquipmentRow(tableId) == nullptr) return nullptr;
    const int slot = FindFreeEquipSlot(nullptr);
    if (slot == -1) {
        engine::Log::Error(kTag, "no free equipment slot although the list is not full");
        return nullptr;
    }
    auto piece = std::make_shared<OwnedEquipRecord>(slot, tableId, grade, false);
    OwnedEquipList.push_back(piece);
    SaveEquip(*piece);
    return piece;
}

std::shared_ptr<OwnedEquipRecord> GameDataManager::FindValidBySlot(int slot) const {
    for (const auto& piece : OwnedEquipList) {
        if (piece->IsValid() && piece->Slot == slot) return piece;
    }
    return nullptr;
}

std::shared_ptr<OwnedEquipRecord> GameDataManager::FindOwnedEquipBySlot(int slot) const { return FindValidBySlot(slot); }

// An empty optional means that the list holds nothing at all; an empty vector means that there are
// pieces but none fits. EquipPartType::None matches every part.
std::optional<std::vector<std::shared_ptr<OwnedEquipRecord>>> GameDataManager::GetOwnedEquipByPart(EquipPartType part) const {
    if (OwnedEquipList.empty()) return std::nullopt;
    std::vector<std::shared_ptr<OwnedEquipRecord>> pieces;
    for (const auto& piece : OwnedEquipList) {
        if (piece->IsValid() && (part == EquipPartType::None || piece->Part == static_cast<int>(part))) {
            pieces.push_back(piece);
        }
    }
    return pieces;
}

std::shared_ptr<OwnedEquipRecord> GameDataManager::FindEquippedByPart(EquipPartType part) const {
    for (const auto& piece : OwnedEquipList) {
        if (piece->IsValid() && piece->Equipped && piece->Part == static_cast<int>(part)) return piece;
    }
    return nullptr;
}

bool GameDataManager::HasEquippedPart(EquipPartType part) const { return FindEquippedByPart(part) != nullptr; }

// Wears the piece of that slot and takes off the other worn piece of its part.
void GameDataManager::EquipItem(const OwnedEquipRecord* piece) {
    if (piece == nullptr) return;
    if (piece->TableId <= 0 && OwnedEquipList.empty()) return;
    // Only slot and part are needed from here on, so the argument may be a copy; the change is
    // made on the list's own piece.
    const int slot = piece->Slot;
    const int part = piece->Part;
    bool equipped = false;
    bool unequipped = false;
    for (const auto& other : OwnedEquipList) {
        if (!other->IsValid()) continue;
        if (!equipped && other->Slot == slot) {
            other->SetEquipped(true);
            SaveEquip(*other);
            equipped = true;
        } else if (other->Part == part && other->Equipped && other->Slot != slot) {
            other->SetEquipped(false);
            SaveEquip(*other);
            unequipped = true;
        }
        // Stopping after one piece on and one off counts on a part having at most one other worn
        // piece.
        if (equipped && unequipped) break;
    }
}

void GameDataManager::UnequipPart(EquipPartType part) {
    if (auto piece = FindEquippedByPart(part)) {
        piece->SetEquipped(false);
        SaveEquip(*piece);
    }
}

void GameDataManager::EquipmentLevelUp(int slot) {
    auto piece = FindValidBySlot(slot);
    if (!piece || !piece->CanLevelUp()) return;
    const Ostra79::TableEquipment* row = GetEquipmentRow(piece->TableId);
    // The last row of a chain has no further level, so the table can stop a raise that CanLevelUp
    // allows.
    if (row == nullptr || row->CONN_TYPE == kLastChainStep) return;
    piece->LevelUp();
    SaveEquip(*piece);
}

// A material slot that is the target itself, or both materials in one slot, would remove the piece
// being raised (or count one piece twice), so such a craft does nothing.
void GameDataManager::CraftEquipment(int target, int material1, int material2) {
    if (material1 == target || material2 == target || material1 == material2) return;
    auto piece = FindValidBySlot(target);
    if (!piece || !piece->CanGradeUp()) return;
    // The group lasts as long as this variable, so it has to stay a named local up to the final
    // SaveEquip; an unnamed temporary would end at once.
    auto saved = GroupSaves();  // the raised piece and the two it took
    AddMissionProgress(MissionType::EquipCraft, 1);
    piece->GradeUp();
    // The local shared pointer keeps the raised piece alive and valid while entries are erased
    // from the list.
    RemoveEquipment(material1);
    RemoveEquipment(material2);
    SaveEquip(*piece);
}

void GameDataManager::RemoveEquipment(int slot) {
    auto it = std::find_if(OwnedEquipList.begin(), OwnedEquipList.end(),
                           [slot](const auto& piece) { return piece->IsValid() && piece->Slot == slot; });
    if (it == OwnedEquipList.end()) return;
    const std::string key = GetEquipSlotKey(slot);
    // The key is deleted along with the list entry; otherwise the piece would remain in the save.
    if (Save().KeyExists(key)) Save().DeleteKey(key);
    OwnedEquipList.erase(it);
}

bool GameDataManager::HasCraftableEquipSet() const {
    std::map<std::pair<int, int>, int> counts;
    for (const auto& piece : OwnedEquipList) {
        if (!piece->IsValid()) continue;
        // Three pieces of one part and grade are a target plus its two materials. Table ids are
        // not compared.
        if (++counts[{piece->Part, piece->Grade}] >= 3) return true;
    }
    return false;
}

void GameDataManager::SetOwnedEquipTableId(int slot, int id) {
    if (auto piece = FindValidBySlot(slot)) piece->SetTableIdInFamily(id);
}

std::shared_ptr<OwnedEquipRecord> GameDataManager::PlaceEquipmentAtSlot(int slot, int tableId, int grade) {
    if (IsEquipmentFull() || slot == -1) return nullptr;
    // An id without a row places nothing, so the piece already in the slot must not go either.
    if (GetEquipmentRow(tableId) == nullptr) return nullptr;
    auto it = std::find_if(OwnedEquipList.begin(), OwnedEquipList.end(),
                           [slot](const auto& piece) { return piece->IsValid() && piece->Slot == slot; });
    if (it != OwnedEquipList.end()) {
        // The old piece leaves before the new one enters, because FindValidBySlot returns the
        // first match and would keep finding the old one.
        OwnedEquipList.erase(it);
        PortSlot<PlayerDataScenePort>::Get().ShowToast(engine::Format::String("Equipment slot {0} was replaced", slot), 3.0f);
    }
    // Unlike AddEquipment, this does not write the new piece; it is only in memory until SaveEquip
    // is called for it.
    auto piece = std::make_shared<OwnedEquipRecord>(slot, tableId, grade, false);
    OwnedEquipList.push_back(piece);
    return piece;
}
