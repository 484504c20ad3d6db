#pragma once
// Fans game events out to every analytics controller on its object, in component order. On the
// desktop the services behind the controllers append their events to local log files.
#include <memory>
#include <string>
#include <vector>

#include "framework/kit/MonoSingleton.h"
#include "services/GameSetting.h"
#include "services/IAnalyticsController.h"

namespace OstraKit {

class AnalyticsManager : public MonoSingleton<AnalyticsManager> {
public:
    std::shared_ptr<const GameSetting> kGameSetting;
    std::vector<IAnalyticsController*> Controllers;

    void Start() override;

    void Login();
    void LevelAchieved(int level, int score);
    void StartTimer(const std::string& key);
    void PauseTimer(const std::string& key);
    void ResumeTimer(const std::string& key);

protected:
    void OnInstanceReady() override;
};

}  // namespace OstraKit
