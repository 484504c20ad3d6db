#pragma once
// The game's layer over the ad-mediation service: one ad unit per kind from the settings asset, a
// load state per unit with immediate retries, readiness, showing, and every end of a shown ad
// reported to the one result callback. Its only client is the ad request flow.
//
// Two ends differ from what the service reports: a rewarded ad closed before its reward ends as
// Failed (the service calls it closed, which would pay for an ad not watched), and a show request
// for which no unit id is known ends as Failed at once, so the caller is never left waiting.
#include <map>
#include <memory>
#include <set>
#include <string>

#include "framework/kit/MonoSingleton.h"
#include "services/AdUnitState.h"
#include "services/AdsEnums.h"
#include "services/GameSetting.h"

namespace engine {
class AdsSdk;
enum class AdFormat;
}  // namespace engine

namespace OstraKit {

class AdsManager : public MonoSingleton<AdsManager> {
public:
    std::shared_ptr<const GameSetting> ScObjGameSetting;
    bool IsActiveInterstitialAds = false;
    bool IsActiveRewardedAds = false;
    bool IsActiveBannerAds = false;
    bool IsActiveInterstitialVideoAds = false;
    bool IsActiveMRecAds = false;
    bool IsActiveCrossPromoAds = false;
    AdResultCallback OnAdResult;
    std::map<std::string, AdUnitState> AdUnits;
    std::map<AdTier, std::string> InterstitialUnitIds;
    std::map<AdTier, std::string> RewardedUnitIds;
    std::string BannerUnitId;

    void OnDestroy() override;

    // Keeps the callback; starts the service with the asset's key unless it is already up.
    void Init(AdResultCallback onResult);
    bool IsInitialized() const;
    std::string GetAdUnitId(AdType type, AdTier tier) const;
    void LoadAds(AdType type, AdTier tier);
    void LoadNextAds(const std::string& unitId);
    void LoadInterstitialAds();
    void LoadRewardedAds();
    bool IsReady(AdType type, AdTier tier) const;
    void ShowAds(AdType type, AdTier tier);
    void CreateBanner();
    // Once, when the service reports that it is up.
    void RegisterAdUnits();

    static constexpr double ReloadAfterSeconds = 30.0;

private:
    static engine::AdsSdk& Sdk();
    static double Now();
    void Report(AdResult result, const std::string& unitId);
    void OnLoaded(engine::AdFormat format, const std::string& unitId);
    void OnLoadFailed(engine::AdFormat format, const std::string& unitId);
    void OnHidden(engine::AdFormat format, const std::string& unitId);
    bool Hears(engine::AdFormat format) const;
    const GameSettingSharedInfo* Info() const;

    bool ownsListener_ = false;
    bool interstitialEvents_ = false;
    bool rewardedEvents_ = false;
    bool bannerEvents_ = false;
    // Rewarded units that paid their reward since they were last shown.
    std::set<std::string> rewarded_;
};

}  // namespace OstraKit
