#pragma once
// The missions popup. This part holds what the UI manager reaches: open, close and the scroll reset
// on every lobby entry.
#include "engine/core/Component.h"

class UIPopup_Mission : public engine::Component {
public:
    bool IsOpen() const;
    // Click sound and hidden.
    void Close();
    void ResetScroll() { ++ScrollResets; }
    int ScrollResets = 0;
};
