#pragma once
// Queues local notifications while the game runs and hands them to the device's notification
// service when the game loses focus; regaining focus clears the queue and cancels what is pending,
// so notifications only reach a player who is away. The desktop service logs each schedule.
#include <string>
#include <vector>

#include "framework/kit/MonoSingleton.h"
#include "services/NotificationInfo.h"

namespace OstraKit {

class NotificationManager : public MonoSingleton<NotificationManager> {
public:
    std::string OpenedNotificationData;
    std::vector<NotificationInfo> NotificatinoInforList;

    void OnApplicationFocus(bool focused) override;

    void AddNotification(const std::string& text, double delaySeconds, const std::string& smallIcon,
                         const std::string& largeIcon, const std::string& customData);
    void SendNotification(const std::string& title, const std::string& text, double delaySeconds,
                          const std::string& smallIcon, const std::string& largeIcon, const std::string& customData);

protected:
    void OnInstanceReady() override;

private:
    void Restart();
    void ScheduleQueued();
};

}  // namespace OstraKit
