/*
 * Reads the lobby's widgets as they stand and copies what they show into the run summary. Publish
 * reaches the panel through the UI manager, hands the visible tab to WornPieces or InUse and
 * stores the results as JSON fields. It keeps no state of its own, so it can be called repeatedly,
 * and a hidden tab leaves its fields at their last value.
 */
#include "ui/lobby/LobbyCollectionSummary.h"

#include <string>
#include <vector>

#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/core/RunSummary.h"
#include "engine/ui/Text.h"
#include "flow/GameUIManager.h"
#include "playerdata/OwnedEquipRecord.h"
#include "tables/TableEnumTypes.h"
#include "ui/lobby/UIListItem_EquipSlot.h"
#include "ui/lobby/UIListItem_PetSlot.h"
#include "ui/lobby/UIListItem_PlayerSlot.h"
#include "ui/lobby/UIPanel_Lobby.h"
#include "ui/lobby/UISubPanel_Character.h"
#include "ui/lobby/UISubPanel_Equipment.h"

namespace {

bool Shown(const engine::GameObject* object) { return object != nullptr && object->activeInHierarchy(); }

// The stored value is compared first, so repeated calls with nothing new on screen do not write to
// the summary.
void SetIfChanged(const char* field, const nlohmann::json& value) {
    if (engine::RunSummary::Get(field) != value) engine::RunSummary::Set(field, value);
}

// "Head:S:Lv3" for each worn square that shows a piece.
nlohmann::json WornPieces(const UISubPanel_Equipment& tab) {
    nlohmann::json pieces = nlohmann::json::array();
    const UISubPanel_Equipment::EquipSlotBundle& b = tab.EquipSlots;
    for (const UIListItem_EquipSlot* slot : {b.EquipSlot_Head, b.EquipSlot_Armor, b.EquipSlot_Pants, b.EquipSlot_Glove, b.EquipSlot_Shoes}) {
        // An empty or hidden square is left out, not reported as a blank, so the array can hold
        // fewer than five entries.
        if (slot == nullptr || slot->CurrData == nullptr || !Shown(slot->gameObject())) continue;
        const OwnedEquipRecord& piece = *slot->CurrData;
        pieces.push_back(engine::Format::String("{0}:{1}:Lv{2}", EnumTypeOf<EquipPartType>::Get().NameOf(piece.Part),
                                                EnumTypeOf<GradeType>::Get().NameOf(piece.Grade), piece.Level));
    }
    return pieces;
}

// The numbers whose in-use mark the list shows.
template <class Item>
nlohmann::json InUse(const std::vector<Item*>& items) {
    nlohmann::json numbers = nlohmann::json::array();
    for (const Item* item : items) {
        // SlotIdx counts from zero and the summary from one: slot 0 is reported as 1.
        if (item != nullptr && Shown(item->GoEquipped)) numbers.push_back(item->SlotIdx + 1);
    }
    return numbers;
}

}  // namespace

void LobbyCollectionSummary::Publish() {
    const GameUIManager* ui = GameUIManager::HasInstance() ? GameUIManager::Instance() : nullptr;
    const UIPanel_Lobby* lobby = ui != nullptr ? ui->PnLobby : nullptr;
    if (lobby == nullptr) return;
    if (const UISubPanel_Equipment* tab = lobby->PnEquipment; tab != nullptr && Shown(tab->GoEquipFrame)) {
        SetIfChanged("equipWorn", WornPieces(*tab));
        if (!tab->TxtCombatPower.empty() && tab->TxtCombatPower.front() != nullptr) {
            SetIfChanged("combatPower", tab->TxtCombatPower.front()->text());
        }
    }
    if (const UISubPanel_Character* tab = lobby->PnCharacter; tab != nullptr && tab->isActiveAndEnabled()) {
        // One list is read, depending on which is in view; the field of the other keeps what it
        // last held.
        if (tab->IsCharTab) {
            SetIfChanged("characterInUse", InUse(tab->CharSlotArr));
        } else {
            SetIfChanged("petInUse", InUse(tab->PetSlotArr));
        }
    }
}
