#pragma once
// The platform services in the scene: the settings asset and the services' settings read once, the
// ads manager with its gate, analytics with its controllers, notifications, game services, the
// review request and the update check with their popups, and, when the settings switch them on,
// the log console and the frame-statistics overlay over the game. Called inside the scene's
// construction scope, so every component sees its fields set before it wakes.
#include <memory>

struct ServicesConfig;
class OstraLogHandler;
class OstraRequestReviewController;
class OstraVersionHandler;
namespace OstraKit {
class GameSetting;
}

class ServiceScreens {
public:
    static void Build();
    static void BuildAds(std::shared_ptr<const OstraKit::GameSetting> setting, const ServicesConfig& config);
    static void BuildAnalytics(std::shared_ptr<const OstraKit::GameSetting> setting);
    static OstraRequestReviewController* BuildReviewPopup(const ServicesConfig& config);
    static OstraVersionHandler* BuildVersionPopup(const ServicesConfig& config);
    static OstraLogHandler* BuildLogConsole();

    static constexpr int ReviewSortingOrder = 150;
    static constexpr int VersionSortingOrder = 200;
    static constexpr int ConsoleSortingOrder = 29000;
};
