#pragma once
// The on/off switch of the settings and pause popup: a background colour and a knob position slide
// between the off and the on look. Both slides run on unscaled time, so the switch works while the
// game is paused.
#include <functional>

#include <glm/vec3.hpp>

#include "engine/core/Component.h"
#include "engine/text/Color.h"
#include "engine/tween/Ease.h"

class OstraTweenColor;
class OstraTweenPosition;

class OstraToggle : public engine::Component {
public:
    engine::Color ToggleOffColor;
    engine::Color ToggleOnColor;
    float SwitchDuration = 1.0f;
    OstraTweenColor* OtwToggleBg = nullptr;
    OstraTweenPosition* OtwToggleBtn = nullptr;
    bool IsLocalPos = true;
    glm::vec3 PosToggleOff{-10.0f, 0.0f, 0.0f};
    glm::vec3 PosToggleOn{10.0f, 0.0f, 0.0f};
    engine::Ease ColorEase = engine::Ease::OutQuad;
    engine::Ease PosEase = engine::Ease::OutQuad;

    OstraToggle();

    // Takes the state and the owner's callback and shows the state at once (no slide, no callback).
    void Init(bool isOn, std::function<void()> onChanged);
    // The switch's click: flips the state, slides from the old look to the new one, then tells the
    // owner. The owner tracks the new state itself.
    void OnClickToggle();

    void Awake() override;
    void OnCloned(const engine::CloneMap& map) override;

private:
    void PlaySwitch();
    void ShowState();
    // Sets both tween components up to go from the look of `from` to the look of `to`.
    void Prepare(bool from, bool to);

    bool IsOn = false;
    std::function<void()> OnChanged;
};
