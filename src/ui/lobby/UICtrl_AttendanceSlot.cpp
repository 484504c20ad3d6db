/*
 * Shows one attendance day and, on a tap, starts the receipt of its reward. Init stores the row
 * and the two flags that OnClickSlot later checks, so a tap is judged by the last Init, unless
 * IsDone, which is public, was changed since.
 */
#include "ui/lobby/UICtrl_AttendanceSlot.h"

#include <string>

#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "flow/GameMainManager.h"
#include "flow/GameSoundManager.h"
#include "flow/GameUIManager.h"
#include "flow/ResourceManager.h"
#include "framework/CommonExtensionUtil.h"
#include "playerdata/GameDataManager.h"
#include "tables/TableAttendance.h"
#include "ui/lobby/LobbyRewardGrant.h"
#include "ui/shop/UIPopup_Attendance.h"

namespace {

constexpr int kNoRoomTextIndex = 1127;
constexpr int kOkTextIndex = 1010;

void Show(engine::GameObject* object, bool visible) {
    if (object != nullptr) object->SetActive(visible);
}

}  // namespace

// Rewards other than gold keep their table value. For gold, 25 at a factor of 1.5 gives 37.5 and
// rounds to 38, while 15 gives 22.5 and rounds to 22. Without player data the factor is 1.
int UICtrl_AttendanceSlot::ShownAmount(const Ostra79::TableAttendance& row) {
    if (row.REWARD_TYPE != static_cast<int>(RewardType::Gold)) return row.REWARD_VALUE;
    const GameDataManager* data = GameDataManager::Instance();
    const float factor = data != nullptr ? data->GetRewardFactor() : 1.0f;
    return engine::Format::RoundToInt(static_cast<double>(static_cast<float>(row.REWARD_VALUE) * factor));
}

// A null row still replaces the stored state but leaves the widgets as they were; the null Row
// then makes the slot ignore taps.
void UICtrl_AttendanceSlot::Init(const Ostra79::TableAttendance* row, bool isToday, bool isDone) {
    Row = row;
    isToday_ = isToday;
    IsDone = isDone;
    if (row == nullptr) return;
    const GameDataManager* data = GameDataManager::Instance();
    if (TxtDay != nullptr && data != nullptr) TxtDay->SetText(data->GetText(DayTextIndex, {row->DAY}));
    Show(GoSelect, isToday);
    Show(GoComplete, isDone);
    if (ImgIcon != nullptr) {
        ResourceManager* resources = ResourceManager::HasInstance() ? ResourceManager::Instance() : nullptr;
        ImgIcon->SetSprite(resources != nullptr ? resources->ResSpriteBundle.GetGachaBoxIcon(row->REWARD_TYPE, row->IS_PREMIUM_BOX == 1)
                                                : nullptr);
    }
    if (TxtCnt != nullptr) {
        // Box rewards get an empty text, which also clears a number left by an earlier Init.
        TxtCnt->SetText(LobbyRewardGrant::IsBox(row->REWARD_TYPE) ? std::string() : CommonExtensionUtil::ToNumberText(ShownAmount(*row)));
    }
}

void UICtrl_AttendanceSlot::OnClickSlot() {
    if (Row == nullptr || !isToday_ || IsDone) return;
    GameSoundManager::Instance()->PlaySound(SoundType::Click, 0.0f);
    GameDataManager* data = GameDataManager::Instance();
    if (data == nullptr) return;
    // Room is checked before the routine starts, so a player without space gets the alert and the
    // receipt is not begun.
    if (!data->HasEquipRoomForAttendance(*Row)) {
        if (GameUIManager* ui = GameUIManager::HasInstance() ? GameUIManager::Instance() : nullptr) {
            ui->ShowAlert(data->GetText(kNoRoomTextIndex), kOkTextIndex, -1, nullptr, nullptr);
        }
        return;
    }
    // The receipt runs on the main manager, so that it outlives the popup it closes.
    if (GameMainManager* main = GameMainManager::Instance()) main->StartRoutine(UIPopup_Attendance::AttendanceReceiveRoutine(Row));
}
