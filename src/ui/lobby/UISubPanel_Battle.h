#pragma once
// The battle tab of the lobby: the stage and the difficulty of the next run, the clear-time rewards
// of the stage under the cursor, the buttons of the attendance, mission, notice, skill book and
// ad-free popups, and the recommended-package buttons.
#include <vector>

#include "engine/core/Routine.h"
#include "ui/lobby/UISubPanel_Base.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine
namespace Ostra79 {
struct TableStage;
}
class UICtrl_LobbyRewardSlot;
class UICtrl_PackageBtn;

class UISubPanel_Battle : public UISubPanel_Base {
public:
    engine::Text* TxtSelectStage = nullptr;
    engine::GameObject* GoMailBtn = nullptr;
    engine::GameObject* GoAdFreeBtn = nullptr;
    engine::GameObject* GoPrevStageBtn = nullptr;
    engine::GameObject* GoNextStageBtn = nullptr;
    engine::GameObject* GoNextStageBtn_Disable = nullptr;
    engine::GameObject* GoDifficultyCursorNormal = nullptr;
    engine::GameObject* GoDifficultyCursorHard = nullptr;
    engine::GameObject* GoAttendanceRedDot = nullptr;
    engine::GameObject* GoMissionRedDot = nullptr;
    engine::GameObject* GoMailRedDot = nullptr;
    engine::GameObject* GoPrevStageRedDot = nullptr;
    engine::GameObject* GoNextStageRedDot = nullptr;
    UICtrl_LobbyRewardSlot* RewardSlot_4m = nullptr;
    UICtrl_LobbyRewardSlot* RewardSlot_7m = nullptr;
    UICtrl_LobbyRewardSlot* RewardSlot_Clear = nullptr;
    std::vector<UICtrl_PackageBtn*> PackageBtnList;
    // The stage under the cursor; -1 until the next refresh takes the main manager's stage.
    int CursorStage = -1;

    // The stage title's format: the stage number and its name.
    static constexpr int StageTitleTextIndex = 40039;
    // The stage's title keeps to one line of its box, shrinking for long names.
    static constexpr int StageTitleFontSize = 40;
    static constexpr int StageTitleMinFontSize = 26;
    static constexpr int ClearRewardToastTextIndex = 1112;

    void Awake() override;
    void OnDisable() override;

    // The whole tab refreshed (title, stage buttons, difficulty, red dots, reward slots), then shown
    // or hidden with its cursor.
    void SetTabActive(bool active) override;
    void RefreshRedDots();
    void RefreshStageInfo();
    void RefreshPackageButtons();

    void OnClickPrevStage();
    void OnClickNextStage();
    void OnClickNormalDifficulty();
    void OnClickHardDifficulty();
    void OnClickReceiveClearReward();
    void OnClickAttendance();
    void OnClickMission();
    void OnClickNotice();
    void OnClickSkillBook();
    void OnClickAdFree();
    void OnClickMail() {}

    // How often the red dots were worked out.
    int RefreshCount = 0;

private:
    void RefreshStageTitle(const Ostra79::TableStage* row);
    void RefreshRewardSlots(const Ostra79::TableStage* row, bool hard);
    void ChangeDifficulty(int difficulty);
    void MoveCursor(int stage);
    int EffectiveCursor() const;
    static engine::Routine ClearRewardReceiveRoutine(std::vector<UICtrl_LobbyRewardSlot*> slots);
};
