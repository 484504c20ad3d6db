/*
 * Logs each call as text and lets a test steer the outcome: held initialisation, failed loads, or
 * shows that fail or close early. Successful paths go through the desktop class.
 */
#include "engine/sdk/FakeAdsSdk.h"

namespace engine {
namespace {
const char* FormatName(AdFormat f) {
  switch (f) {
    case AdFormat::Interstitial: return "interstitial";
    case AdFormat::Rewarded: return "rewarded";
    case AdFormat::Banner: return "banner";
  }
  return "?";
}
}  // namespace

void FakeAdsSdk::Initialize(const std::string& sdkKey) {
  calls_.push_back("initialize");
  lastKey = sdkKey;
  // While held, only the key is kept; FinishInitialization later queues the result with it.
  if (!holdInit_) DesktopAdsSdk::Initialize(sdkKey);
}

void FakeAdsSdk::FinishInitialization() { DesktopAdsSdk::Initialize(lastKey); }

void FakeAdsSdk::Load(AdFormat format, const std::string& unitId) {
  calls_.push_back(std::string("load ") + FormatName(format) + " " + unitId);
  if (loadsSucceed_) {
    DesktopAdsSdk::Load(format, unitId);
    return;
  }
  // Nothing is added to loaded_, so a failed load does not make the unit ready.
  Queue([format, unitId](const AdsListener& l) {
    if (l.OnLoadFailed) l.OnLoadFailed(format, unitId, 204);
  });
}

void FakeAdsSdk::Show(AdFormat format, const std::string& unitId) {
  calls_.push_back(std::string("show ") + FormatName(format) + " " + unitId);
  // A unit that is not ready takes the desktop path too, which reports -1 whatever outcome is set.
  if (outcome_ == ShowOutcome::Complete || !IsReady(format, unitId)) {
    DesktopAdsSdk::Show(format, unitId);
    return;
  }
  // Both remaining outcomes use up the load.
  loaded_.erase({format, unitId});
  if (outcome_ == ShowOutcome::DisplayFailed) {
    Queue([format, unitId](const AdsListener& l) {
      if (l.OnDisplayFailed) l.OnDisplayFailed(format, unitId, 500);
    });
    return;
  }
  Queue([format, unitId](const AdsListener& l) {  // closed before the reward
    if (l.OnDisplayed) l.OnDisplayed(format, unitId);
    if (l.OnHidden) l.OnHidden(format, unitId);
  });
}

}  // namespace engine
