#include "ui/lobby/UIPopup_WGradeUpSucc.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "flow/SpriteResBundle.h"
#include "playerdata/GameDataManager.h"
#include "ui/lobby/WeaponScreenLinks.h"

using L = WeaponScreenLinks;

void UIPopup_WGradeUpSucc::Init(const Ostra79::TableWeaponSkill* row) {
    const GameDataManager* data = L::Data();
    if (row == nullptr || data == nullptr) return;
    const auto weapon = static_cast<WeaponType>(row->WEAPON_TYPE);
    if (const SpriteResBundle* sprites = L::Sprites()) {
        L::SetSprite(ImgIcon, sprites->GetWeaponIcon(weapon));
        L::SetSprite(ImgGrade, sprites->GetGradeBg(static_cast<GradeType>(row->DISP_GRADE)));
        L::SetSprite(ImgUnlockSkillIcon, sprites->GetWeaponSkillIcon2(weapon, row->SKILL_GRADE));
    }
    L::SetText(TxtLvLimitPrev, std::to_string(data->GetWeaponMaxLevelForGrade(row->SKILL_GRADE - 1)));
    L::SetText(TxtLvLimitNext, std::to_string(data->GetWeaponMaxLevelForGrade(row->SKILL_GRADE)));
    L::SetText(TxtUnlockSkillDesc, data->GetText(row->UI_DESC_IDX));
    gameObject()->SetActive(true);
    if (GoCloseBtn != nullptr) {
        GoCloseBtn->SetActive(false);
        if (HasCloseBtnRoutine) StopRoutine(CloseBtnRoutine);
        CloseBtnRoutine = StartRoutine(CreateCloseDelayRoutine());
        HasCloseBtnRoutine = true;
    }
}

bool UIPopup_WGradeUpSucc::IsOpen() const { return gameObject()->activeInHierarchy(); }

bool UIPopup_WGradeUpSucc::CanClose() const { return GoCloseBtn != nullptr && GoCloseBtn->activeInHierarchy(); }

void UIPopup_WGradeUpSucc::OnClickClose() {
    L::Click();
    gameObject()->SetActive(false);
}

void UIPopup_WGradeUpSucc::OnDisable() {
    if (HasCloseBtnRoutine) StopRoutine(CloseBtnRoutine);
    HasCloseBtnRoutine = false;
    CloseBtnRoutine = {};
}

engine::Routine UIPopup_WGradeUpSucc::CreateCloseDelayRoutine() { return WeaponGradeUpCloseDelayRoutine(this); }

engine::Routine UIPopup_WGradeUpSucc::WeaponGradeUpCloseDelayRoutine(UIPopup_WGradeUpSucc* popup) {
    if (popup->GoCloseBtn == nullptr) co_return;
    co_await engine::WaitForSeconds(CloseDelaySeconds);
    if (popup->GoCloseBtn != nullptr) popup->GoCloseBtn->SetActive(true);
}
