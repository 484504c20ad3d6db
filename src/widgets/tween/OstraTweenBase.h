#pragma once
// Shared ground of the tween components: each tags every tween it starts with its own id
// ("<instance id>_<class name>") and finds it again only by that id, so a component holds no tween
// object between calls and two components never touch each other's tweens.
#include <string>

#include "engine/core/Component.h"
#include "engine/tween/AnimationCurve.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"

class OstraTweenBase : public engine::Component {
public:
    std::string GetTweenId() const;

protected:
    explicit OstraTweenBase(const char* className) : className_(className) {}

    // How one play runs: delay, loops, ease (the curve when useCurve) and clock.
    struct Timing {
        float Delay = 0.0f;
        int Loop = 1;
        engine::LoopType LoopKind = engine::LoopType::Restart;
        engine::Ease EaseKind = engine::Ease::Linear;
        const engine::AnimationCurve* Curve = nullptr;  // used instead of EaseKind when set
        bool IgnoreTimeScale = false;
    };
    // Gives the tween this component's id and the timing, and ties it to this component's life.
    engine::Tween& Tag(engine::Tween& tween, const Timing& timing) const;
    bool IsTweenAlive() const;
    // Kills this component's tweens without completing them (no end callback).
    void KillTween() const;

private:
    const char* className_;
};
