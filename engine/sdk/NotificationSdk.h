#pragma once
// Local notifications: initialise, cancel what is pending, schedule after a delay, and the data of
// the notification that opened the application.
#include <string>
#include <vector>

#include "engine/core/Log.h"

namespace engine {

struct NotificationRequest {
  std::string Title;
  std::string Text;
  double DelaySeconds = 0;
  std::string SmallIcon;
  std::string LargeIcon;
  std::string CustomData;
};

class NotificationSdk {
 public:
  virtual ~NotificationSdk() = default;
  virtual void Initialize() = 0;
  virtual void CancelAllPending() = 0;
  virtual std::string OpenedData() const = 0;
  virtual void Schedule(const NotificationRequest& request) = 0;
};

// Desktop and test form: pending notifications are kept in memory and each schedule is logged (the
// desktop never shows them).
class DesktopNotificationSdk : public NotificationSdk {
 public:
  void Initialize() override { initialized_ = true; }
  void CancelAllPending() override { pending_.clear(); }
  std::string OpenedData() const override { return openedData_; }
  void Schedule(const NotificationRequest& request) override {
    Log::Info("Notifications", "scheduled in " + std::to_string(request.DelaySeconds) + " s: " + request.Title + ": " +
                                   request.Text);
    pending_.push_back(request);
  }

  bool initialized() const { return initialized_; }
  const std::vector<NotificationRequest>& pending() const { return pending_; }
  void SetOpenedData(const std::string& data) { openedData_ = data; }

 private:
  bool initialized_ = false;
  std::string openedData_;
  std::vector<NotificationRequest> pending_;
};

using FakeNotificationSdk = DesktopNotificationSdk;

}  // namespace engine
