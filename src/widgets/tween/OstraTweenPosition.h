#pragma once
// Tweens the position of its own object: the anchored position of its rectangle (local), the local
// position of a plain object, or the world position (switch knobs, boss alert, damage numbers).
#include <functional>

#include <glm/vec3.hpp>

#include "engine/tween/AnimationCurve.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
#include "widgets/tween/OstraTweenShaped.h"

namespace engine {
class RectTransform;
}

class OstraTweenPosition : public OstraTweenShaped {
public:
    glm::vec3 StartPosition{0.0f};
    glm::vec3 EndPosition{0.0f};
    bool IgnoreTimeScale = false;
    bool IsAlwaysPlay = false;
    bool IsLocal = true;
    float Delay = 0.0f;
    float Duration = 1.0f;
    int Loop = -1;
    engine::LoopType LoopType = engine::LoopType::Incremental;
    engine::Ease EaseType = engine::Ease::Linear;
    bool UseAnimationCurve = false;
    engine::AnimationCurve Curve = engine::AnimationCurve::Linear(0, 0, 1, 1);

    OstraTweenPosition() : OstraTweenShaped("OstraTweenPosition") {}

    // Restarts from StartPosition. startCallback runs when the tween starts moving (after the
    // delay), endCallback once when every loop is done; neither runs after Stop.
    void Play(std::function<void()> endCallback = nullptr, std::function<void()> startCallback = nullptr);
    void Init(bool stop);
    // Only while the object itself is active.
    bool IsPlaying() const;

    void Awake() override;
    void OnCloned(const engine::CloneMap& map) override;

protected:
    bool PlaysBySelf() const override { return IsAlwaysPlay; }
    void PlayBySelf() override { Play(); }

private:
    void FindTargetRect();
    // Writes the start value; anchored positions take only x and y.
    void WriteStart();

    engine::RectTransform* TargetRect = nullptr;
};
