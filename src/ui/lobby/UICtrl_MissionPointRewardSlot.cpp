/*
 * Draws one mission-point tier and turns a tap into a claim. Refresh looks up the state, the
 * reward row and the amount by PeriodType and PointType, and keeps only the state; OnClickSlot
 * starts from that stored state, so Refresh has to run again after points or claims change. The
 * claim itself is handed to the period's bundle in the missions popup.
 */
#include "ui/lobby/UICtrl_MissionPointRewardSlot.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "flow/GameSoundManager.h"
#include "flow/GameUIManager.h"
#include "flow/ResourceManager.h"
#include "framework/CommonExtensionUtil.h"
#include "playerdata/GameDataManager.h"
#include "playerdata/MissionProgressBook.h"
#include "tables/TableMissionPointReward.h"
#include "ui/lobby/UIPanel_Lobby.h"
#include "ui/shop/UIPopup_Mission.h"

namespace {

constexpr int kNoRoomTextIndex = 1127;
constexpr int kOkTextIndex = 1010;

void Show(engine::GameObject* object, bool visible) {
    if (object != nullptr) object->SetActive(visible);
}

bool IsBox(int rewardType) {
    return rewardType == static_cast<int>(RewardType::WChipBox) || rewardType == static_cast<int>(RewardType::EquipBox);
}

}  // namespace

void UICtrl_MissionPointRewardSlot::Refresh() {
    GameDataManager* data = GameDataManager::Instance();
    MissionProgressBook* book = data != nullptr ? data->MissionBook.get() : nullptr;
    // Without a progress book the tier counts as still in progress: no glow, no mark, and taps are
    // ignored.
    state_ = book != nullptr ? book->GetPointRewardState(PeriodType, PointType) : MissionState::Ing;
    const Ostra79::TableMissionPointReward* row =
        data != nullptr ? data->GetMissionPointRewardRow(static_cast<int>(PeriodType), static_cast<int>(PointType)) : nullptr;
    // A missing row becomes reward type 0 and not premium, and the icon lookup still runs with
    // those values.
    const int rewardType = row != nullptr ? row->REWARD_TYPE : 0;
    const bool premium = row != nullptr && row->IS_PREMIUM_BOX == 1;
    if (ImgIcon != nullptr) {
        ResourceManager* resources = ResourceManager::HasInstance() ? ResourceManager::Instance() : nullptr;
        ImgIcon->SetSprite(resources != nullptr ? resources->ResSpriteBundle.GetGachaBoxIcon(rewardType, premium) : nullptr);
    }
    if (TxtCnt != nullptr) {
        const int amount = book != nullptr ? book->GetPointRewardAmount(PeriodType, PointType) : 0;
        TxtCnt->SetText(IsBox(rewardType) ? std::string() : CommonExtensionUtil::ToNumberText(amount));
    }
    // Both objects are set on each call, so the glow goes out in the same step that shows the
    // claimed mark.
    Show(GoGlow, state_ == MissionState::Complete);
    Show(GoComplete, state_ == MissionState::Rewarded);
}

void UICtrl_MissionPointRewardSlot::OnClickSlot() {
    // The state starts as None, so a slot that was never refreshed ignores taps.
    if (state_ != MissionState::Complete) return;
    GameDataManager* data = GameDataManager::Instance();
    GameUIManager* ui = GameUIManager::HasInstance() ? GameUIManager::Instance() : nullptr;
    if (data == nullptr || ui == nullptr) return;
    const Ostra79::TableMissionPointReward* row =
        data->GetMissionPointRewardRow(static_cast<int>(PeriodType), static_cast<int>(PointType));
    if (row == nullptr) return;
    // Checked before the claim begins; without room the player gets the alert and the tier stays
    // claimable.
    if (!data->HasEquipRoomForPointReward(*row)) {
        ui->ShowAlert(data->GetText(kNoRoomTextIndex), kOkTextIndex, -1, nullptr, nullptr);
        GameSoundManager::Instance()->PlaySound(SoundType::Click, 0.0f);
        return;
    }
    // The bundles belong to the popup, which is reached through the lobby panel; if either is
    // absent the tap ends here. Below, Daily picks the daily bundle and any other period the
    // weekly one.
    UIPopup_Mission* popup = ui->PnLobby != nullptr ? ui->PnLobby->PopupMission : nullptr;
    if (popup == nullptr) return;
    (PeriodType == MissionPeriodType::Daily ? popup->DailyBundle : popup->WeeklyBundle).ClaimAllPointRewards();
}
