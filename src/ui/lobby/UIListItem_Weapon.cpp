/*
 * Draws one weapon's item from its table row and the player data, and handles the presses on it.
 * Init caches the type and the row that the later calls read. Level-up and gem purchase check
 * their conditions again, change the player data inside one save group and then refresh the weapon
 * tab. Weapon info and grade-up are left to popups of the lobby.
 */
#include "ui/lobby/UIListItem_Weapon.h"

#include "engine/core/GameObject.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "flow/SpriteResBundle.h"
#include "framework/CommonExtensionUtil.h"
#include "playerdata/GameDataManager.h"
#include "ui/lobby/UICtrl_WSkillSlot.h"
#include "ui/lobby/UIPanel_Lobby.h"
#include "ui/lobby/UIPopup_WGradeUp.h"
#include "ui/lobby/UIPopup_WInfo.h"
#include "ui/lobby/WeaponScreenLinks.h"

using L = WeaponScreenLinks;

namespace {

constexpr int kUnlockByStage = 1;
constexpr int kUnlockByGem = 2;
constexpr int kNormal = 1;

}  // namespace

void UIListItem_Weapon::Init(WeaponType type) {
    CurrType = type;
    CurrData = L::CurrentRow(type);
    const GameDataManager* data = L::Data();
    // When the row is missing, CurrData is already null here, so the click handlers refuse even
    // though the old pictures remain.
    if (CurrData == nullptr || data == nullptr) return;
    const Ostra79::TableWeapon& row = *CurrData;
    const int grade = data->GetWeaponGrade(type);
    // Weapon grades count from 1, so grade 1 displays the start grade itself; a start grade of 2
    // at weapon grade 3 displays 4. This number picks the backgrounds and the name colour.
    const int display = row.START_GRADE + grade - 1;
    const int cap = data->GetWeaponMaxLevel(type);
    const bool owned = data->IsWeaponOwned(type);
    const bool atCap = row.LEVEL >= cap;
    if (const SpriteResBundle* sprites = L::Sprites()) {
        L::SetSprite(ImgItemBg, sprites->GetWeaponListItemBg(display));
        L::SetSprite(ImgIconBg, sprites->GetWeaponListSlotBg(display));
        L::SetSprite(ImgIcon, sprites->GetWeaponIcon(type));
    }
    L::SetText(TxtName, data->GetText(row.WEAPON_NAME));
    L::SetColor(TxtName, L::GradeFontColor(display));
    L::SetText(TxtLevel, data->GetText(LevelTextIndex, {row.LEVEL, cap}));
    L::SetText(TxtAtk, data->GetText(AtkTextIndex, {CommonExtensionUtil::ToNumberText(row.ATK)}));
    if (TxtLevelUpPrice != nullptr) {
        TxtLevelUpPrice->SetText(CommonExtensionUtil::ToNumberText(row.LEVELUP_PRICE));
        TxtLevelUpPrice->SetColor(data->GoldCount >= row.LEVELUP_PRICE ? L::White : L::Red);
        TxtLevelUpPrice->gameObject()->SetActive(!atCap);
    }
    // UNLOCK_PRICE has two meanings: a stage number for a weapon unlocked by stage, a gem price
    // for one unlocked by gems. Both texts are filled, and the visibility set further down decides
    // which one is seen.
    L::SetText(TxtUnlockStage, data->GetText(UnlockStageTextIndex, {row.UNLOCK_PRICE}));
    L::SetText(TxtUnlockGemPrice, CommonExtensionUtil::ToNumberText(row.UNLOCK_PRICE));
    L::SetText(TxtGradeUpBtn, data->GetText(grade >= MaxGrade ? MaxGradeTextIndex : GradeUpTextIndex));
    for (int tier = 1; tier <= MaxGrade; ++tier) {
        const auto slot = static_cast<std::size_t>(tier - 1);
        // Tiers count from 1 and slots from 0. An item with fewer slots than tiers fills those it
        // has.
        if (slot < SkillSlots.size() && SkillSlots[slot] != nullptr) SkillSlots[slot]->Init(L::TierRow(row.WEAPON_TYPE, tier), nullptr);
    }
    L::Show(GoEquipped, data->EquippedWeapon == static_cast<int>(type));
    // An owned weapon is never covered: the starting weapon names no stage to clear.
    L::Show(GoStageLocked, row.UNLOCK_TYPE == kUnlockByStage && !owned && !data->IsStageCleared(row.UNLOCK_PRICE, kNormal));
    L::Show(GoUnlockGemBtn, row.UNLOCK_TYPE == kUnlockByGem && !owned);
    L::Show(GoUnlockGemBtnDim, data->GemCount < row.UNLOCK_PRICE);
    L::Show(GoLevelUpBtn, owned);
    // Reaching the level cap dims the button whatever the gold; gold exactly equal to the price is
    // enough.
    L::Show(GoLevelUpBtnDim, atCap || data->GoldCount < row.LEVELUP_PRICE);
    L::Show(GoGradeUpBtn, owned);
    L::Show(GoGradeUpBtnDim, grade >= MaxGrade);
    L::Show(GoLevelUpComplete, atCap);
    RefreshRedDots();
}

void UIListItem_Weapon::RefreshRedDots() {
    const GameDataManager* data = L::Data();
    if (data == nullptr) return;
    L::Show(GoRedDot_NewUnlock, data->IsWeaponNewlyUnlocked(CurrType));
    L::Show(GoRedDot_GradeUp, data->CanWeaponGradeUp(CurrType));
}

void UIListItem_Weapon::RefreshWeaponTab() { L::RefreshWeaponTab(); }

void UIListItem_Weapon::OnClickItem() {
    if (CurrData == nullptr) return;
    L::Click();
    UIPanel_Lobby* lobby = L::Lobby();
    if (lobby != nullptr && lobby->PopupWeaponInfo != nullptr) lobby->PopupWeaponInfo->Init(CurrData);
    // Opening the info counts as having seen the new weapon. The mark is cleared before the dots
    // are refreshed, so its dot goes out with this click.
    if (GameDataManager* data = L::Data()) data->ClearWeaponNewlyUnlocked(CurrType);
    RefreshRedDots();
}

// The level is granted only where a row for the next level stands, so a cap beyond the table never
// takes gold for a level the weapon cannot show.
bool UIListItem_Weapon::CanLevelUp() const {
    const GameDataManager* data = L::Data();
    if (CurrData == nullptr || data == nullptr || !data->IsWeaponOwned(CurrType)) return false;
    if (CurrData->LEVEL >= data->GetWeaponMaxLevel(CurrType) || data->GoldCount < CurrData->LEVELUP_PRICE) return false;
    // The next level is looked up at the following index, so the rows of one weapon must stand in
    // level order with consecutive WEAPON_INDEX values.
    return data->GetWeaponTableRow(CurrData->WEAPON_INDEX + 1) != nullptr;
}

void UIListItem_Weapon::OnClickLevelUp() {
    // This also guarantees that CurrData and the player data exist, which the lines below use
    // unchecked.
    if (!CanLevelUp()) return;
    L::Click();
    GameDataManager* data = L::Data();
    // Read before the level rises: the price belongs to the level being left, and a new Init can
    // point CurrData at another row.
    const int price = CurrData->LEVELUP_PRICE;
    {
        // Held across all three changes and released before the tab is refreshed.
        auto saved = data->GroupSaves();
        data->WeaponLevelUp(CurrType);
        data->ClearWeaponNewlyUnlocked(CurrType);
        data->AddGold(-static_cast<std::int64_t>(price));
    }
    RefreshWeaponTab();
    if (FxLevelUp != nullptr) {
        FxLevelUp->Stop(true);
        FxLevelUp->Play();
    }
}

void UIListItem_Weapon::OnClickUnlockByGem() {
    GameDataManager* data = L::Data();
    if (CurrData == nullptr || data == nullptr || data->IsWeaponOwned(CurrType) || CurrData->UNLOCK_TYPE != kUnlockByGem ||
        data->GemCount < CurrData->UNLOCK_PRICE) {
        return;
    }
    L::Click();
    const int price = CurrData->UNLOCK_PRICE;
    {
        auto saved = data->GroupSaves();
        data->SetWeaponLevel(CurrType, 1);
        // Level 1 is what should make the weapon owned. If that did not take effect, the return
        // comes before any gems are taken or the weapon is equipped.
        if (!data->IsWeaponOwned(CurrType)) return;
        data->AddGem(-static_cast<std::int64_t>(price));
        data->SetEquippedWeapon(CurrType);
    }
    RefreshWeaponTab();
}

// The top grade's dimmed cover stands over the button; a press that reaches it anyway does nothing.
void UIListItem_Weapon::OnClickGradeUp() {
    const GameDataManager* data = L::Data();
    if (CurrData == nullptr || data == nullptr || data->GetWeaponGrade(CurrType) >= MaxGrade) return;
    L::Click();
    UIPanel_Lobby* lobby = L::Lobby();
    if (lobby != nullptr && lobby->PopupWGradeUp != nullptr) lobby->PopupWGradeUp->Init(CurrType);
}
