/*
 * Shows one pet skill and reports taps to the character panel. Init derives the slot's kind from
 * the skill id, and a tap passes on only that kind, not the id. The panel is looked up at tap
 * time; if a link on the way is missing, the tap just makes its sound.
 */
#include "ui/lobby/UICtrl_PetSkillSlot.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "flow/GameSoundManager.h"
#include "flow/GameUIManager.h"
#include "flow/ResourceManager.h"
#include "ui/lobby/UIPanel_Lobby.h"
#include "ui/lobby/UISubPanel_Character.h"

// Matching is exact: 101004 is BaseAtk but 101005 gives None, so a new skill id has to be added
// here.
PetSkillSlotType UICtrl_PetSkillSlot::KindOf(int skillId) {
    if (skillId >= 101001 && skillId <= 101004) return PetSkillSlotType::BaseAtk;
    if (skillId == 102001 || skillId == 102002) return PetSkillSlotType::Magnetic;
    if (skillId == 103001 || skillId == 103002) return PetSkillSlotType::Ultimate;
    if (skillId == 104001) return PetSkillSlotType::Revival;
    return PetSkillSlotType::None;
}

void UICtrl_PetSkillSlot::Init(int skillId) {
    // Set before the image check, so a slot without an icon still reports the right kind.
    SlotType = KindOf(skillId);
    if (ImgIcon == nullptr) return;
    ImgIcon->gameObject()->SetActive(skillId != 0);
    if (ResourceManager::HasInstance()) ImgIcon->SetSprite(ResourceManager::Instance()->ResSpriteBundle.GetPetSkillIcon(static_cast<PetSkillType>(skillId)));
}

void UICtrl_PetSkillSlot::SetSelected(bool selected) {
    if (GoSelect != nullptr) GoSelect->SetActive(selected);
}

void UICtrl_PetSkillSlot::OnClickSkill() {
    GameSoundManager::Instance()->PlaySound(SoundType::Click, 0.0f);
    GameUIManager* ui = GameUIManager::HasInstance() ? GameUIManager::Instance() : nullptr;
    if (ui != nullptr && ui->PnLobby != nullptr && ui->PnLobby->PnCharacter != nullptr) ui->PnLobby->PnCharacter->SelectPetSkill(SlotType);
}
