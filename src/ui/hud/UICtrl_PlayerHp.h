#pragma once
// The player's HP bar on the in-game panel.
#include "engine/core/Component.h"

namespace engine {
class Image;
}

class UICtrl_PlayerHp : public engine::Component {
public:
    static constexpr float FillDuration = 0.1f;

    engine::Image* ImgHp = nullptr;

    // Stops a running fill tween; animate tweens the fill to the ratio in 0.1 s, otherwise it is
    // set at once. Nothing without an HP image.
    void SetHp(float ratio, bool animate);
};
