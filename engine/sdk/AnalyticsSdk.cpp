/*
 * Records analytics calls as events. Each public call is reduced to a kind, a name and text
 * values, and Record writes it to the log, if a path is set, and then to memory.
 */
#include "engine/sdk/AnalyticsSdk.h"

#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/core/Log.h"

namespace engine {

DesktopAnalyticsSdk::DesktopAnalyticsSdk(std::string name, std::string logPath) : name_(std::move(name)), logPath_(std::move(logPath)) {}

void DesktopAnalyticsSdk::Initialize(const std::string&, const std::string& appId, bool debug) {
  // The developer key is a secret: it is neither logged nor written.
  initialized_ = true;
  Record({"init", name_, {{"app", appId}, {"debug", debug ? "true" : "false"}}});
}

void DesktopAnalyticsSdk::LogEvent(const std::string& name, const std::map<std::string, std::string>& values) {
  Record({"event", name, values});
}

void DesktopAnalyticsSdk::ProgressionEvent(ProgressionStatus status, const std::string& progression, const std::string& group,
                                           int score) {
  // Indexed by the enum's value, so the order must match ProgressionStatus.
  static const char* names[] = {"Start", "Complete", "Fail"};
  std::map<std::string, std::string> values{{"status", names[static_cast<int>(status)]}, {"group", group}};
  // A score of 0 is recorded as "0"; -1 leaves the key out.
  if (score >= 0) values["score"] = std::to_string(score);
  Record({"progression", progression, values});
}

void DesktopAnalyticsSdk::Record(AnalyticsEvent event) {
  if (!logPath_.empty()) {
    nlohmann::json line{{"sdk", name_}, {"kind", event.Kind}, {"name", event.Name}, {"values", event.Values}};
    // Opened anew for each event in append mode; a failure only warns, and the event is still kept
    // in memory.
    std::ofstream out(logPath_, std::ios::app);
    if (out) out << line.dump() << '\n';
    else Log::Warning("Analytics", "cannot append to " + logPath_);
  }
  events_.push_back(std::move(event));
}

}  // namespace engine
