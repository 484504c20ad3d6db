#pragma once
// The lobby's mail box. No mail source is connected: the list always holds no mail and shows its
// empty note; the list machinery stands so that a source can be connected later.
#include "engine/core/Component.h"

class LoopScrollMailItem;

class UIPopup_Mail : public engine::Component {
public:
    LoopScrollMailItem* ScrollMail = nullptr;

    void OnEnable() override;
    // Closing hides the battle tab's mail red dot.
    void OnDisable() override;
    void OnClickClose();
    // Hidden without a sound (the battle tab, the back key).
    void Close();
    bool IsOpen() const;
};
