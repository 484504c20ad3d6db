#pragma once
// A needle that swings over angular splits, driven by an OstraTweenRotation; while it swings it
// reports each split it enters (not the one it starts on).
#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/text/Color.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenShortcuts.h"
#include "widgets/tween/RouletteSplitInfo.h"

namespace engine {
class RectTransform;
}
class OstraTweenRotation;

class OstraTweenRoulette : public engine::Component {
public:
    engine::RectTransform* RectTransIndicator = nullptr;
    OstraTweenRotation* OtwRotator = nullptr;
    float Duration = 0.8f;
    float AngleStart = -45.0f;
    float AngleEnd = 45.0f;
    engine::RotateMode RotMode = engine::RotateMode::Fast;
    engine::Ease EaseType = engine::Ease::InOutSine;
    std::vector<RouletteSplitInfo> SplitInfoList;

    // Swings the needle; the callback hears the MultipleValue of every split entered (and, in the
    // second form, its colour). Each form clears the other's callback.
    void Play(std::function<void(int)> onSplitChanged);
    void Play(std::function<void(int, engine::Color)> onSplitChangedWithColor);
    // The split under the needle (first match in list order, bounds included); the first split when
    // none matches or there is no needle; a neutral split (value 1) when the list is empty.
    // `stop` stops the swing first.
    RouletteSplitInfo GetCurrentSplit(bool stop);

    void OnEnable() override;
    void Update() override;
    void OnCloned(const engine::CloneMap& map) override;

private:
    void Spin();
    // Remainder by 360 with the sign of the angle, less 360 above 180.
    static float Normalise(float degrees);

    RouletteSplitInfo LastSplit;
    std::function<void(int)> OnSplitChanged;
    std::function<void(int, engine::Color)> OnSplitChangedWithColor;
};
