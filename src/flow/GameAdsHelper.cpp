/*
 * Runs an ad request from the call to its callback. The public show methods all end in Show, which
 * stores the callbacks, raises the loading panel and hands over to the ads manager; the result
 * comes back through the handler registered by InitAds. OnAdResult then picks the callback, has
 * the next ad loaded and lowers the panel.
 */
#include "flow/GameAdsHelper.h"

#include "flow/GameUIManager.h"
#include "playerdata/GameDataManager.h"
#include "services/AdsManager.h"
#include "services/OstraInterstitialAdsController.h"

namespace {

// The full-screen loading panel blocks the UI while an ad is up.
void ShowLoadingPanel(bool show) {
    if (GameUIManager* ui = GameUIManager::Instance()) ui->ShowLoadingPanel(show);
}

}  // namespace

void GameAdsHelper::InitAds() {
    // Set even when no ads manager exists, so IsInitialized says that this method ran, not that
    // ads can be shown.
    initialized_ = true;
    OstraKit::AdsManager* ads = OstraKit::AdsManager::Instance();
    if (ads == nullptr) return;
    ads->Init([this](AdResult result, const std::string& unitId) { OnAdResult(result, unitId); });
}

void GameAdsHelper::ShowRewardedAds(AdTier tier, bool rewardOnSkip, std::function<void()> onSuccess,
                                    std::function<void()> onFail) {
    Show(AdType::Rewarded, tier, rewardOnSkip, std::move(onSuccess), std::move(onFail));
}

void GameAdsHelper::ShowAds(bool rewardOnSkip, std::function<void()> onSuccess, std::function<void()> onFail) {
    ShowRewardedAds(AdTier::Normal, rewardOnSkip, std::move(onSuccess), std::move(onFail));
}

void GameAdsHelper::ShowInterstitialAds(AdTier tier, std::function<void()> onSuccess, std::function<void()> onFail) {
    // Skipping an interstitial counts as success, since the player was promised nothing for
    // watching it.
    Show(AdType::Interstitial, tier, true, std::move(onSuccess), std::move(onFail));
}

void GameAdsHelper::Show(AdType type, AdTier tier, bool rewardOnSkip, std::function<void()> onSuccess,
                         std::function<void()> onFail) {
    const GameDataManager* data = GameDataManager::Instance();
    // Returns before any field is touched, so neither the panel nor the interstitial gate notices
    // the request.
    if (data != nullptr && data->AdFree) {
        if (onSuccess) onSuccess();
        return;
    }
    // The callbacks and pending_ must be in place before the ads manager is called, because a
    // request that fails at once may report its result inside that call.
    OnSuccessAdsView = std::move(onSuccess);
    IsRewardOnSkipped = rewardOnSkip;
    OnFailAdsView = std::move(onFail);
    pending_ = true;
    if (OstraInterstitialAdsController* gate = OstraInterstitialAdsController::Instance()) gate->RecordViewNow();
    ShowLoadingPanel(true);
    OstraKit::AdsManager* ads = OstraKit::AdsManager::Instance();
    if (ads == nullptr) {
        // Without the manager no result would ever come.
        OnAdResult(AdResult::Failed, std::string());
        return;
    }
    ads->ShowAds(type, tier);
}

void GameAdsHelper::OnAdResult(AdResult result, const std::string& unitId) {
    // Taken before they run: a callback may start the next request.
    std::function<void()> onSuccess = std::move(OnSuccessAdsView);
    std::function<void()> onFail = std::move(OnFailAdsView);
    OnSuccessAdsView = nullptr;
    OnFailAdsView = nullptr;
    pending_ = false;
    switch (result) {
        case AdResult::Complete:
            if (onSuccess) onSuccess();
            break;
        case AdResult::Skipped:
            // Still the flag of the request that just ended, as no callback has run yet.
            if (IsRewardOnSkipped) {
                if (onSuccess) onSuccess();
            } else if (onFail) {
                onFail();
            }
            break;
        case AdResult::None:
        case AdResult::Failed:
            if (onFail) onFail();
            break;
    }
    if (!unitId.empty()) {
        if (OstraKit::AdsManager* ads = OstraKit::AdsManager::Instance()) ads->LoadNextAds(unitId);
    }
    // If a callback started another request, pending_ is true again and the panel now belongs to
    // that one, so it stays up.
    if (!pending_) ShowLoadingPanel(false);
}
