/*
 * Holds the settings of a rotation tween, which Play reads on each call; OstraTweenRoulette fills
 * several of them in before it plays.
 */
#pragma once
// Tweens the local or world rotation of its own object between Euler angles (the ultimate button,
// the roulette needle).
#include <functional>

#include <glm/vec3.hpp>

#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenShortcuts.h"
#include "widgets/tween/OstraTweenShaped.h"

class OstraTweenRotation : public OstraTweenShaped {
public:
    glm::vec3 StartAngle{0.0f};
    glm::vec3 EndAngle{0.0f};
    engine::RotateMode RotMode = engine::RotateMode::Fast;
    bool IgnoreTimeScale = false;
    bool IsAlwaysPlay = false;
    // Applies to the start angle and the tween alike.
    bool IsLocal = true;
    float Delay = 0.0f;
    float Duration = 1.0f;
    int Loop = -1;
    engine::LoopType LoopType = engine::LoopType::Incremental;
    engine::Ease EaseType = engine::Ease::Linear;

    OstraTweenRotation() : OstraTweenShaped("OstraTweenRotation") {}

    // Restarts from StartAngle; endCallback runs on completion and not after Stop.
    void Play(std::function<void()> endCallback = nullptr);
    // Writes StartAngle without starting a tween; `stop` also ends a running one.
    void Init(bool stop);
    bool IsTweening() const;

protected:
    bool PlaysBySelf() const override { return IsAlwaysPlay; }
    // Plays without an end callback.
    void PlayBySelf() override { Play(); }

private:
    void WriteStart();
};
