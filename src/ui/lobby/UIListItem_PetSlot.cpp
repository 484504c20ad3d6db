/*
 * Marks a pet slot as in use or under the cursor and hands a click to the character tab, which
 * does the selecting.
 */
#include "ui/lobby/UIListItem_PetSlot.h"

#include "engine/core/GameObject.h"
#include "flow/GameSoundManager.h"
#include "flow/GameUIManager.h"
#include "playerdata/GameDataManager.h"
#include "ui/lobby/UIPanel_Lobby.h"
#include "ui/lobby/UISubPanel_Character.h"

void UIListItem_PetSlot::Init(int slotIdx) {
    SlotIdx = slotIdx;
    const GameDataManager* data = GameDataManager::Instance();
    // SlotIdx counts from 0 and SelectPet from 1, so slot 0 is marked when SelectPet is 1.
    if (GoEquipped != nullptr) GoEquipped->SetActive(data != nullptr && data->SelectPet == slotIdx + 1);
}

void UIListItem_PetSlot::SetSelected(bool selected) {
    if (GoSelected != nullptr) GoSelected->SetActive(selected);
}

void UIListItem_PetSlot::OnClickSlot() {
    GameSoundManager::Instance()->PlaySound(SoundType::Click, 0.0f);
    GameUIManager* ui = GameUIManager::HasInstance() ? GameUIManager::Instance() : nullptr;
    if (ui != nullptr && ui->PnLobby != nullptr && ui->PnLobby->PnCharacter != nullptr) ui->PnLobby->PnCharacter->SelectPetSlot(SlotIdx);
}
