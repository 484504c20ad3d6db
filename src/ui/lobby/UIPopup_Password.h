#pragma once
// The transfer-code popup. This part holds what the UI manager's back key reaches: whether it is open and
// its close handler; the screen itself is built with its own screens.
#include "engine/core/Component.h"

class UIPopup_Password : public engine::Component {
public:
    bool IsOpen() const;
    // Plays the click sound and hides the popup.
    void CloseWithSound();
    // Whether its input field is being edited; the back key leaves the popup open then.
    bool IsInputActive() const { return InputActive; }
    bool InputActive = false;
};
