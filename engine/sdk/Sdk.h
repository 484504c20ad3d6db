#pragma once
// Where the game reaches the platform services. Each starts as its desktop form; tests install
// fakes (the registry owns them) and Reset() puts the desktop forms back. Attribution and game
// analytics are two analytics services.
#include <memory>
#include <string>

#include "engine/sdk/AdsSdk.h"
#include "engine/sdk/AnalyticsSdk.h"
#include "engine/sdk/GameServicesSdk.h"
#include "engine/sdk/NotificationSdk.h"
#include "engine/sdk/SocialSdk.h"
#include "engine/sdk/StoreSdk.h"
#include "engine/sdk/VibrationSdk.h"

namespace engine {

class Sdk {
 public:
  static AdsSdk& Ads();
  static AnalyticsSdk& Attribution();
  static AnalyticsSdk& GameAnalytics();
  static SocialSdk& Social();
  static GameServicesSdk& GameServices();
  static NotificationSdk& Notifications();
  static StoreSdk& Store();
  static VibrationSdk& Vibration();

  static void SetAds(std::unique_ptr<AdsSdk> sdk);
  static void SetAttribution(std::unique_ptr<AnalyticsSdk> sdk);
  static void SetGameAnalytics(std::unique_ptr<AnalyticsSdk> sdk);
  static void SetSocial(std::unique_ptr<SocialSdk> sdk);
  static void SetGameServices(std::unique_ptr<GameServicesSdk> sdk);
  static void SetNotifications(std::unique_ptr<NotificationSdk> sdk);
  static void SetStore(std::unique_ptr<StoreSdk> sdk);
  static void SetVibration(std::unique_ptr<VibrationSdk> sdk);

  // The desktop analytics forms append their events to files in this folder
  // (attribution.jsonl, analytics.jsonl); empty keeps them in memory only.
  static void SetAnalyticsLogFolder(const std::string& folder);
  // Delivers the ads service's queued events (once a frame).
  static void Poll();
  // Adds the engine hook that polls once a frame, after the routines (once per process).
  static void Install();
  static void Reset();
};

}  // namespace engine
