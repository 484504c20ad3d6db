/*
 * Reads the stats of the selected player row together with the equipment bonuses and writes them
 * as text into the popup's labels. Enabling the object runs Refresh, so the numbers are renewed at
 * each opening and stay fixed until the next Refresh. Fractions go through HundredfoldText, and
 * the caller adds the unit.
 */
#include "ui/lobby/UIPopup_PStat.h"

#include <cmath>

#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "flow/GameSoundManager.h"
#include "framework/CommonExtensionUtil.h"
#include "playerdata/GameDataManager.h"

std::string UIPopup_PStat::HundredfoldText(float value) {
    // Rounded to a hundredth first, so 0.125 × 100 reads 12.5 and 0.07 × 100 reads 7, not 7.0000005.
    const double shown = engine::Format::RoundHalfEven(static_cast<double>(value) * 100.0, 2);
    // Testing the rounded value picks the format: 0.5 becomes 50 and reads "50", while 0.33333
    // becomes 33.33 and keeps both decimals.
    return engine::Format::Number(shown, std::floor(shown) == shown ? WholeNumberFormat : FractionFormat);
}

void UIPopup_PStat::OnEnable() { Refresh(); }

void UIPopup_PStat::Refresh() {
    const GameDataManager* data = GameDataManager::Instance();
    if (data == nullptr) return;
    const Ostra79::TablePlayer* row = data->GetSelectedPlayerRow();
    const StatMap bonuses = data->GetEquippedStatBonuses();
    // Row and bonuses are fetched once above, so the stats of one refresh come from the same
    // snapshot.
    auto value = [&](StatType type) { return data->GetPlayerBaseStat(type, row, bonuses); };
    auto set = [](engine::Text* text, const std::string& shown) {
        if (text != nullptr) text->SetText(shown);
    };
    // Recovery and speed bypass this helper: recovery has its own per-second format, and speed is
    // shown × 100 with no unit.
    auto percent = [&](StatType type) { return engine::Format::String(PercentFormat, HundredfoldText(value(type))); };
    set(TxtHp, CommonExtensionUtil::ToNumberText(engine::Format::RoundToInt(value(StatType::Hp))));
    set(TxtAtk, CommonExtensionUtil::ToNumberText(engine::Format::RoundToInt(value(StatType::Atk))));
    set(TxtRecovery, engine::Format::String(RecoveryFormat, HundredfoldText(value(StatType::Recovery))));
    set(TxtSpeed, HundredfoldText(value(StatType::MoveSpeed)));
    set(TxtCriRate, percent(StatType::CriticalRate));
    set(TxtCriDam, percent(StatType::Critical));
    set(TxtMeleeBonus, percent(StatType::MeleeAtkBonus));
    set(TxtRangeBonus, percent(StatType::RangeAtkBonus));
    set(TxtSeEff, percent(StatType::SeEff));
    set(TxtSeResist, percent(StatType::SeResist));
}

bool UIPopup_PStat::IsOpen() const { return gameObject()->activeInHierarchy(); }

void UIPopup_PStat::Close() { gameObject()->SetActive(false); }

void UIPopup_PStat::OnClickClose() {
    GameSoundManager::Instance()->PlaySound(SoundType::Click, 0.0f);
    Close();
}
