#include "flow/GameMainManager.h"

#include "engine/sdk/Sdk.h"
#include "playerdata/GameDataManager.h"

void GameMainManager::Vibrate() {
    const GameDataManager* data = GameDataManager::Instance();
    if (data != nullptr && data->Vibration) engine::Sdk::Vibration().Vibrate(VibrationMilliseconds);
}
