/*
 * Fills one weapon entry of the skill book. Init turns the item index into a weapon type and
 * reduces ownership and grade to one number, 0 for a weapon not owned; that number decides which
 * tiers are open, which arrows are white and whether the background is dimmed.
 */
#include "ui/lobby/UICtrl_WSkillBookItem.h"

#include <algorithm>

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "flow/SpriteResBundle.h"
#include "playerdata/GameDataManager.h"
#include "ui/lobby/UICtrl_WSkillBookSlot.h"
#include "ui/lobby/WeaponScreenLinks.h"

using L = WeaponScreenLinks;

void UICtrl_WSkillBookItem::Init(int index) {
    const auto type = static_cast<WeaponType>(index + 1);
    const Ostra79::TableWeapon* row = L::CurrentRow(type);
    const GameDataManager* data = L::Data();
    if (row == nullptr || data == nullptr) return;
    const int available = data->IsWeaponOwned(type) ? data->GetWeaponGrade(type) : 0;
    SetSkillSlots(static_cast<int>(type), available);
    SetName(data->GetText(row->WEAPON_NAME));
    SetArrows(available);
    const SpriteResBundle* sprites = L::Sprites();
    // The max lifts 0 to 1, so a weapon not owned gets its starting background: with START_GRADE 3
    // that is 3, and at grade 2 it is 4.
    SetBg(sprites != nullptr ? sprites->GetWeaponListSlotBg(row->START_GRADE + std::max(available, 1) - 1) : nullptr, available > 0);
    SetIcon(sprites != nullptr ? sprites->GetWeaponIcon(type) : nullptr);
}

void UICtrl_WSkillBookItem::SetSkillSlots(int weaponType, int availableTiers) {
    for (std::size_t k = 0; k < SkillIconList.size(); ++k) {
        if (SkillIconList[k] == nullptr) continue;
        const int tier = static_cast<int>(k) + 1;
        // Tiers count from 1 but k from 0: with two tiers available, k 0 and 1 are open and k 2 is
        // covered.
        SkillIconList[k]->Init(L::TierRow(weaponType, tier), static_cast<int>(k) < availableTiers);
    }
}

void UICtrl_WSkillBookItem::SetArrows(int availableTiers) {
    // An arrow turns white once the tier after it is open: grade 2 lights the first, grade 3 both.
    L::SetColor(ImgArrow_1, availableTiers < 2 ? ArrowGrey : ArrowWhite);
    L::SetColor(ImgArrow_2, availableTiers < 3 ? ArrowGrey : ArrowWhite);
}

void UICtrl_WSkillBookItem::SetBg(std::shared_ptr<engine::Sprite> sprite, bool owned) {
    L::SetSprite(Img_WBg, std::move(sprite));
    L::Show(GoWBgDim, !owned);
}

void UICtrl_WSkillBookItem::SetName(const std::string& name) { L::SetText(Txt_Name, name); }

void UICtrl_WSkillBookItem::SetIcon(std::shared_ptr<engine::Sprite> sprite) { L::SetSprite(Img_Icon, std::move(sprite)); }
