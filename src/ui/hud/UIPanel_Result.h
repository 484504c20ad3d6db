#pragma once
// The result of a stage, won or lost: a timed reveal of the banner, the stage name, the play time
// and best record, the kill counter and the rewards one by one (then, for a weapon the run unlocked,
// its chest), and only then the button back to the lobby. It keeps the consecutive-fail count that
// decides which package the lobby offers afterwards. The rewards were granted before it opened.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "playerdata/StageRewardEntry.h"
#include "ui/hud/ResultUnlockWeaponArgs.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine
namespace Ostra79 {
struct TableWeapon;
}
class OstraTweenNumberText;
class UICtrl_RewardSlot;

class UIPanel_Result : public engine::Component {
public:
    static constexpr float StepWait = 0.5f;
    static constexpr float FirstWait = 2.5f;
    static constexpr float KillCountDuration = 1.5f;
    static constexpr float LobbyButtonWait = 1.0f;
    static constexpr float WhiteFadeOut = 0.8f;
    static constexpr float WhiteFadeIn = 0.5f;
    // Play time: under an hour, from an hour on (hours, minutes, seconds); the best record line
    // (label, time).
    static constexpr const char* PlayTimeFormat = "{1}:{2}";
    static constexpr const char* PlayTimeHourFormat = "{0}:{1}:{2}";
    static constexpr const char* PlayTimeNumberFormat = "00";
    static constexpr const char* BestRecordFormat = "{0}  {1}";
    static constexpr int kTxtBestRecord = 1018;

    engine::Text* TxtStageName = nullptr;
    engine::Text* TxtPlayTime = nullptr;
    engine::Text* TxtBestRecord = nullptr;
    OstraTweenNumberText* OtwKillCnt = nullptr;
    engine::GameObject* GoFadeProtector = nullptr;
    engine::GameObject* GoVictory = nullptr;
    engine::GameObject* GoDefeat = nullptr;
    engine::GameObject* GoStageName = nullptr;
    engine::GameObject* GoStageNameBg = nullptr;
    engine::GameObject* GoRecord = nullptr;
    engine::GameObject* GoRewardSlots = nullptr;
    engine::GameObject* GoLobbyBtn = nullptr;
    std::vector<UICtrl_RewardSlot*> SlotList;

    void Init(bool cleared, bool hard, int stageIndex, float playTime, int killCount,
              const std::vector<StageRewardEntry>& rewards, const Ostra79::TableWeapon* unlockedWeapon);
    // The lobby button (and the back key once the button shows).
    void OnClickLobby();
    bool CanGoLobby() const;
    void StopSequence();
    static std::string FormatPlayTime(float seconds);
    void RefreshRewardSlots(const std::vector<StageRewardEntry>& rewards);
    // The weapon that the player's progress expects by now (by the highest unlocked stage) is not owned.
    static bool IsMissingProgressWeapon();
    // After the return to the lobby: a recommended package when one is due, then the fade-in.
    void OfferRecommendPackage();
    // After a clear, when the review controller exists: it is asked whether to request a review.
    void RequestReview();

    void OnDisable() override;

    bool IsSequenceRunning() const { return static_cast<bool>(sequenceRoutine_); }
    int StageIndex() const { return stageIndex_; }

private:
    static engine::Routine ResultSequenceRoutine(UIPanel_Result* panel, bool victory, int killCount,
                                                 const Ostra79::TableWeapon* unlockedWeapon);
    static void UnlockWeaponSteps(ResultUnlockWeaponArgs args);
    void UpdateConsecutiveFailCount();
    void ForgetSequence() { sequenceRoutine_ = {}; }

    engine::WaitForSeconds stepWait_{StepWait};
    engine::RoutineHandle sequenceRoutine_;
    bool cleared_ = false;
    int stageIndex_ = -1;
};
