#pragma once
// The game's side of the advertising service: one request at a time (show an ad, then run the
// success or the failure callback). A player who owns the ad-free product succeeds at once; otherwise
// the loading panel blocks the UI while the ad is up, the interstitial gate hears that an ad was
// shown, and the ads manager's result decides which callback runs. Every request ends in a result
// (a unit without an id or an ad that is not ready fails at once), so the panel never stays up.
#include <functional>
#include <string>

#include "framework/MonoSingletonDontDestory.h"
#include "services/AdsEnums.h"

class GameAdsHelper : public MonoSingletonDontDestory<GameAdsHelper> {
public:
    std::function<void()> OnSuccessAdsView;
    std::function<void()> OnFailAdsView;
    bool IsRewardOnSkipped = false;

    // Once at start-up: the ads manager starts with this helper's result handler.
    void InitAds();
    bool IsInitialized() const { return initialized_; }

    void ShowRewardedAds(AdTier tier, bool rewardOnSkip, std::function<void()> onSuccess, std::function<void()> onFail);
    // The shop's call: a rewarded ad of the normal length.
    void ShowAds(bool rewardOnSkip, std::function<void()> onSuccess, std::function<void()> onFail = nullptr);
    void ShowInterstitialAds(AdTier tier, std::function<void()> onSuccess, std::function<void()> onFail);
    // How the pending ad ended, from the ads manager.
    void OnAdResult(AdResult result, const std::string& unitId);

    // A request is waiting for its result.
    bool IsPending() const { return pending_; }

private:
    void Show(AdType type, AdTier tier, bool rewardOnSkip, std::function<void()> onSuccess, std::function<void()> onFail);

    bool initialized_ = false;
    bool pending_ = false;
};
