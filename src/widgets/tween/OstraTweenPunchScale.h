#pragma once
// A punch of its own object's local scale (floating damage numbers). Stopping it puts the scale
// back to StartScale. Runs on the game clock.
#include <functional>

#include <glm/vec3.hpp>

#include "engine/tween/AnimationCurve.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
#include "widgets/tween/OstraTweenShaped.h"

class OstraTweenPunchScale : public OstraTweenShaped {
public:
    glm::vec3 StartScale{1.0f};
    glm::vec3 Punch{0.0f};
    float Delay = 0.0f;
    float Duration = 1.0f;
    int Loop = 1;
    engine::LoopType LoopType = engine::LoopType::Incremental;
    bool UseAnimationCurve = false;
    engine::Ease EaseType = engine::Ease::Linear;
    engine::AnimationCurve Curve = engine::AnimationCurve::Linear(0, 0, 1, 1);
    int Vibrato = 10;
    float Elasticity = 1.0f;

    OstraTweenPunchScale() : OstraTweenShaped("OstraTweenPunchScale") {}

    void Play(std::function<void()> endCallback = nullptr);
    // Also puts the local scale back to StartScale (and so does disabling).
    void Stop() override;
    void Init(bool stop);
};
