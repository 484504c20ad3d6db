#pragma once
// One floating damage number over the world point of a hit; the panel keeps a fixed ring of them.
// The number stays on its world point while the camera moves; the rise tween moves the text inside
// that placement.
#include "engine/core/Component.h"
#include "engine/math/MathTypes.h"

namespace engine {
class RectTransform;
class Text;
}  // namespace engine
class OstraTweenPosition;
class OstraTweenPunchScale;

class UICtrl_DamageFloating : public engine::Component {
public:
    static constexpr int CriticalFontSize = 70;
    static constexpr int NormalFontSize = 44;

    engine::Text* TxtDam = nullptr;
    OstraTweenPosition* OtwPos = nullptr;
    OstraTweenPunchScale* OtwScale = nullptr;

    // Shows the value rounded up (12.1 shows 13): gold and large for a critical hit, red otherwise;
    // restarts a number that is still rising; the newest number draws above the others.
    void Show(float value, const engine::float3& worldPosition, bool isCritical);
    void Hide();

    void LateUpdate() override;

    const engine::float3& WorldAnchor() const { return worldAnchor_; }

private:
    engine::RectTransform* OwnRect();

    engine::RectTransform* rect_ = nullptr;
    engine::float3 worldAnchor_{0.0f};
};
