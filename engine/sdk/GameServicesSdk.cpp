/*
 * Answers every game-services call before it returns, from memory. Authenticate() sets one flag,
 * and that flag decides whether reports are stored and what most callbacks are told.
 */
#include "engine/sdk/GameServicesSdk.h"

#include <algorithm>

namespace engine {

void DesktopGameServicesSdk::Authenticate(std::function<void(bool)> callback) {
  authenticated_ = signInSucceeds_;
  if (callback) callback(authenticated_);
}

void DesktopGameServicesSdk::LoadAchievements(std::function<void(bool)> callback) {
  if (callback) callback(authenticated_);
}

void DesktopGameServicesSdk::ReportProgress(const std::string& id, double progress, std::function<void(bool)> callback) {
  // Progress never falls: with 40 stored, a report of 25 leaves 40.
  if (authenticated_) progress_[id] = std::max(progress_[id], progress);
  if (callback) callback(authenticated_);
}

void DesktopGameServicesSdk::ReportScore(std::int64_t score, const std::string& board, std::function<void(bool)> callback) {
  if (authenticated_) scores_[board].push_back(score);
  if (callback) callback(authenticated_);
}

void DesktopGameServicesSdk::LoadScores(const std::string& board, std::function<void(std::vector<std::int64_t>)> callback) {
  // Sorts a copy, highest first, so the stored scores keep their order of arrival.
  std::vector<std::int64_t> s = scores_[board];
  std::sort(s.rbegin(), s.rend());
  if (callback) callback(std::move(s));
}

}  // namespace engine
