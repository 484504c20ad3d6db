/*
 * Collects the controllers on its object once, gives them the settings in Start, and then passes
 * each game event to all of them in turn.
 */
#include "services/AnalyticsManager.h"

namespace OstraKit {

// The list is a snapshot of plain pointers: a controller added later is not heard, and the
// components must live as long as the manager uses them.
void AnalyticsManager::OnInstanceReady() { Controllers = gameObject()->GetComponents<IAnalyticsController>(); }

void AnalyticsManager::Start() {
    // Init takes the settings by reference, so without an asset no controller is initialised and
    // the error is logged.
    if (!kGameSetting) {
        engine::Log::Error("AnalyticsManager", "AnalyticsManager에 GameSetting.asset이 등록되어 있지 않습니다.");
        return;
    }
    for (IAnalyticsController* c : Controllers) c->Init(*kGameSetting);
}

void AnalyticsManager::Login() {
    for (IAnalyticsController* c : Controllers) c->Login();
}

void AnalyticsManager::LevelAchieved(int level, int score) {
    for (IAnalyticsController* c : Controllers) c->LevelAchieved(level, score);
}

void AnalyticsManager::StartTimer(const std::string& key) {
    for (IAnalyticsController* c : Controllers) c->StartTimer(key);
}

void AnalyticsManager::PauseTimer(const std::string& key) {
    for (IAnalyticsController* c : Controllers) c->PauseTimer(key);
}

void AnalyticsManager::ResumeTimer(const std::string& key) {
    for (IAnalyticsController* c : Controllers) c->ResumeTimer(key);
}

}  // namespace OstraKit
