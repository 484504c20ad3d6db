#pragma once
// A gained-goods counter of the in-game panel (gold, gem, chip).
#include "engine/core/Component.h"

namespace engine {
class Text;
}

class UIGainItems : public engine::Component {
public:
    static constexpr float CountDuration = 1.5f;

    engine::Text* TxtCount = nullptr;

    // Shows the counter when the new value is above 0 and counts from the old value to the new one
    // in 1.5 seconds.
    void TweenCount(int oldValue, int newValue);

    int ShownValue() const { return shown_; }
    int TargetValue() const { return target_; }

private:
    void Show(int value);
    int shown_ = 0;
    int target_ = 0;
};
