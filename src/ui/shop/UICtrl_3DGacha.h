#pragma once
// The 3D chest-opening view. This part holds what the UI manager reaches: the two opening
// animations, which show the view and end with their completion action, and whether it shows.
#include <functional>

#include "engine/core/Component.h"
#include "tables/TableEnums.h"

class UICtrl_3DGacha : public engine::Component {
public:
    static constexpr float OpenAnimSeconds = 1.0f;

    // Chests of weapon chips (WChipBox) or equipment (EquipBox), the special chest when special.
    void PlayBoxOpenAnim(RewardType kind, bool special, std::function<void()> onEnd);
    void PlayWeaponBoxOpenAnim(bool special, std::function<void()> onEnd);
    bool IsOpen() const;

    RewardType ShownKind = RewardType::None;  // None: the weapon chest
    bool ShownSpecial = false;

private:
    static engine::Routine OpenRoutine(std::function<void()> onEnd);
};
