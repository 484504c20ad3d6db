/*
 * Shows one mission record and passes a claim on to the popup bundle of the mission's period. Init
 * comes first, since the claim reads the copy stored there. The table row supplies the description
 * and the period, while progress, goal, reward and state come from the record.
 */
#include "ui/lobby/UIListItem_Mission.h"

#include <string>

#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "flow/GameUIManager.h"
#include "flow/ResourceManager.h"
#include "framework/CommonExtensionUtil.h"
#include "playerdata/GameDataManager.h"
#include "tables/TableMission.h"
#include "ui/lobby/UIPanel_Lobby.h"
#include "ui/shop/UIPopup_Mission.h"
#include "widgets/graphics/SlicedFilledImage.h"

namespace {

void Show(engine::GameObject* object, bool visible) {
    if (object != nullptr) object->SetActive(visible);
}

void SetText(engine::Text* text, const std::string& value) {
    if (text != nullptr) text->SetText(value);
}

}  // namespace

void UIListItem_Mission::Init(const MissionRecord* record) {
    // Cleared before the null check, so a hidden item holds no record and a claim on it returns at
    // once.
    data_.reset();
    if (record == nullptr) {
        gameObject()->SetActive(false);
        return;
    }
    data_ = *record;
    gameObject()->SetActive(true);
    const GameDataManager* data = GameDataManager::Instance();
    const Ostra79::TableMission* row = data != nullptr ? data->GetMissionRow(record->MissionIndex) : nullptr;
    SetText(TxtPoint, std::to_string(record->MissionPoint));
    // A missing table row empties only the description; the other fields need just the record.
    SetText(TxtDesc, row != nullptr && data != nullptr ? data->GetText(row->MISSION_DESC, {row->MISSION_CNT}) : std::string());
    const int progress = record->GetProgress();
    SetText(TxtProgress, engine::Format::String(ProgressFormat, progress, record->GoalCount));
    SetText(TxtRewardCnt, CommonExtensionUtil::ToNumberText(record->RewardCount));
    if (ImgRewardIcon != nullptr) {
        ResourceManager* resources = ResourceManager::HasInstance() ? ResourceManager::Instance() : nullptr;
        ImgRewardIcon->SetSprite(resources != nullptr ? resources->ResSpriteBundle.GetItemIcon(record->RewardGoods) : nullptr);
    }
    if (ImgProgress != nullptr) {
        // Both counts become floats first, as integer division would give 0 until the goal is
        // reached: 3 of 10 fills 0.3 of the bar. A zero goal leaves it empty.
        ImgProgress->SetFillAmount(record->GoalCount != 0 ? static_cast<float>(progress) / static_cast<float>(record->GoalCount) : 0.0f);
    }
    // The dim lies over unfinished and already rewarded missions alike; the complete mark tells
    // the two apart.
    Show(GoClaimBtnDim, record->State != MissionState::Complete);
    Show(GoComplete, record->State == MissionState::Rewarded);
}

void UIListItem_Mission::OnClickClaim() {
    if (!data_ || data_->State != MissionState::Complete) return;
    GameUIManager* ui = GameUIManager::HasInstance() ? GameUIManager::Instance() : nullptr;
    UIPopup_Mission* popup = ui != nullptr && ui->PnLobby != nullptr ? ui->PnLobby->PopupMission : nullptr;
    const GameDataManager* data = GameDataManager::Instance();
    const Ostra79::TableMission* row = data != nullptr ? data->GetMissionRow(data_->MissionIndex) : nullptr;
    if (popup == nullptr || row == nullptr) return;
    // The record does not choose the bundle, its table row does; a period other than these two
    // claims nothing.
    switch (static_cast<MissionPeriodType>(row->MISSION_PERIOD)) {
        case MissionPeriodType::Daily: popup->DailyBundle.ClaimAllMissions(); break;
        case MissionPeriodType::Weekly: popup->WeeklyBundle.ClaimAllMissions(); break;
        default: break;
    }
}
