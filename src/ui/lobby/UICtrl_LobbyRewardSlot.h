#pragma once
// One clear-time reward of the battle tab (4 minutes, 7 minutes or first clear) for a stage and a
// difficulty: its goods and count, the minute label, whether it is open and whether it was taken.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "playerdata/StageRewardEntry.h"

namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine

class UICtrl_LobbyRewardSlot : public engine::Component {
public:
    engine::Image* ImgRecvCheck = nullptr;
    std::vector<engine::Image*> ImgIcon;
    std::vector<engine::Image*> ImgDots;
    std::vector<engine::Text*> TxtCnt;
    engine::Text* TxtMinute = nullptr;
    engine::GameObject* GoReceiveBtn = nullptr;
    engine::GameObject* GoComplete = nullptr;
    int Stage = 0;
    int Difficulty = 0;  // DifficultyType
    StageRewardEntry Reward;

    static constexpr float CheckFillSeconds = 0.5f;

    void Init(int stage, const StageRewardEntry& reward, int difficulty);
    // Open: the stage is cleared, or its best time reached the slot's minutes (1 and 3 on stage 1,
    // 4 and 7 elsewhere); the first-clear reward only by a clear.
    bool IsReceivable() const;
    // The received flag of the slot's kind; true for a kind that is no clear-time reward.
    bool IsReceived() const;
    // Grants the goods and sets the received flag, in one step; nothing when closed or taken.
    engine::Routine CreateReceiveRoutine();
    int GetCount() const { return Reward.Count; }

    // The minute label's short text for stage 1 and for every other stage (filled into text 5062).
    static constexpr int MinuteTextIndex = 40040;
    static constexpr int MinuteLabelTextIndex = 5062;

private:
    void ShowReceivable(bool receivable);
    void ShowButtons(bool receivable, bool received);
};
