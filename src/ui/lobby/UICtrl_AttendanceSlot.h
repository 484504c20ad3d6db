#pragma once
// One day of the attendance board: the day number, the reward's icon and amount, today's highlight
// and the received mark.
#include "engine/core/Component.h"

namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine
namespace Ostra79 {
struct TableAttendance;
}

class UICtrl_AttendanceSlot : public engine::Component {
public:
    static constexpr int DayTextIndex = 1107;

    engine::Text* TxtDay = nullptr;
    engine::Text* TxtCnt = nullptr;
    engine::Image* ImgIcon = nullptr;
    engine::GameObject* GoSelect = nullptr;
    engine::GameObject* GoComplete = nullptr;
    const Ostra79::TableAttendance* Row = nullptr;
    bool IsToday() const { return isToday_; }
    bool IsDone = false;

    void Init(const Ostra79::TableAttendance* row, bool isToday, bool isDone);
    // Receives today's reward, when this is today's slot and it was not received yet.
    void OnClickSlot();

    // The amount the slot shows and grants: gold scaled by the progress multiplier, halves to even.
    static int ShownAmount(const Ostra79::TableAttendance& row);

private:
    bool isToday_ = false;
};
