#pragma once
// One local notification waiting in the queue until the game goes to the background.
#include <string>

struct NotificationInfo {
    std::string Text;
    double DelaySeconds = 0;
    std::string SmallIcon;
    std::string LargeIcon;
    std::string CustomData;
};
