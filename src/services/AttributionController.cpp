#include "services/AttributionController.h"

#include <string>

#include "engine/sdk/Sdk.h"
#include "services/GameSetting.h"

namespace OstraKit {

void AttributionController::Init(const GameSetting& setting) {
    // The conversion data the service could report is not used by the game, so no listener is given.
    engine::Sdk::Attribution().Initialize(setting.SharedInfo.attributionDevKey, setting.SharedInfo.itunesAppID, IsDebug);
}

void AttributionController::Login() { engine::Sdk::Attribution().LogEvent("af_login", {}); }

void AttributionController::LevelAchieved(int level, int score) {
    engine::Sdk::Attribution().LogEvent("af_level_achieved",
                                        {{"af_level", std::to_string(level)}, {"af_score", std::to_string(score)}});
}

}  // namespace OstraKit
