/*
 * Fills the weapon popup from one table row and carries out its equip, level-up and gem unlock
 * presses. Init stores the row, and the press handlers act on that stored row, so Init has to run
 * before a press can do anything. Each handler checks its conditions again before it clicks or
 * changes data, then refreshes the weapon tab. A level-up stays open and runs Init on the new row,
 * while equipping and unlocking close the popup.
 */
#include "ui/lobby/UIPopup_WInfo.h"

#include <charconv>
#include <cmath>

#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "flow/SpriteResBundle.h"
#include "framework/CommonExtensionUtil.h"
#include "framework/GameTuningConstants.h"
#include "playerdata/GameDataManager.h"
#include "ui/lobby/UICtrl_WSkillSlot.h"
#include "ui/lobby/WeaponScreenLinks.h"

using L = WeaponScreenLinks;

namespace {

// Values of the row's UNLOCK_TYPE. A row with any other value shows neither the gem button nor the
// stage lock.
constexpr int kUnlockByStage = 1;
constexpr int kUnlockByGem = 2;
constexpr int kNormal = 1;
constexpr int kTierCount = 3;

}  // namespace

// A delay of 0.4 gives 25, or 75 with a multiplier of 3; a delay of 4 gives 2.5 and so 2.
// Multipliers below 2, the unread -1 among them, leave the speed as it is. A NaN is turned into 0
// before the cast, which would be undefined for it.
int UIPopup_WInfo::AttackSpeedOf(float attackDelay, int multiplier) {
    double speed = attackDelay == 0.0f ? 0.0 : 10.0 / static_cast<double>(attackDelay);
    if (multiplier >= 2) speed *= multiplier;
    if (!std::isfinite(speed)) return 0;
    return static_cast<int>(std::nearbyint(speed));
}

// 2.0 becomes "2" and 1.5 stays "1.5".
std::string UIPopup_WInfo::MeasureText(float value) {
    if (std::floor(value) == value) return engine::Format::Number(static_cast<std::int64_t>(value), "0");
    return engine::Format::Number(static_cast<double>(value), "0.0#");
}

// Takes the part of the skill value before the first slash, so "3/0.5" gives 3, and a value
// without a slash is read whole. Missing data leaves -1 in place, so a later Init tries again.
// Text that is not entirely an integer, such as "3.5", stores 1.
void UIPopup_WInfo::ReadGatlingMultiplier() {
    const GameDataManager* data = L::Data();
    if (data == nullptr) return;
    const Ostra79::TableWeaponSkill* skill = data->FindWeaponSkillRow(static_cast<int>(WeaponType::Gatling), 1, 1);
    if (skill == nullptr || skill->SKILL_VALUE.empty()) return;
    const std::string first = skill->SKILL_VALUE.substr(0, skill->SKILL_VALUE.find('/'));
    int value = 0;
    const char* end = first.data() + first.size();
    const auto [stop, error] = std::from_chars(first.data(), end, value);
    GatlingAtkSpeedMul = error == std::errc() && stop == end ? value : 1;
}

void UIPopup_WInfo::Init(const Ostra79::TableWeapon* row) {
    // Stored before the null check, so a null row also clears the old one and the press handlers
    // then do nothing. The popup's visibility is left alone in that case.
    CurrData = row;
    const GameDataManager* data = L::Data();
    if (row == nullptr || data == nullptr) return;
    const auto type = static_cast<WeaponType>(row->WEAPON_TYPE);
    if (type == WeaponType::Gatling && GatlingAtkSpeedMul == -1) ReadGatlingMultiplier();
    // The grade shown counts up from the row's starting grade: START_GRADE 2 with weapon grade 3
    // shows 4, and weapon grade 1 shows the starting grade itself.
    const int display = row->START_GRADE + data->GetWeaponGrade(type) - 1;
    const int cap = data->GetWeaponMaxLevel(type);
    const bool owned = data->IsWeaponOwned(type);
    const bool gun = GameTuningConstants::IsGunWeapon(type);
    if (const SpriteResBundle* sprites = L::Sprites()) {
        L::SetSprite(ImgIconBg, sprites->GetWeaponListSlotBg(display));
        L::SetSprite(ImgIcon, sprites->GetWeaponIcon(type));
        L::SetSprite(ImgGrade, sprites->GetGradeBg(static_cast<GradeType>(display)));
    }
    L::SetText(TxtName, data->GetText(row->WEAPON_NAME));
    L::SetColor(TxtName, L::GradeFontColor(display));
    L::SetText(TxtLevel, engine::Format::String(LevelFormat, row->LEVEL, cap));
    L::SetText(TxtAtk, CommonExtensionUtil::ToNumberText(row->ATK));
    // Guns show ATK_RANGE and the other weapons ATK_DIST.
    L::SetText(TxtAtkRange, engine::Format::String(RangeFormat, MeasureText(gun ? row->ATK_RANGE : row->ATK_DIST)));
    const int multiplier = type == WeaponType::Gatling ? GatlingAtkSpeedMul : 1;
    L::SetText(TxtAtkSpeed, CommonExtensionUtil::ToNumberText(AttackSpeedOf(row->ATK_DELAY, multiplier)));
    L::SetText(TxtAmmoCnt, gun ? CommonExtensionUtil::ToNumberText(row->BULLET_CAPACITY) : std::string(MeleeAmmoText));
    L::SetText(TxtReload, gun ? data->GetText(ReloadTextIndex, {MeasureText(row->RELOAD_TIME)}) : std::string(MeleeReloadText));
    // UNLOCK_PRICE has two meanings: the stage to clear for a stage unlock, the gems to pay for a
    // gem unlock. Both texts are filled here, and the switches below decide which of them is seen.
    L::SetText(TxtStageClear, data->GetText(StageClearTextIndex, {row->UNLOCK_PRICE}));
    if (TxtLevelUpPrice != nullptr) {
        TxtLevelUpPrice->SetText(CommonExtensionUtil::ToNumberText(row->LEVELUP_PRICE));
        TxtLevelUpPrice->SetColor(data->GoldCount >= row->LEVELUP_PRICE ? L::White : L::Red);
        TxtLevelUpPrice->gameObject()->SetActive(row->LEVEL < cap);
    }
    L::SetText(TxtUnlockGemPrice, CommonExtensionUtil::ToNumberText(row->UNLOCK_PRICE));
    for (int tier = 1; tier <= kTierCount; ++tier) {
        const auto slot = static_cast<std::size_t>(tier - 1);
        // Tiers 1 to 3 go to slots 0 to 2; a shorter list just shows fewer tiers.
        if (slot < SkillSlots.size() && SkillSlots[slot] != nullptr) SkillSlots[slot]->Init(L::TierRow(row->WEAPON_TYPE, tier), nullptr);
    }
    const bool equipped = data->EquippedWeapon == row->WEAPON_TYPE;
    L::Show(GoEquipped, equipped);
    L::Show(GoEquipBtn, owned && !equipped);
    L::Show(GoLevelUpBtn, owned);
    // Dimmed at the level cap as well as when gold is short: level 10 of 10 is dim whatever the
    // gold.
    L::Show(GoLevelUpBtnDim, !(row->LEVEL < cap && data->GoldCount >= row->LEVELUP_PRICE));
    L::Show(GoLevelUpComplete, row->LEVEL >= cap);
    L::Show(GoUnlockGemBtn, row->UNLOCK_TYPE == kUnlockByGem && !owned);
    L::Show(GoUnlockGemBtnDim, data->GemCount < row->UNLOCK_PRICE);
    // An owned weapon shows no stage to clear: the starting weapon names none.
    L::Show(GetStageLockObject(), row->UNLOCK_TYPE == kUnlockByStage && !owned && !data->IsStageCleared(row->UNLOCK_PRICE, kNormal));
    // Shown last, once the texts, pictures and buttons hold the new weapon.
    gameObject()->SetActive(true);
}

void UIPopup_WInfo::Close() { gameObject()->SetActive(false); }

bool UIPopup_WInfo::IsOpen() const { return gameObject()->activeInHierarchy(); }

void UIPopup_WInfo::RefreshWeaponTab() { L::RefreshWeaponTab(); }

engine::GameObject* UIPopup_WInfo::GetStageLockObject() const { return TxtStageClear != nullptr ? TxtStageClear->gameObject() : nullptr; }

void UIPopup_WInfo::OnClickEquip() {
    GameDataManager* data = L::Data();
    if (CurrData == nullptr || data == nullptr) return;
    const auto type = static_cast<WeaponType>(CurrData->WEAPON_TYPE);
    // A refused press ends before the click sound, so it changes nothing and stays silent.
    if (!data->IsWeaponOwned(type) || data->EquippedWeapon == CurrData->WEAPON_TYPE) return;
    L::Click();
    data->SetEquippedWeapon(type);
    RefreshWeaponTab();
    Close();
}

// Granted only where a row for the next level stands: the price is never taken for a level the
// weapon cannot reach.
void UIPopup_WInfo::OnClickLevelUp() {
    GameDataManager* data = L::Data();
    if (CurrData == nullptr || data == nullptr) return;
    const auto type = static_cast<WeaponType>(CurrData->WEAPON_TYPE);
    // The row of the next level is looked up at the current index plus one.
    if (!data->IsWeaponOwned(type) || CurrData->LEVEL >= data->GetWeaponMaxLevel(type) || data->GoldCount < CurrData->LEVELUP_PRICE ||
        data->GetWeaponTableRow(CurrData->WEAPON_INDEX + 1) == nullptr) {
        return;
    }
    L::Click();
    // Copied before the level changes, so the gold taken is the price of the level being left.
    const int price = CurrData->LEVELUP_PRICE;
    {
        // The handle lives to the end of this block, so the new level and the payment both fall
        // within it, and the refreshes below run after it is gone.
        auto saved = data->GroupSaves();
        data->WeaponLevelUp(type);
        data->AddGold(-static_cast<std::int64_t>(price));
    }
    RefreshWeaponTab();
    // Loads the row of the level just reached, so the next press checks and pays that row's price.
    Init(data->GetWeaponTableRow(data->GetWeaponIdFor(type)));
    if (FxLevelUp != nullptr) {
        // Stopped before it is played, so that quick level-ups start the effect over.
        FxLevelUp->Stop(true);
        FxLevelUp->Play();
    }
}

void UIPopup_WInfo::OnClickUnlock() {
    GameDataManager* data = L::Data();
    if (CurrData == nullptr || data == nullptr) return;
    const auto type = static_cast<WeaponType>(CurrData->WEAPON_TYPE);
    if (data->IsWeaponOwned(type) || CurrData->UNLOCK_TYPE != kUnlockByGem || data->GemCount < CurrData->UNLOCK_PRICE) return;
    L::Click();
    const int price = CurrData->UNLOCK_PRICE;
    {
        auto saved = data->GroupSaves();
        data->SetWeaponLevel(type, 1);
        // The gems are taken only once the weapon counts as owned; if it does not, the return
        // leaves them untouched.
        if (!data->IsWeaponOwned(type)) return;
        data->AddGem(-static_cast<std::int64_t>(price));
    }
    RefreshWeaponTab();
    Close();
}

void UIPopup_WInfo::OnClickClose() {
    L::Click();
    Close();
}
