#pragma once
// Ads on the desktop: there is no ad network, so everything succeeds at once: initialisation,
// loads, and shows (an interstitial is displayed and closed; a rewarded ad is displayed, pays its
// reward and is closed). A shown unit must be loaded again before it is ready.
#include <set>
#include <utility>

#include "engine/sdk/AdsSdk.h"

namespace engine {

class DesktopAdsSdk : public AdsSdk {
 public:
  const char* Name() const override { return "DesktopAds"; }
  void Initialize(const std::string& sdkKey) override;
  bool IsInitialized() const override { return initialized_; }
  void Load(AdFormat format, const std::string& unitId) override;
  bool IsReady(AdFormat format, const std::string& unitId) const override;
  void Show(AdFormat format, const std::string& unitId) override;
  void CreateBanner(const std::string& unitId, BannerPosition position, unsigned int backgroundRgba) override;

 protected:
  bool initialized_ = false;
  std::set<std::pair<AdFormat, std::string>> loaded_;
};

}  // namespace engine
