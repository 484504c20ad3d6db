#include "ui/lobby/UISubPanel_Battle.h"

#include "engine/core/Clock.h"
#include "flow/GameMainManager.h"
#include "playerdata/GameDataManager.h"
#include "playerdata/MissionBookLink.h"

void UISubPanel_Battle::RefreshRedDots() {
    ++RefreshCount;
    MailRedDot = false;
    if (!GameDataManager::HasInstance()) return;
    GameDataManager* data = GameDataManager::Instance();
    AttendanceRedDot = !data->IsAttendanceReceivedOn(engine::Clock::LocalNow());
    MissionRedDot = MissionBookLink::HasAnyClaimable(data->MissionBook.get());
    if (!GameMainManager::HasInstance()) return;
    const GameMainManager* main = GameMainManager::Instance();
    PrevStageRedDot = HasOpenStageReward(main->CurrStage - 1, main->CurrDifficulty);
    NextStageRedDot = HasOpenStageReward(main->CurrStage + 1, main->CurrDifficulty);
}

// The clear-time rewards open at 4 and 7 minutes of best play time (1 and 3 minutes in stage 1).
bool UISubPanel_Battle::HasOpenStageReward(int stage, int difficulty) {
    if (stage <= 0 || !GameDataManager::HasInstance()) return false;
    const GameDataManager* data = GameDataManager::Instance();
    const Ostra79::TableStage* row = data->GetStageRow(stage);
    if (row == nullptr) return false;
    const bool hard = difficulty == static_cast<int>(DifficultyType::Hard);
    const int reward4m = hard ? row->HARD_TIME_CLEAR_4M : row->TIME_CLEAR_4M;
    const int reward7m = hard ? row->HARD_TIME_CLEAR_7M : row->TIME_CLEAR_7M;
    const int rewardFirst = hard ? row->HARD_TIME_CLEAR_LAST : row->TIME_CLEAR_LAST;
    const float best = data->GetStageBestValue(stage, difficulty);
    const float open4m = stage == 1 ? 60.0f : 240.0f;
    const float open7m = stage == 1 ? 180.0f : 420.0f;
    if (reward4m > 0 && best >= open4m && !data->GetStageRecordFlag1(stage, difficulty)) return true;
    if (reward7m > 0 && best >= open7m && !data->GetStageRecordFlag2(stage, difficulty)) return true;
    return rewardFirst > 0 && data->IsStageCleared(stage, difficulty) && !data->GetStageRecordFlag3(stage, difficulty);
}
