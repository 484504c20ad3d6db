#include "ui/lobby/UIPopup_SkillInfo.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "flow/SpriteResBundle.h"
#include "playerdata/GameDataManager.h"
#include "ui/lobby/WeaponScreenLinks.h"

using L = WeaponScreenLinks;

namespace {

constexpr glm::vec2 kNameWithoutBadge{-122.0f, -202.0f};
constexpr glm::vec2 kNameWithBadge{-52.0f, -202.0f};

}  // namespace

void UIPopup_SkillInfo::InitWeaponSkill(const Ostra79::TableWeaponSkill* row) {
    const GameDataManager* data = L::Data();
    if (row == nullptr || data == nullptr) return;
    SetName(data->GetText(row->SKILL_NAME_IDX));
    SetDesc(data->GetText(row->UI_DESC_IDX));
    const auto weapon = static_cast<WeaponType>(row->WEAPON_TYPE);
    if (const SpriteResBundle* sprites = L::Sprites()) {
        SetIcon(sprites->GetWeaponSkillIcon2(weapon, row->SKILL_GRADE));
        SetIconBg(sprites->GetWeaponSkillSlotBg(row->DISP_GRADE));
    }
    SetWeaponSkillLevelLines(row->WEAPON_SKILL_INDEX);
    SetGrade(row->DISP_GRADE);
    const bool locked = !data->IsWeaponOwned(weapon) || data->GetWeaponGrade(weapon) < row->SKILL_GRADE;
    SetLocked(row->SKILL_GRADE, locked);
    gameObject()->SetActive(true);
}

void UIPopup_SkillInfo::InitActiveSkill(const Ostra79::TableActiveSkill* row) {
    const GameDataManager* data = L::Data();
    if (row == nullptr || data == nullptr) return;
    SetName(data->GetText(row->SKILL_NAME_IDX));
    SetDesc(data->GetText(row->UI_DESC_IDX));
    if (const SpriteResBundle* sprites = L::Sprites()) {
        SetIcon(sprites->GetActiveSkillIcon(GameTuningConstants::ActiveSkillKindOf(row->ACTIVE_SKILL_INDEX)));
        SetIconBg(sprites->GetWeaponSkillSlotBg(1));
    }
    SetActiveSkillLevelLines(row->ACTIVE_SKILL_INDEX);
    SetLocked(0, false);
    SetGrade(0);
    gameObject()->SetActive(true);
}

void UIPopup_SkillInfo::SetName(const std::string& name) { L::SetText(Txt_Name, name); }
void UIPopup_SkillInfo::SetDesc(const std::string& desc) { L::SetText(Txt_Desc, desc); }
void UIPopup_SkillInfo::SetIcon(std::shared_ptr<engine::Sprite> sprite) { L::SetSprite(Img_Icon, std::move(sprite)); }
void UIPopup_SkillInfo::SetIconBg(std::shared_ptr<engine::Sprite> sprite) { L::SetSprite(Img_IconBg, std::move(sprite)); }

void UIPopup_SkillInfo::SetWeaponSkillLevelLines(int firstRowId) {
    const GameDataManager* data = L::Data();
    if (data == nullptr) return;
    for (int i = 0; i < GameTuningConstants::MaxSkillLevel; ++i) {
        const Ostra79::TableWeaponSkill* row = data->GetWeaponSkillRow(firstRowId + i);
        if (row == nullptr) break;
        L::SetText(Txt_InfoList[static_cast<std::size_t>(i)], data->GetText(row->SKILL_DESC_IDX));
    }
}

void UIPopup_SkillInfo::SetActiveSkillLevelLines(int firstRowId) {
    const GameDataManager* data = L::Data();
    if (data == nullptr) return;
    for (int i = 0; i < GameTuningConstants::MaxSkillLevel; ++i) {
        const Ostra79::TableActiveSkill* row = data->GetActiveSkillRow(firstRowId + i);
        if (row == nullptr) break;
        L::SetText(Txt_InfoList[static_cast<std::size_t>(i)], data->GetText(row->SKILL_DESC_IDX));
    }
}

void UIPopup_SkillInfo::SetGrade(int displayGrade) {
    if (Img_Grade != nullptr) {
        if (displayGrade != 0) {
            if (const SpriteResBundle* sprites = L::Sprites()) Img_Grade->SetSprite(sprites->GetGradeBg(static_cast<GradeType>(displayGrade)));
        }
        Img_Grade->gameObject()->SetActive(displayGrade != 0);
    }
    if (Txt_Name != nullptr) {
        if (auto* rect = dynamic_cast<engine::RectTransform*>(Txt_Name->transform())) {
            rect->SetAnchoredPosition(displayGrade == 0 ? kNameWithoutBadge : kNameWithBadge);
        }
    }
}

void UIPopup_SkillInfo::SetLocked(int tier, bool locked) {
    if (Txt_Locked == nullptr) return;
    if (locked) {
        Txt_Locked->SetText(tier == 1 ? L::Text(TierOneLockTextIndex) : L::Text(HigherTierLockTextIndex, {tier - 1}));
    }
    Txt_Locked->gameObject()->SetActive(locked);
}

bool UIPopup_SkillInfo::IsOpen() const { return gameObject()->activeInHierarchy(); }

void UIPopup_SkillInfo::Close() { gameObject()->SetActive(false); }

void UIPopup_SkillInfo::OnClick_Close() {
    L::Click();
    Close();
}
