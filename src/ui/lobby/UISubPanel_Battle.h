#pragma once
// The battle tab of the lobby.
#include "engine/core/Component.h"

class UISubPanel_Battle : public engine::Component {
public:
    // Re-evaluates the tab's red dots: attendance (today not yet counted), missions (anything
    // claimable), mail (always off), and the previous and next stage buttons.
    void RefreshRedDots();

    bool AttendanceRedDot = false;
    bool MissionRedDot = false;
    bool MailRedDot = false;
    int RefreshCount = 0;
};
