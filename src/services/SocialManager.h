#pragma once
// Sign-in, achievements and leaderboards of the game-services platform. On the desktop the
// platform answers at once (a local player); a failed sign-in still calls the caller back.
#include <cstdint>
#include <functional>
#include <string>

#include "framework/kit/MonoSingleton.h"

namespace OstraKit {

class SocialManager : public MonoSingleton<SocialManager> {
public:
    std::function<void(bool success)> OnSignIn;
    std::function<void()> CallBack;

    void SignIn(std::function<void(bool success)> callback);
    void ReportProgress(const std::string& achievementId, double progress);
    void ReportScore(std::int64_t score, const std::string& leaderboardId);
    void LoadScores(const std::string& leaderboardId);
    // The platform's screens open only once the player is signed in.
    void ShowAchievementsUI();
    void ShowLeaderboardUI();

protected:
    void OnInstanceReady() override;
};

}  // namespace OstraKit
