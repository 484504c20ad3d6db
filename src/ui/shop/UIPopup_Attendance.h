#pragma once
// The daily attendance board: the seven days of the current attendance week, one of them today's;
// today's reward is received once per calendar day. The week shown follows the count of days on
// which attendance was received (four weeks, the fourth repeating).
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "tables/TableEnums.h"

namespace engine {
class GameObject;
}
namespace Ostra79 {
struct TableAttendance;
}
class UICtrl_AttendanceSlot;

class UIPopup_Attendance : public engine::Component {
public:
    static constexpr int WeekCount = 4;
    static constexpr int DaysPerWeek = 7;
    static constexpr int AlreadyReceivedTextIndex = 1108;

    // A box day while its opening runs; the box was received before the opening began.
    struct AttendanceRewardPopupArgs {
        RewardType rtype = RewardType::None;
        bool isPremium = false;
        const Ostra79::TableAttendance* Row = nullptr;
    };

    std::vector<UICtrl_AttendanceSlot*> SlotArr;
    engine::GameObject* GoReceiveBtnDim = nullptr;

    void OnEnable() override;
    void Refresh();
    void OnClickReceive();
    void OnClickClose();
    // Hidden without a sound (the battle tab, the back key, a receipt).
    void Close();
    bool IsOpen() const;

    // The week shown for `days` receipts, `receivedToday` counting today's: 1 to 4.
    static int WeekFor(int days, bool receivedToday);
    // Today's slot, 0 to 6.
    static int TodaySlotFor(int days, bool receivedToday);
    // Today's receipt of the row: the day counted, the reward received, the board closed; already
    // received today: the alert instead.
    static engine::Routine AttendanceReceiveRoutine(const Ostra79::TableAttendance* row);
};
