#pragma once
// The weapon grade-up success popup. This part holds what the UI manager's back key reaches: whether it is open and
// its close handler; the screen itself is built with its own screens.
#include "engine/core/Component.h"

class UIPopup_WGradeUpSucc : public engine::Component {
public:
    bool IsOpen() const;
    // Plays the click sound and hides the popup.
    void OnClickClose();
    // Whether the popup may close now (its close button is showing); the back key asks first.
    bool CanClose() const { return CanCloseNow; }
    bool CanCloseNow = true;
};
