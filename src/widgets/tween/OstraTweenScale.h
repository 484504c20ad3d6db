#pragma once
// Tweens the local scale of its own object (pops on the equipment tab, result screen and popups).
#include <functional>

#include <glm/vec3.hpp>

#include "engine/tween/AnimationCurve.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
#include "widgets/tween/OstraTweenShaped.h"

class OstraTweenScale : public OstraTweenShaped {
public:
    glm::vec3 StartScale{1.0f};
    glm::vec3 EndScale{1.0f};
    bool IgnoreTimeScale = false;
    bool IsAlwaysPlay = false;
    float Delay = 0.0f;
    float Duration = 1.0f;
    int Loop = 1;
    engine::LoopType LoopType = engine::LoopType::Incremental;
    engine::Ease EaseType = engine::Ease::Linear;
    bool UseAnimationCurve = false;
    engine::AnimationCurve Curve = engine::AnimationCurve::Linear(0, 0, 1, 1);

    OstraTweenScale() : OstraTweenShaped("OstraTweenScale") {}

    void Play(std::function<void()> endCallback = nullptr);
    void Init(bool stop);
    // Whether its tween is alive, active object or not.
    bool IsPlaying() const;

protected:
    bool PlaysBySelf() const override { return IsAlwaysPlay; }
    void PlayBySelf() override { Play(); }
};
