/*
 * Fills a level-up slot from the skill tables and applies the choice when it is tapped. Each
 * setter leaves a skill id and a category behind, and these two drive everything later:
 * RefreshTexts uses them to run the same setter again, and the click uses them to pick the call on
 * the player-data system. A category of None marks a slot that offers nothing, so whatever empties
 * a slot has to reset it.
 */
#include "ui/hud/UICtrl_SkillSlot.h"

#include "ui/hud/HudLook.h"

#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "flow/GameSoundManager.h"
#include "flow/GameUIManager.h"
#include "flow/ResourceManager.h"
#include "framework/CommonExtensionUtil.h"
#include "framework/GameTuningConstants.h"
#include "playerdata/GameDataManager.h"
#include "ui/hud/UIPopup_SkillSelect.h"
#include "flow/DotsSystemManager.h"
#include "world/PlayerDataManageSystemBase.h"

namespace {

constexpr int kTxtHpRecoverName = 1005;
constexpr int kTxtHpRecoverDesc = 1006;

// Gives an empty text while there is no data manager, so the setters need no check of their own.
std::string Text(int index) {
    const GameDataManager* data = GameDataManager::Instance();
    return data != nullptr ? data->GetText(index) : std::string();
}

const SpriteResBundle* Sprites() {
    const ResourceManager* resources = ResourceManager::Instance();
    return resources != nullptr ? &resources->ResSpriteBundle : nullptr;
}

}  // namespace

// Categories without a colour of their own give white; SetCategory does not ask for those and
// leaves the background alone.
engine::Color UICtrl_SkillSlot::CategoryColor(LevelUpChoiceType category) {
    switch (category) {
        case LevelUpChoiceType::WeaponSkill:
            return CommonExtensionUtil::ColorFrom255(235, 80, 41, 255);
        case LevelUpChoiceType::ActiveSkill:
            return CommonExtensionUtil::ColorFrom255(41, 69, 235, 255);
        case LevelUpChoiceType::PassiveSkill:
            return CommonExtensionUtil::ColorFrom255(255, 34, 81, 255);
        case LevelUpChoiceType::HpRecover:
            return CommonExtensionUtil::ColorFrom255(67, 255, 34, 255);
        default:
            return engine::Colors::White;
    }
}

// Looks the row up and fills the slot from it; an index without a row empties the slot. The id is
// stored either way, which does no harm because the emptied slot's category is None and neither
// the click nor a refresh then reads it.
void UICtrl_SkillSlot::SetWeaponSkill(int weaponSkillIndex) {
    skillId_ = weaponSkillIndex;
    const GameDataManager* data = GameDataManager::Instance();
    const Ostra79::TableWeaponSkill* row = data != nullptr ? data->GetWeaponSkillRow(weaponSkillIndex) : nullptr;
    int badge = 0;
    if (row != nullptr) {
        if (GoLock != nullptr) GoLock->SetActive(false);
        if (TxtDesc != nullptr) TxtDesc->SetText(Text(row->SKILL_DESC_IDX));
        const SpriteResBundle* sprites = Sprites();
        SetIcon(sprites != nullptr ? sprites->GetWeaponSkillIcon(static_cast<WeaponType>(row->WEAPON_TYPE), row->SKILL_GRADE)
                                   : nullptr);
        SetStars(row->SKILL_LEVEL);
        SetCategory(LevelUpChoiceType::WeaponSkill, Text(row->SKILL_NAME_IDX));
        // Grade 2 gives a badge of 20 and grade 3 one of 40; other grades keep 0, which hides the
        // badge below.
        badge = row->SKILL_GRADE == 2 ? Tier2BadgeValue : row->SKILL_GRADE == 3 ? Tier3BadgeValue : 0;
    } else {
        SetEmpty();
    }
    // Reached on both paths, so a slot emptied by a missing row also loses the badge of the skill
    // it showed before.
    SetBadge(badge, badge > 0);
}

// Works like SetWeaponSkill, but the icon is chosen by the skill kind derived from the id, not by
// a type and grade in the row.
void UICtrl_SkillSlot::SetActiveSkill(int activeSkillId) {
    skillId_ = activeSkillId;
    const GameDataManager* data = GameDataManager::Instance();
    const Ostra79::TableActiveSkill* row = data != nullptr ? data->GetActiveSkillRow(activeSkillId) : nullptr;
    if (row != nullptr) {
        if (GoLock != nullptr) GoLock->SetActive(false);
        if (TxtDesc != nullptr) TxtDesc->SetText(Text(row->SKILL_DESC_IDX));
        const SpriteResBundle* sprites = Sprites();
        SetIcon(sprites != nullptr ? sprites->GetActiveSkillIcon(GameTuningConstants::ActiveSkillKindOf(activeSkillId)) : nullptr);
        SetStars(row->SKILL_LEVEL);
        SetCategory(LevelUpChoiceType::ActiveSkill, Text(row->SKILL_NAME_IDX));
    } else {
        SetEmpty();
    }
    // Only weapon skills carry the badge, so one left from an earlier offer in this slot is
    // switched off.
    if (GoAddExp != nullptr) GoAddExp->SetActive(false);
}

void UICtrl_SkillSlot::SetPassiveSkill(int passiveSkillId) {
    skillId_ = passiveSkillId;
    const GameDataManager* data = GameDataManager::Instance();
    const Ostra79::TablePassiveSkill* row = data != nullptr ? data->GetPassiveSkillRow(passiveSkillId) : nullptr;
    if (row != nullptr) {
        if (GoLock != nullptr) GoLock->SetActive(false);
        if (TxtDesc != nullptr) TxtDesc->SetText(Text(row->SKILL_DESC_IDX));
        const SpriteResBundle* sprites = Sprites();
        SetIcon(sprites != nullptr ? sprites->GetPassiveSkillIcon(GameTuningConstants::PassiveSkillKindOf(passiveSkillId))
                                   : nullptr);
        SetStars(row->SKILL_LEVEL);
        SetCategory(LevelUpChoiceType::PassiveSkill, Text(row->SKILL_NAME_IDX));
    } else {
        SetEmpty();
    }
    if (GoAddExp != nullptr) GoAddExp->SetActive(false);
}

// The badge of a weapon skill shown here before would promise experience the recovery does not
// give, so it goes with the recovery.
void UICtrl_SkillSlot::SetHpRecover() {
    if (GoLock != nullptr) GoLock->SetActive(false);
    if (TxtDesc != nullptr) TxtDesc->SetText(Text(kTxtHpRecoverDesc));
    SetStars(0);
    const SpriteResBundle* sprites = Sprites();
    SetIcon(sprites != nullptr ? sprites->SprHpRecoverIcon : nullptr);
    // No skill id is written here: the click and RefreshTexts handle a recovery by its category
    // alone.
    SetCategory(LevelUpChoiceType::HpRecover, Text(kTxtHpRecoverName));
    if (GoAddExp != nullptr) GoAddExp->SetActive(false);
}

// Differs from SetLocked only in the lock object; both end with category None.
void UICtrl_SkillSlot::SetEmpty() {
    if (GoLock != nullptr) GoLock->SetActive(false);
    ClearTexts();
}

void UICtrl_SkillSlot::SetLocked() {
    if (GoLock != nullptr) GoLock->SetActive(true);
    ClearTexts();
}

void UICtrl_SkillSlot::ClearTexts() {
    if (TxtDesc != nullptr) TxtDesc->SetText("");
    if (TxtCategory != nullptr) TxtCategory->SetText("");
    SetIcon(nullptr);
    SetStars(0);
    // This is what makes the slot inert: the click returns at once on None and RefreshTexts skips
    // it.
    category_ = LevelUpChoiceType::None;
}

void UICtrl_SkillSlot::SetIcon(std::shared_ptr<engine::Sprite> sprite) {
    if (ImgIcon == nullptr) return;
    // Read before the move, because a moved-from shared_ptr is null and the icon would then always
    // be hidden.
    const bool shown = sprite != nullptr;
    ImgIcon->SetSprite(std::move(sprite));
    ImgIcon->gameObject()->SetActive(shown);
}

// Lights the first n stars and turns the rest off, so a lower level also clears old ones: 2 lights
// entries 0 and 1. A count of 0 clears them all, and one above the list's size lights them all.
void UICtrl_SkillSlot::SetStars(int n) {
    for (int i = 0; i < static_cast<int>(GoStars.size()); ++i) {
        if (GoStars[static_cast<std::size_t>(i)] != nullptr) GoStars[static_cast<std::size_t>(i)]->SetActive(i < n);
    }
}

void UICtrl_SkillSlot::SetCategory(LevelUpChoiceType category, const std::string& nameText) {
    // Stored before the widget checks, since the click depends on it even where the slot has no
    // category text or background.
    category_ = category;
    if (TxtCategory != nullptr) TxtCategory->SetText(nameText);
    if (ImgCategoryBg == nullptr) return;
    switch (category) {
        case LevelUpChoiceType::WeaponSkill:
        case LevelUpChoiceType::ActiveSkill:
        case LevelUpChoiceType::PassiveSkill:
        case LevelUpChoiceType::HpRecover:
            ImgCategoryBg->SetColor(CategoryColor(category));
            break;
        default:
            break;
    }
}

void UICtrl_SkillSlot::SetBadge(int value, bool shown) {
    if (GoAddExp != nullptr) GoAddExp->SetActive(shown);
    const GameDataManager* data = GameDataManager::Instance();
    if (TxtAddExp == nullptr || data == nullptr) return;
    // The text is written even for a hidden badge. The fit has to follow it, as the size depends
    // on the new text's length.
    TxtAddExp->SetText(data->GetText(kTxtAddExpBadge, {value}));
    FitBadgeText();
}

// The badge is one short line; where a language's word for experience is long (Thai, Vietnamese)
// the text gets smaller rather than wrapping out of the badge.
void UICtrl_SkillSlot::FitBadgeText() { HudLook::FitOnOneLine(TxtAddExp, kBadgeFontSize, kBadgeMinFontSize); }

// Runs the setter that filled the slot again with the stored id, so name, description and badge
// are looked up anew. Empty and locked slots fall to the default and keep their look, lock
// included.
void UICtrl_SkillSlot::RefreshTexts() {
    switch (category_) {
        case LevelUpChoiceType::WeaponSkill:
            SetWeaponSkill(skillId_);
            break;
        case LevelUpChoiceType::ActiveSkill:
            SetActiveSkill(skillId_);
            break;
        case LevelUpChoiceType::PassiveSkill:
            SetPassiveSkill(skillId_);
            break;
        case LevelUpChoiceType::HpRecover:
            SetHpRecover();
            break;
        default:
            break;
    }
}

// Applies the offer in a fixed order: the slot must hold something, the popup must accept the
// choice, and only then come the sound, the effect and the closing.
void UICtrl_SkillSlot::OnClickSelectSkillSlot() {
    // Checked before the popup is asked, so a tap on an empty slot never reaches TakeChoice.
    if (category_ == LevelUpChoiceType::None) return;
    UIPopup_SkillSelect* popup = GetComponentInParent<UIPopup_SkillSelect>();
    // A refusal ends the click before any effect. A slot with no popup above it skips this gate
    // and goes on.
    if (popup != nullptr && !popup->TakeChoice()) return;
    GameSoundManager::Instance()->PlaySound(SoundType::Click);
    const DotsSystemManager* dots = DotsSystemManager::Instance();
    PlayerDataManageSystemBase* bridge = dots != nullptr ? dots->PlayerDataSystem : nullptr;
    if (bridge != nullptr) {
        switch (category_) {
            case LevelUpChoiceType::WeaponSkill:
                // Passes the hundreds digit of the index, not the index itself: 1203 % 1000 is
                // 203, and 203 / 100 is 2.
                bridge->LevelUpWeaponSkill(skillId_ % 1000 / 100);
                break;
            case LevelUpChoiceType::ActiveSkill:
                bridge->AcquireActiveSkill(skillId_);
                break;
            case LevelUpChoiceType::PassiveSkill:
                bridge->AcquirePassiveSkill(skillId_);
                break;
            case LevelUpChoiceType::HpRecover: {
                const GameDataManager* data = GameDataManager::Instance();
                if (data != nullptr) bridge->RecoverPlayerHp(data->ConfigRow.MAX_LV_SKILL_HP_RECOVER);
                break;
            }
            default:
                break;
        }
    }
    // Closes the choice even when no player-data system was there to apply it.
    if (GameUIManager* ui = GameUIManager::Instance()) ui->SetLevelUpVisible(false);
}
