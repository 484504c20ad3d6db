/*
 * Keeps one set of platform services for the whole process and hands out references to them. The
 * services sit in owning slots of a single registry: getters dereference a slot, setters replace
 * its content, and Reset() replaces all slots together. Control also comes in once a frame through
 * the hook that Install() adds, which polls the ads service.
 */
#include "engine/sdk/Sdk.h"

#include "engine/core/Engine.h"
#include "engine/sdk/DesktopAdsSdk.h"

namespace engine {
namespace {

struct Registry {
  std::unique_ptr<AdsSdk> ads = std::make_unique<DesktopAdsSdk>();
  std::unique_ptr<AnalyticsSdk> attribution = std::make_unique<DesktopAnalyticsSdk>("attribution");
  std::unique_ptr<AnalyticsSdk> analytics = std::make_unique<DesktopAnalyticsSdk>("analytics");
  std::unique_ptr<SocialSdk> social = std::make_unique<DesktopSocialSdk>();
  std::unique_ptr<GameServicesSdk> gameServices = std::make_unique<DesktopGameServicesSdk>();
  std::unique_ptr<NotificationSdk> notifications = std::make_unique<DesktopNotificationSdk>();
  std::unique_ptr<StoreSdk> store = std::make_unique<DesktopStoreSdk>();
  std::unique_ptr<VibrationSdk> vibration = std::make_unique<DesktopVibrationSdk>();
};

// Built on first use, so a static initialiser elsewhere can already call a getter.
Registry& R() {
  static Registry registry;
  return registry;
}

template <class T>
void Replace(std::unique_ptr<T>& slot, std::unique_ptr<T> sdk) {
  // A null sdk is ignored, which keeps each slot filled and lets the getters dereference without a
  // check. A real one destroys the previous service, so references fetched earlier must not be
  // used afterwards.
  if (sdk) slot = std::move(sdk);
}

}  // namespace

AdsSdk& Sdk::Ads() { return *R().ads; }
AnalyticsSdk& Sdk::Attribution() { return *R().attribution; }
AnalyticsSdk& Sdk::GameAnalytics() { return *R().analytics; }
SocialSdk& Sdk::Social() { return *R().social; }
GameServicesSdk& Sdk::GameServices() { return *R().gameServices; }
NotificationSdk& Sdk::Notifications() { return *R().notifications; }
StoreSdk& Sdk::Store() { return *R().store; }
VibrationSdk& Sdk::Vibration() { return *R().vibration; }

void Sdk::SetAds(std::unique_ptr<AdsSdk> sdk) { Replace(R().ads, std::move(sdk)); }
void Sdk::SetAttribution(std::unique_ptr<AnalyticsSdk> sdk) { Replace(R().attribution, std::move(sdk)); }
void Sdk::SetGameAnalytics(std::unique_ptr<AnalyticsSdk> sdk) { Replace(R().analytics, std::move(sdk)); }
void Sdk::SetSocial(std::unique_ptr<SocialSdk> sdk) { Replace(R().social, std::move(sdk)); }
void Sdk::SetGameServices(std::unique_ptr<GameServicesSdk> sdk) { Replace(R().gameServices, std::move(sdk)); }
void Sdk::SetNotifications(std::unique_ptr<NotificationSdk> sdk) { Replace(R().notifications, std::move(sdk)); }
void Sdk::SetStore(std::unique_ptr<StoreSdk> sdk) { Replace(R().store, std::move(sdk)); }
void Sdk::SetVibration(std::unique_ptr<VibrationSdk> sdk) { Replace(R().vibration, std::move(sdk)); }

void Sdk::SetAnalyticsLogFolder(const std::string& folder) {
  const std::string prefix = folder.empty() ? "" : folder + "/";
  // The cast gives null for a service of another type, which is then left alone. Folder "logs"
  // gives "logs/attribution.jsonl". Only the services installed at this moment get the path, so
  // call this again after replacing one.
  if (auto* a = dynamic_cast<DesktopAnalyticsSdk*>(R().attribution.get())) a->SetLogPath(folder.empty() ? "" : prefix + "attribution.jsonl");
  if (auto* a = dynamic_cast<DesktopAnalyticsSdk*>(R().analytics.get())) a->SetLogPath(folder.empty() ? "" : prefix + "analytics.jsonl");
}

void Sdk::Poll() { R().ads->Poll(); }

void Sdk::Install() {
  static bool installed = false;
  if (installed) return;
  installed = true;
  // The hook looks up the ads service at each poll instead of holding a reference, so it keeps
  // working after SetAds() or Reset().
  Engine::Instance().AddAfterRoutinesHook([] { Sdk::Poll(); });
}

// Destroys the installed services with their state. The hook flag in Install() stays set, so a
// later Install() adds no second hook.
void Sdk::Reset() { R() = Registry{}; }

}  // namespace engine
