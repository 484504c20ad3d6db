/*
 * Forwards level progress and named timers to the game-analytics SDK. Each level event carries the
 * same group and a stage text built from the level number, and the score alone decides whether it
 * reports a start or a completion.
 */
#include "services/ProgressAnalyticsController.h"

#include "engine/core/Application.h"
#include "engine/core/Format.h"
#include "engine/sdk/Sdk.h"

namespace OstraKit {

void ProgressAnalyticsController::Init(const GameSetting&) {
    if (engine::Application::platform() == engine::RuntimePlatform::IPhonePlayer) return;
    engine::Sdk::GameAnalytics().Initialize(std::string(), std::string(), false);
}

std::string ProgressAnalyticsController::StageText(int level) { return "Level_" + engine::Format::Number(level, "D3"); }

void ProgressAnalyticsController::LevelAchieved(int level, int score) {
    // A score of zero or less means a start and sends -1 in place of the score: (7, 0) starts
    // Level_007, (7, 250) completes it with 250.
    if (score <= 0) {
        engine::Sdk::GameAnalytics().ProgressionEvent(engine::ProgressionStatus::Start, StageText(level), Group, -1);
        return;
    }
    engine::Sdk::GameAnalytics().ProgressionEvent(engine::ProgressionStatus::Complete, StageText(level), Group, score);
}

void ProgressAnalyticsController::StartTimer(const std::string& key) { engine::Sdk::GameAnalytics().StartTimer(key); }

void ProgressAnalyticsController::PauseTimer(const std::string& key) { engine::Sdk::GameAnalytics().PauseTimer(key); }

void ProgressAnalyticsController::ResumeTimer(const std::string& key) { engine::Sdk::GameAnalytics().ResumeTimer(key); }

}  // namespace OstraKit
