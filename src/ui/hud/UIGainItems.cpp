#include "ui/hud/UIGainItems.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Text.h"

void UIGainItems::TweenCount(int oldValue, int newValue) {
    if (newValue > 0) gameObject()->SetActive(true);
    target_ = newValue;
    engine::TweenManager& tweens = engine::TweenManager::Main();
    tweens.KillTarget(this);
    Show(oldValue);
    tweens.To<int>([this] { return shown_; }, [this](int v) { Show(v); }, newValue, CountDuration).SetTarget(this);
}

void UIGainItems::Show(int value) {
    shown_ = value;
    if (TxtCount != nullptr) TxtCount->SetText(std::to_string(value));
}
