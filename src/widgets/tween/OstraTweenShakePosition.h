#pragma once
// A shake of its own object's position around StartPosition (the chest-opening control, the camera
// shake). Runs on the game clock.
#include <functional>

#include <glm/vec3.hpp>

#include "engine/tween/AnimationCurve.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
#include "widgets/tween/OstraTweenShaped.h"

class OstraTweenShakePosition : public OstraTweenShaped {
public:
    glm::vec3 StartPosition{0.0f};
    float Strength = 1.0f;
    bool IsFadeOut = true;
    bool IsLocal = true;
    float Delay = 0.0f;
    float Duration = 1.0f;
    int Loop = 1;
    engine::LoopType LoopType = engine::LoopType::Incremental;
    bool UseAnimationCurve = false;
    engine::Ease EaseType = engine::Ease::Linear;
    engine::AnimationCurve Curve = engine::AnimationCurve::Linear(0, 0, 1, 1);
    int Vibrato = 10;
    int Randomness = 90;  // degrees

    OstraTweenShakePosition() : OstraTweenShaped("OstraTweenShakePosition") {}

    void Play(std::function<void()> endCallback = nullptr);
    void Init(bool stop);

private:
    void WriteStart();
};
