#include "ui/lobby/UISubPanel_Battle.h"

#include "engine/core/Clock.h"
#include "playerdata/GameDataManager.h"
#include "playerdata/MissionBookLink.h"

void UISubPanel_Battle::RefreshRedDots() {
    ++RefreshCount;
    MailRedDot = false;
    if (!GameDataManager::HasInstance()) return;
    GameDataManager* data = GameDataManager::Instance();
    AttendanceRedDot = !data->IsAttendanceReceivedOn(engine::Clock::LocalNow());
    MissionRedDot = MissionBookLink::HasAnyClaimable(data->MissionBook.get());
}
