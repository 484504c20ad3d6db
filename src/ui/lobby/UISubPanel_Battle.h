#pragma once
// The battle tab of the lobby.
#include "engine/core/Component.h"

namespace engine {
class GameObject;
}

class UISubPanel_Battle : public engine::Component {
public:
    // Re-evaluates the tab's red dots: attendance (today not yet counted), missions (anything
    // claimable), mail (always off), and the previous and next stage buttons (a clear-time or
    // first-clear reward of that stage that is open and not taken).
    void RefreshRedDots();

    // Whether the stage has a clear-time reward (best time reached) or a first-clear reward
    // (cleared) in the difficulty that is open and not yet taken.
    static bool HasOpenStageReward(int stage, int difficulty);

    bool AttendanceRedDot = false;
    bool MissionRedDot = false;
    bool MailRedDot = false;
    bool PrevStageRedDot = false;
    bool NextStageRedDot = false;
    int RefreshCount = 0;

    // The stage the cursor shows; -1 until the tab picks it on its next refresh.
    int CursorStage = -1;
    // The ad-free product's button, shown while the product is not owned.
    engine::GameObject* GoAdFreeBtn = nullptr;
    // The package buttons and the stage information; the tab's own refreshes, counted until they
    // come with its screen.
    void RefreshPackageButtons() { ++PackageButtonRefreshes; }
    void RefreshStageInfo() { ++StageInfoRefreshes; }
    int PackageButtonRefreshes = 0;
    int StageInfoRefreshes = 0;
};
