#pragma once
// The attribution service's controller: login and level events under the service's own names.
#include "engine/core/Component.h"
#include "services/IAnalyticsController.h"

namespace OstraKit {

class AttributionController : public engine::Component, public IAnalyticsController {
public:
    bool IsDebug = false;
    bool GetConversionData = false;

    void Init(const GameSetting& setting) override;
    void Login() override;
    void LevelAchieved(int level, int score) override;
    void StartTimer(const std::string&) override {}
    void PauseTimer(const std::string&) override {}
    void ResumeTimer(const std::string&) override {}
};

}  // namespace OstraKit
