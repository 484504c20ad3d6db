#pragma once
// One analytics service as the analytics manager drives it. Controllers are components beside the
// manager on its object.
#include <string>

namespace OstraKit {

class GameSetting;

class IAnalyticsController {
public:
    virtual ~IAnalyticsController() = default;
    virtual void Init(const GameSetting& setting) = 0;
    virtual void Login() = 0;
    virtual void LevelAchieved(int level, int score) = 0;
    virtual void StartTimer(const std::string& key) = 0;
    virtual void PauseTimer(const std::string& key) = 0;
    virtual void ResumeTimer(const std::string& key) = 0;
};

}  // namespace OstraKit
