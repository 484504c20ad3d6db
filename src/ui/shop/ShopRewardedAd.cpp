/*
 * Plays a rewarded ad and runs the caller's callback once the reward is earned. Show picks one of
 * three routes: immediate success for an ad-free player, the ad helper when it is initialized, or
 * the ads service with the listener built here. That last route keeps its one request in a static
 * which the listener's callbacks share, and Finish ends it.
 */
#include "ui/shop/ShopRewardedAd.h"

#include "engine/sdk/Sdk.h"
#include "flow/GameAdsHelper.h"
#include "playerdata/GameDataManager.h"

namespace {

struct Request {
    std::function<void()> OnSuccess;
    bool Rewarded = false;
};

Request& Pending() {
    static Request request;
    return request;
}

void Finish(bool success) {
    Request& request = Pending();
    std::function<void()> onSuccess = std::move(request.OnSuccess);
    const bool rewarded = request.Rewarded;
    // Cleared before the callback runs, so the callback may itself call Show without being turned
    // away as a second request.
    request = {};
    if (success && rewarded && onSuccess) onSuccess();
}

void Listen() {
    engine::AdsListener listener;
    listener.OnInitialized = [] { engine::Sdk::Ads().Load(engine::AdFormat::Rewarded, ShopRewardedAd::UnitId); };
    listener.OnLoaded = [](engine::AdFormat format, const std::string& unit) {
        // A load that completes after Reset finds no waiting callback and shows nothing.
        if (format == engine::AdFormat::Rewarded && unit == ShopRewardedAd::UnitId && Pending().OnSuccess) {
            engine::Sdk::Ads().Show(format, unit);
        }
    };
    listener.OnLoadFailed = [](engine::AdFormat format, const std::string&, int) {
        if (format == engine::AdFormat::Rewarded) Finish(false);
    };
    listener.OnDisplayFailed = [](engine::AdFormat format, const std::string&, int) {
        if (format == engine::AdFormat::Rewarded) Finish(false);
    };
    listener.OnRewardReceived = [](const std::string& unit) {
        // Only noted here: the callback waits for OnHidden, so it runs after the ad has closed.
        if (unit == ShopRewardedAd::UnitId) Pending().Rewarded = true;
    };
    listener.OnHidden = [](engine::AdFormat format, const std::string&) {
        if (format == engine::AdFormat::Rewarded) Finish(true);
    };
    engine::Sdk::Ads().SetListener(std::move(listener));
}

}  // namespace

void ShopRewardedAd::Show(std::function<void()> onSuccess) {
    const GameDataManager* data = GameDataManager::HasInstance() ? GameDataManager::Instance() : nullptr;
    if (data != nullptr && data->AdFree) {
        if (onSuccess) onSuccess();
        return;
    }
    // The running game goes through its ad helper (loading panel, the interstitial gate, the ads
    // manager's unit ids and retries); a screen without it talks to the ads service directly.
    if (GameAdsHelper* helper = GameAdsHelper::Instance(); helper != nullptr && helper->IsInitialized()) {
        if (!helper->IsPending()) helper->ShowAds(false, std::move(onSuccess));
        return;
    }
    if (Pending().OnSuccess) return;  // one ad at a time
    // Request and listener are in place before the service is called, so an answer that comes at
    // once finds both.
    Pending() = {std::move(onSuccess), false};
    Listen();
    engine::AdsSdk& ads = engine::Sdk::Ads();
    // From a cold start the listener carries the request on: OnInitialized loads, OnLoaded shows,
    // OnHidden finishes. An ad that is ready joins that chain at the show.
    if (!ads.IsInitialized()) {
        ads.Initialize("");
    } else if (ads.IsReady(engine::AdFormat::Rewarded, UnitId)) {
        ads.Show(engine::AdFormat::Rewarded, UnitId);
    } else {
        ads.Load(engine::AdFormat::Rewarded, UnitId);
    }
}

bool ShopRewardedAd::IsPending() {
    const GameAdsHelper* helper = GameAdsHelper::Instance();
    return static_cast<bool>(Pending().OnSuccess) || (helper != nullptr && helper->IsPending());
}

void ShopRewardedAd::Reset() { Pending() = {}; }
