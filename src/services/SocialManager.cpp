/*
 * Passes sign-in, achievement and score calls on to the game-services platform, which is
 * initialized when the instance becomes ready. The sign-in callback waits in OnSignIn until the
 * platform answers.
 */
#include "services/SocialManager.h"

#include "engine/sdk/Sdk.h"

namespace OstraKit {

void SocialManager::OnInstanceReady() { engine::Sdk::GameServices().Initialize(true); }

void SocialManager::SignIn(std::function<void(bool)> callback) {
    // Stored before Authenticate, because the answer may arrive inside that call. A second SignIn
    // before the answer replaces the first callback.
    OnSignIn = std::move(callback);
    engine::Sdk::GameServices().Authenticate([this](bool success) {
        if (success) engine::Sdk::GameServices().LoadAchievements(nullptr);
        else engine::Log::Info("SocialManager", "Failed to authenticate");
        if (OnSignIn) OnSignIn(success);
    });
}

void SocialManager::ReportProgress(const std::string& achievementId, double progress) {
    engine::Sdk::GameServices().ReportProgress(achievementId, progress, [this](bool success) {
        // CallBack is read when the answer arrives, not when the report is sent; a failed report
        // does not call it.
        if (success && CallBack) CallBack();
    });
}

void SocialManager::ReportScore(std::int64_t score, const std::string& leaderboardId) {
    engine::Sdk::GameServices().ReportScore(score, leaderboardId, nullptr);
}

void SocialManager::LoadScores(const std::string& leaderboardId) {
    engine::Sdk::GameServices().LoadScores(leaderboardId, nullptr);
}

void SocialManager::ShowAchievementsUI() {
    if (engine::Sdk::GameServices().IsAuthenticated()) engine::Sdk::GameServices().ShowAchievementsUI();
}

void SocialManager::ShowLeaderboardUI() {
    if (engine::Sdk::GameServices().IsAuthenticated()) engine::Sdk::GameServices().ShowLeaderboardUI();
}

}  // namespace OstraKit
