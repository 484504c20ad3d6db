#pragma once
// An analytics or attribution service: named events with text values, progression events and named
// timers. The desktop form appends every event as one JSON line to a local log file.
#include <map>
#include <string>
#include <vector>

namespace engine {

enum class ProgressionStatus { Start, Complete, Fail };

struct AnalyticsEvent {
  std::string Kind;  // "event", "progression", "timer"
  std::string Name;
  std::map<std::string, std::string> Values;
};

class AnalyticsSdk {
 public:
  virtual ~AnalyticsSdk() = default;
  virtual void Initialize(const std::string& developerKey, const std::string& appId, bool debug) = 0;
  virtual bool IsInitialized() const = 0;
  virtual void LogEvent(const std::string& name, const std::map<std::string, std::string>& values) = 0;
  // `score` < 0 sends none.
  virtual void ProgressionEvent(ProgressionStatus status, const std::string& progression, const std::string& group,
                                int score) = 0;
  virtual void StartTimer(const std::string& key) = 0;
  virtual void PauseTimer(const std::string& key) = 0;
  virtual void ResumeTimer(const std::string& key) = 0;
};

// Keeps every event in memory (what tests read) and, with a log path, appends it to that file.
class DesktopAnalyticsSdk : public AnalyticsSdk {
 public:
  explicit DesktopAnalyticsSdk(std::string name, std::string logPath = "");
  void Initialize(const std::string& developerKey, const std::string& appId, bool debug) override;
  bool IsInitialized() const override { return initialized_; }
  void LogEvent(const std::string& name, const std::map<std::string, std::string>& values) override;
  void ProgressionEvent(ProgressionStatus status, const std::string& progression, const std::string& group, int score) override;
  void StartTimer(const std::string& key) override { Record({"timer", "start", {{"key", key}}}); }
  void PauseTimer(const std::string& key) override { Record({"timer", "pause", {{"key", key}}}); }
  void ResumeTimer(const std::string& key) override { Record({"timer", "resume", {{"key", key}}}); }

  void SetLogPath(const std::string& path) { logPath_ = path; }
  const std::vector<AnalyticsEvent>& events() const { return events_; }

 private:
  void Record(AnalyticsEvent event);
  std::string name_;
  std::string logPath_;
  bool initialized_ = false;
  std::vector<AnalyticsEvent> events_;
};

// The test fake is the desktop form without a file.
class FakeAnalyticsSdk : public DesktopAnalyticsSdk {
 public:
  FakeAnalyticsSdk() : DesktopAnalyticsSdk("fake") {}
};

}  // namespace engine
