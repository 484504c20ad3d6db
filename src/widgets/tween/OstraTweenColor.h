#pragma once
// Tweens the colour of the image, or else the text, on its own object (toast fades, switch
// backgrounds, fades of the power change and the pet wing).
#include <functional>

#include "engine/text/Color.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
#include "widgets/tween/OstraTweenShaped.h"

namespace engine {
class Graphic;
class Image;
class Text;
}  // namespace engine

class OstraTweenColor : public OstraTweenShaped {
public:
    engine::Color StartColor{1, 1, 1, 1};
    engine::Color EndColor{1, 1, 1, 1};
    bool IsIgnoreTimeScale = false;
    bool IsAlwaysPlay = false;
    float Delay = 0.0f;
    float Duration = 1.0f;
    int Loop = -1;
    engine::LoopType LoopType = engine::LoopType::Yoyo;
    engine::Ease EaseType = engine::Ease::Linear;

    OstraTweenColor() : OstraTweenShaped("OstraTweenColor") {}

    // Restarts from StartColor; endCallback runs once when every loop is done, never on Stop.
    // Without an image or a text nothing starts.
    void Play(std::function<void()> endCallback = nullptr);
    void Init(bool stop);
    bool IsTweening() const;

    void OnCloned(const engine::CloneMap& map) override;

protected:
    bool PlaysBySelf() const override { return IsAlwaysPlay; }
    void PlayBySelf() override { Play(); }

private:
    void FindTargets();
    engine::Graphic* Target() const;

    engine::Image* TargetImage = nullptr;
    engine::Text* TargetText = nullptr;
};
