#pragma once
// The game-analytics service's controller: level progression events and named timers.
#include <string>

#include "engine/core/Component.h"
#include "services/IAnalyticsController.h"

namespace OstraKit {

class ProgressAnalyticsController : public engine::Component, public IAnalyticsController {
public:
    void Init(const GameSetting& setting) override;
    void Login() override {}
    void LevelAchieved(int level, int score) override;
    void StartTimer(const std::string& key) override;
    void PauseTimer(const std::string& key) override;
    void ResumeTimer(const std::string& key) override;

    // "Level_" and the level with at least three digits.
    static std::string StageText(int level);
    static constexpr const char* Group = "Level_Progress";
};

}  // namespace OstraKit
