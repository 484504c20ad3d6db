/*
 * Keeps one on/off state and shows it through two tweens, either of which may be absent. Init and
 * a click both load the tweens through Prepare; Init then puts them at their start, while a click
 * plays them to their end.
 */
#include "widgets/controls/OstraToggle.h"

#include "framework/CommonExtensionUtil.h"
#include "widgets/tween/OstraTweenColor.h"
#include "widgets/tween/OstraTweenPosition.h"

OstraToggle::OstraToggle()
    : ToggleOffColor(CommonExtensionUtil::ColorFrom255(255, 102, 102, 255)),
      ToggleOnColor(CommonExtensionUtil::ColorFrom255(41, 255, 81, 255)) {}

void OstraToggle::Awake() {
    if (OtwToggleBg) {
        OtwToggleBg->IsIgnoreTimeScale = true;
        OtwToggleBg->Loop = 1;
    }
    if (OtwToggleBtn) {
        OtwToggleBtn->IgnoreTimeScale = true;
        OtwToggleBtn->Loop = 1;
    }
}

void OstraToggle::Init(bool isOn, std::function<void()> onChanged) {
    IsOn = isOn;
    OnChanged = std::move(onChanged);
    ShowState();
}

void OstraToggle::OnClickToggle() {
    IsOn = !IsOn;
    // The owner is told last, so its callback runs with the state flipped and the slide already
    // started.
    PlaySwitch();
    if (OnChanged) OnChanged();
}

void OstraToggle::Prepare(bool from, bool to) {
    if (OtwToggleBg) {
        // Stopped before new values go in; a click during a slide restarts from the full old look,
        // not from where the slide had got to.
        OtwToggleBg->Stop();
        OtwToggleBg->EaseType = ColorEase;
        OtwToggleBg->Duration = SwitchDuration;
        OtwToggleBg->StartColor = from ? ToggleOnColor : ToggleOffColor;
        OtwToggleBg->EndColor = to ? ToggleOnColor : ToggleOffColor;
    }
    if (OtwToggleBtn) {
        OtwToggleBtn->Stop();
        OtwToggleBtn->EaseType = PosEase;
        OtwToggleBtn->IsLocal = IsLocalPos;
        OtwToggleBtn->Duration = SwitchDuration;
        OtwToggleBtn->StartPosition = from ? PosToggleOn : PosToggleOff;
        OtwToggleBtn->EndPosition = to ? PosToggleOn : PosToggleOff;
    }
}

void OstraToggle::PlaySwitch() {
    Prepare(!IsOn, IsOn);
    if (OtwToggleBg) OtwToggleBg->Play();
    if (OtwToggleBtn) OtwToggleBtn->Play();
}

void OstraToggle::ShowState() {
    // The start look is the current state, so moving to the start shows it.
    Prepare(IsOn, !IsOn);
    if (OtwToggleBg) OtwToggleBg->Init(true);
    if (OtwToggleBtn) OtwToggleBtn->Init(true);
}

void OstraToggle::OnCloned(const engine::CloneMap& map) {
    OtwToggleBg = map.Map(OtwToggleBg);
    OtwToggleBtn = map.Map(OtwToggleBtn);
}
