#pragma once
// The stat popup of the equipment tab: the ten stats of the chosen character with the worn weapon's
// attack and the equipment bonuses, read each time it opens.
#include <string>

#include "engine/core/Component.h"

namespace engine {
class Text;
}

class UIPopup_PStat : public engine::Component {
public:
    // Percentage stats are fractions shown × 100.
    static constexpr const char* WholeNumberFormat = "0";
    static constexpr const char* FractionFormat = "0.##";
    static constexpr const char* RecoveryFormat = "{0}%/s";
    static constexpr const char* PercentFormat = "{0}%";

    engine::Text* TxtHp = nullptr;
    engine::Text* TxtAtk = nullptr;
    engine::Text* TxtRecovery = nullptr;
    engine::Text* TxtSpeed = nullptr;
    engine::Text* TxtCriRate = nullptr;
    engine::Text* TxtCriDam = nullptr;
    engine::Text* TxtMeleeBonus = nullptr;
    engine::Text* TxtRangeBonus = nullptr;
    engine::Text* TxtSeEff = nullptr;
    engine::Text* TxtSeResist = nullptr;

    void OnEnable() override;
    void Refresh();
    bool IsOpen() const;
    void Close();
    void OnClickClose();

    // A fraction × 100 in the whole-number format, or the fractional one when it has a fraction.
    static std::string HundredfoldText(float value);
};
