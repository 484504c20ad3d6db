/*
 * Dresses one slot from an equipment record, with sprites looked up by grade, part and set, then
 * plays its scale tween after the given delay.
 */
#include "ui/shop/UICtrl_EquipGachaSlot.h"

#include "engine/ui/Image.h"
#include "flow/ResourceManager.h"
#include "playerdata/OwnedEquipRecord.h"
#include "widgets/tween/OstraTweenScale.h"

void UICtrl_EquipGachaSlot::Init(const OwnedEquipRecord* record, float delay) {
    if (record == nullptr) return;
    // Without a resource manager the pictures stay as they were, but the tween below still plays.
    if (ResourceManager* resources = ResourceManager::HasInstance() ? ResourceManager::Instance() : nullptr) {
        const SpriteResBundle& sprites = resources->ResSpriteBundle;
        if (ImgBg != nullptr) ImgBg->SetSprite(sprites.GetEquipSlotBg(record->Grade));
        if (ImgIcon != nullptr) {
            ImgIcon->SetSprite(sprites.GetEquipIcon(static_cast<EquipPartType>(record->Part), static_cast<EquipSetType>(record->SetClass)));
        }
        if (ImgGrade != nullptr) ImgGrade->SetSprite(sprites.GetGradeBg(static_cast<GradeType>(record->Grade)));
    }
    if (OtwScale == nullptr) return;
    OtwScale->Init(true);
    OtwScale->Delay = delay;
    OtwScale->Play();
}
