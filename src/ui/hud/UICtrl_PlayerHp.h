#pragma once
// The player's health bar, floating above the player (5 units up) while a player object exists.
#include "engine/core/Component.h"

class SlicedFilledImage;

class UICtrl_PlayerHp : public engine::Component {
public:
    static constexpr float FillDuration = 0.1f;

    SlicedFilledImage* ImgHp = nullptr;

    // Kills a running fill animation; animate: to the ratio in 0.1 s, out-quad; otherwise at once.
    void SetHp(float ratio, bool animate);

    void LateUpdate() override;
};
