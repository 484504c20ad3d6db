#pragma once
// Game services: sign-in of the local player, achievements and leaderboards.
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace engine {

class GameServicesSdk {
 public:
  virtual ~GameServicesSdk() = default;
  virtual void Initialize(bool debugLog) = 0;
  virtual void Authenticate(std::function<void(bool success)> callback) = 0;
  virtual bool IsAuthenticated() const = 0;
  virtual void LoadAchievements(std::function<void(bool success)> callback) = 0;
  virtual void ReportProgress(const std::string& achievementId, double progress, std::function<void(bool)> callback) = 0;
  virtual void ReportScore(std::int64_t score, const std::string& leaderboardId, std::function<void(bool)> callback) = 0;
  virtual void LoadScores(const std::string& leaderboardId, std::function<void(std::vector<std::int64_t>)> callback) = 0;
  virtual void ShowAchievementsUI() = 0;
  virtual void ShowLeaderboardUI() = 0;
};

// Desktop: there is no game-services platform, so sign-in answers no at once and the callers go on
// without it; scores and progress of a signed-in player are kept in memory. The test fake is the
// same with a settable sign-in answer.
class DesktopGameServicesSdk : public GameServicesSdk {
 public:
  void Initialize(bool debugLog) override { debugLog_ = debugLog; }
  void Authenticate(std::function<void(bool)> callback) override;
  bool IsAuthenticated() const override { return authenticated_; }
  void LoadAchievements(std::function<void(bool)> callback) override;
  void ReportProgress(const std::string& id, double progress, std::function<void(bool)> callback) override;
  void ReportScore(std::int64_t score, const std::string& board, std::function<void(bool)> callback) override;
  void LoadScores(const std::string& board, std::function<void(std::vector<std::int64_t>)> callback) override;
  void ShowAchievementsUI() override { ++shownScreens_; }
  void ShowLeaderboardUI() override { ++shownScreens_; }

  void SetSignInSucceeds(bool v) { signInSucceeds_ = v; }
  const std::map<std::string, double>& progress() const { return progress_; }
  int shownScreens() const { return shownScreens_; }

 private:
  bool debugLog_ = false;
  bool signInSucceeds_ = false;
  bool authenticated_ = false;
  int shownScreens_ = 0;
  std::map<std::string, double> progress_;
  std::map<std::string, std::vector<std::int64_t>> scores_;
};

using FakeGameServicesSdk = DesktopGameServicesSdk;

}  // namespace engine
