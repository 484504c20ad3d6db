#pragma once
// The skill information popup. This part holds what the UI manager's back key reaches: whether it is open and
// its close handler; the screen itself is built with its own screens.
#include "engine/core/Component.h"

class UIPopup_SkillInfo : public engine::Component {
public:
    bool IsOpen() const;
    // Plays the click sound and hides the popup.
    void OnClick_Close();
};
