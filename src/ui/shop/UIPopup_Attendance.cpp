/*
 * Draws the attendance board and carries out the receipt of a day's reward. Refresh derives the
 * week and today's slot from the count of received days and whether today is already among them,
 * then sets up each slot with its row. The receive button only forwards to today's slot.
 * AttendanceReceiveRoutine is static and works from the row alone: it counts the day and grants
 * the reward in one save group, starts the popup that shows it, and closes the board through the
 * lobby.
 */
#include "ui/shop/UIPopup_Attendance.h"

#include <algorithm>
#include <memory>
#include <string>

#include "engine/core/Clock.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "flow/GameSoundManager.h"
#include "flow/GameUIManager.h"
#include "playerdata/GameDataManager.h"
#include "tables/TableAttendance.h"
#include "ui/lobby/LobbyRewardGrant.h"
#include "ui/lobby/UICtrl_AttendanceSlot.h"
#include "ui/lobby/UIPanel_Lobby.h"

namespace {

constexpr const char* kTag = "UIPopup_Attendance";
constexpr int kOkTextIndex = 1010;
constexpr const char* kInvalidGradeLine = "Invalid Grade ChanceData!!!, Check TableAttendance's Chance Data, TableIndex : ";

GameUIManager* UI() { return GameUIManager::HasInstance() ? GameUIManager::Instance() : nullptr; }

UIPopup_Attendance* LobbyPopup() {
    GameUIManager* ui = UI();
    return ui != nullptr && ui->PnLobby != nullptr ? ui->PnLobby->PopupAttendance : nullptr;
}

}  // namespace

void UIPopup_Attendance::OnEnable() { Refresh(); }

// The count already includes today once today is received, so that one is taken off again and the
// board does not jump ahead on receipt. With 7 days and today received the base is 6, which is
// week 1; the next day, still 7 but not received, gives week 2. From 28 on the result would pass 4
// and is held there.
int UIPopup_Attendance::WeekFor(int days, bool receivedToday) {
    const int base = std::max(0, days - (receivedToday ? 1 : 0));
    return std::min(base / DaysPerWeek + 1, WeekCount);
}

// Uses the same base as WeekFor, so slot and week change together: 7 days with today received
// gives slot 6, the last of week 1, and 7 days not yet received gives slot 0 of week 2.
int UIPopup_Attendance::TodaySlotFor(int days, bool receivedToday) {
    const int base = std::max(0, days - (receivedToday ? 1 : 0));
    return base % DaysPerWeek;
}

void UIPopup_Attendance::Refresh() {
    if (SlotArr.empty()) return;
    const GameDataManager* data = GameDataManager::Instance();
    if (data == nullptr) return;
    const bool received = data->IsAttendanceReceivedOn(engine::Clock::LocalNow());
    const int days = data->AccessDaySum;
    const std::vector<const Ostra79::TableAttendance*> rows = data->GetAttendanceRows(WeekFor(days, received));
    // Set before the size check below, so the button shows the right state even when the week has
    // too few rows to draw.
    if (GoReceiveBtnDim != nullptr) GoReceiveBtnDim->SetActive(received);
    if (rows.size() < DaysPerWeek || SlotArr.size() < DaysPerWeek) return;
    const int today = TodaySlotFor(days, received);
    for (std::size_t i = 0; i < SlotArr.size() && i < rows.size(); ++i) {
        if (SlotArr[i] == nullptr) continue;
        const int slot = static_cast<int>(i);
        // Slots before today count as received, and today's joins them once its reward is taken.
        SlotArr[i]->Init(rows[i], slot == today, slot < today || (received && slot == today));
    }
}

void UIPopup_Attendance::OnClickReceive() {
    for (UICtrl_AttendanceSlot* slot : SlotArr) {
        if (slot != nullptr && slot->IsToday()) {
            slot->OnClickSlot();
            return;
        }
    }
}

void UIPopup_Attendance::OnClickClose() {
    GameSoundManager::Instance()->PlaySound(SoundType::Click, 0.0f);
    Close();
}

void UIPopup_Attendance::Close() { gameObject()->SetActive(false); }

bool UIPopup_Attendance::IsOpen() const { return gameObject()->activeInHierarchy(); }

engine::Routine UIPopup_Attendance::AttendanceReceiveRoutine(const Ostra79::TableAttendance* row) {
    GameDataManager* data = GameDataManager::Instance();
    GameUIManager* ui = UI();
    // One time is used for both the check and the counting, so a receipt at midnight cannot be
    // checked against one day and counted for another.
    const engine::DateTime now = engine::Clock::LocalNow();
    if (data == nullptr || row == nullptr) co_return;
    if (data->IsAttendanceReceivedOn(now)) {
        if (ui != nullptr) ui->ShowAlert(data->GetText(AlreadyReceivedTextIndex), kOkTextIndex, -1, nullptr, nullptr);
    } else if (row->REWARD_TYPE == static_cast<int>(RewardType::EquipBox) && !LobbyRewardGrant::HasValidGradeWeights(row->EQ_GRADE_CHANCE)) {
        // A box that could hand out nothing is refused before the day counts, so the day is not lost.
        engine::Log::Error(kTag, kInvalidGradeLine + std::to_string(row->ATTENDANCE_INDEX));
    } else {
        // The group stays open to the end of this branch. Nothing waits in between, so no frame
        // passes with the day counted and the reward still missing.
        auto saved = data->GroupSaves();  // the day and its reward
        data->CheckDailyAccess(now);
        const int amount = UICtrl_AttendanceSlot::ShownAmount(*row);
        const bool premium = row->IS_PREMIUM_BOX == 1;
        switch (static_cast<RewardType>(row->REWARD_TYPE)) {
            case RewardType::WChipBox:
            case RewardType::EquipBox: {
                const AttendanceRewardPopupArgs box{static_cast<RewardType>(row->REWARD_TYPE), premium, row};
                // The contents are drawn and granted here, before the opening starts. The callback
                // shares ownership because it can run after this routine has ended.
                auto contents = std::make_shared<const LobbyRewardGrant::BoxContents>(
                    box.rtype == RewardType::WChipBox
                        ? LobbyRewardGrant::GrantChipBox(row->REWARD_VALUE)
                        : LobbyRewardGrant::GrantEquipBox(row->REWARD_VALUE, row->EQ_GRADE_CHANCE,
                                                          kInvalidGradeLine + std::to_string(row->ATTENDANCE_INDEX)));
                // The opening shows the box, then its result popup what it gave.
                LobbyRewardGrant::ShowBoxOpening(static_cast<int>(box.rtype), box.isPremium,
                                                 [contents] { LobbyRewardGrant::ShowBoxResult(*contents, nullptr); });
                break;
            }
            case RewardType::Gem:
            case RewardType::Gold:
            case RewardType::WChip: {
                const GoodsType goods = LobbyRewardGrant::GoodsOf(row->REWARD_TYPE);
                LobbyRewardGrant::GrantGoods(goods, amount);
                if (ui != nullptr) ui->ShowRewardComplete(goods, amount, nullptr);
                break;
            }
            default: break;
        }
        // The routine has no instance of its own, so the board is looked up through the lobby;
        // outside the lobby there is nothing to close.
        if (UIPopup_Attendance* popup = LobbyPopup()) popup->Close();
    }
    co_await engine::NextFrame{};
}
