/*
 * Simulates an ad network by queuing successful results, which reach the listener on the next
 * Poll.
 */
#include "engine/sdk/DesktopAdsSdk.h"

namespace engine {

void DesktopAdsSdk::Initialize(const std::string&) {
  Queue([this](const AdsListener& l) {
    // Set on delivery, so IsInitialized stays false until Poll runs.
    initialized_ = true;
    if (l.OnInitialized) l.OnInitialized();
  });
}

void DesktopAdsSdk::Load(AdFormat format, const std::string& unitId) {
  Queue([this, format, unitId](const AdsListener& l) {
    loaded_.insert({format, unitId});
    if (l.OnLoaded) l.OnLoaded(format, unitId);
  });
}

bool DesktopAdsSdk::IsReady(AdFormat format, const std::string& unitId) const {
  // A unit loaded before initialisation is remembered but not ready until both have been
  // delivered.
  return initialized_ && loaded_.count({format, unitId}) > 0;
}

void DesktopAdsSdk::Show(AdFormat format, const std::string& unitId) {
  if (!IsReady(format, unitId)) {
    Queue([format, unitId](const AdsListener& l) {
      if (l.OnDisplayFailed) l.OnDisplayFailed(format, unitId, -1);
    });
    return;
  }
  // Used up at once, not on delivery, so a second Show before another load reports -1. Banners
  // stay loaded.
  if (format != AdFormat::Banner) loaded_.erase({format, unitId});
  Queue([format, unitId](const AdsListener& l) {
    if (l.OnDisplayed) l.OnDisplayed(format, unitId);
    if (format == AdFormat::Rewarded && l.OnRewardReceived) l.OnRewardReceived(unitId);
    if (format != AdFormat::Banner && l.OnHidden) l.OnHidden(format, unitId);
  });
}

void DesktopAdsSdk::CreateBanner(const std::string& unitId, BannerPosition, unsigned int) {
  Queue([unitId](const AdsListener& l) {
    if (l.OnDisplayed) l.OnDisplayed(AdFormat::Banner, unitId);
  });
}

}  // namespace engine
