#pragma once
// The tooltip of the gem counter: it empties its text when it shows and hides at the next key or
// touch, wherever it lands.
#include "engine/core/Component.h"

namespace engine {
class RectTransform;
class Text;
}  // namespace engine

class UIToolTip_CashGem : public engine::Component {
public:
    engine::Text* TxtDesc = nullptr;

    void Awake() override;
    void OnEnable() override;
    void Update() override;
    void Hide();
    // Whether the screen point (reference pixels, origin lower left) lies inside the tooltip.
    bool ContainsScreenPoint(float x, float y) const;

private:
    engine::RectTransform* rect_ = nullptr;
};
