#include "services/NotificationManager.h"

#include "engine/core/Application.h"
#include "engine/sdk/Sdk.h"

namespace OstraKit {

void NotificationManager::OnInstanceReady() { Restart(); }

void NotificationManager::OnApplicationFocus(bool focused) {
    if (focused) Restart();
    else ScheduleQueued();
}

void NotificationManager::Restart() {
    NotificatinoInforList.clear();
    engine::NotificationSdk& service = engine::Sdk::Notifications();
    service.Initialize();
    service.CancelAllPending();
    OpenedNotificationData = service.OpenedData();
    engine::Log::Info("NotificationManager", "opened from notification data: " + OpenedNotificationData);
}

void NotificationManager::ScheduleQueued() {
    const std::string title = engine::Application::productName();
    for (const NotificationInfo& info : NotificatinoInforList) {
        engine::Sdk::Notifications().Schedule(
            {title, info.Text, info.DelaySeconds, info.SmallIcon, info.LargeIcon, info.CustomData});
    }
    NotificatinoInforList.clear();
}

void NotificationManager::AddNotification(const std::string& text, double delaySeconds, const std::string& smallIcon,
                                          const std::string& largeIcon, const std::string& customData) {
    NotificatinoInforList.push_back({text, delaySeconds, smallIcon, largeIcon, customData});
}

void NotificationManager::SendNotification(const std::string& title, const std::string& text, double delaySeconds,
                                           const std::string& smallIcon, const std::string& largeIcon,
                                           const std::string& customData) {
    engine::Sdk::Notifications().Schedule({title, text, delaySeconds, smallIcon, largeIcon, customData});
}

}  // namespace OstraKit
