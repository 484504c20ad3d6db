#pragma once
// The ammunition counter and its reload gauge, shown beside the player (one unit to its right and
// 0.4 forward, on the ground) while a player object exists.
#include "engine/core/Component.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

class UICtrl_Ammo : public engine::Component {
public:
    engine::Image* ImgReloading = nullptr;  // the reload gauge, by its fill
    engine::Text* TxtAmmoCnt = nullptr;

    // Gauge empty; the control is shown only for an equipped weapon with a magazine, full.
    void Init();
    void SetAmmoCount(int count);
    // From the current fill when a reload is still running (else from full) down to empty over
    // `seconds`, linear.
    void StartReloadGauge(float seconds);
    void StopReloadGauge();

    void LateUpdate() override;
};
