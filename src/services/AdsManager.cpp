/*
 * Connects the ad service's events to per-unit load states and to one result callback. Init stores
 * the callback, installs the listener and starts the service; when the service reports that it is
 * up, RegisterAdUnits records the unit ids of the active kinds and starts their first loads. Load
 * events then update AdUnits, and ShowAds either shows a ready ad or reports Failed at once.
 * Events of a kind are ignored until its flag is set during registration, and rewarded_ remembers
 * which units paid, so that a closed ad can be judged.
 */
#include "services/AdsManager.h"

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/sdk/Sdk.h"

namespace OstraKit {
namespace {

constexpr const char* Tag = "AdsManager";

std::string TypeTier(const char* pattern, AdType type, AdTier tier) {
    return engine::Format::String(pattern, AdTypeName(type), AdTierName(tier));
}

}  // namespace

engine::AdsSdk& AdsManager::Sdk() { return engine::Sdk::Ads(); }

double AdsManager::Now() { return engine::Time::realtimeAsDouble(); }

// Null when no settings asset was assigned. Callers then use empty strings, which leads to no unit
// being registered and to logged errors, not to a null access.
const GameSettingSharedInfo* AdsManager::Info() const {
    return ScObjGameSetting ? &ScObjGameSetting->SharedInfo : nullptr;
}

void AdsManager::OnDestroy() {
    // The service outlives the scene: it must not call into a destroyed manager.
    if (ownsListener_) Sdk().SetListener({});
    ownsListener_ = false;
    MonoSingleton<AdsManager>::OnDestroy();
}

void AdsManager::Init(AdResultCallback onResult) {
    // Stored before the check, so a repeated call still replaces the callback, while the listener
    // and the running service stay as they are.
    OnAdResult = std::move(onResult);
    if (Sdk().IsInitialized()) {
        engine::Log::Error(Tag, engine::Format::String("Already {0} was Initialized!!, Please Try Once!", Sdk().Name()));
        return;
    }
    // Every event is heard from the start; the per-kind ones only act once their kind is registered.
    engine::AdsListener listener;
    listener.OnInitialized = [this] { RegisterAdUnits(); };
    listener.OnLoaded = [this](engine::AdFormat f, const std::string& id) { OnLoaded(f, id); };
    listener.OnLoadFailed = [this](engine::AdFormat f, const std::string& id, int code) {
        if (!Hears(f)) return;
        engine::Log::Info(Tag, engine::Format::String("Load failed, id : {0},  code : {1}", id, code));
        OnLoadFailed(f, id);
    };
    listener.OnDisplayed = [this](engine::AdFormat f, const std::string& id) {
        if (!Hears(f)) return;
        // Forgets a reward left from an earlier showing of the same unit. Otherwise closing this
        // ad early would count as paid.
        if (f == engine::AdFormat::Rewarded) rewarded_.erase(id);
        engine::Log::Info(Tag, "Displayed, id : " + id);
    };
    listener.OnDisplayFailed = [this](engine::AdFormat f, const std::string& id, int code) {
        // Banners have no result to wait for, so their display failures never reach the callback.
        if (!Hears(f) || f == engine::AdFormat::Banner) return;
        engine::Log::Info(Tag, engine::Format::String("Display failed, id : {0},  code : {1}", id, code));
        Report(AdResult::Failed, id);
    };
    listener.OnHidden = [this](engine::AdFormat f, const std::string& id) { OnHidden(f, id); };
    listener.OnClicked = [this](engine::AdFormat f, const std::string& id) {
        if (Hears(f)) engine::Log::Info(Tag, "Clicked, id : " + id);
    };
    listener.OnRewardReceived = [this](const std::string& id) {
        if (!Hears(engine::AdFormat::Rewarded)) return;
        // Marks the unit as paid for OnHidden. For one showing the callback therefore hears
        // Complete here and again when the ad is closed.
        rewarded_.insert(id);
        Report(AdResult::Complete, id);
    };
    listener.OnRevenuePaid = [this](engine::AdFormat f, const std::string& id, double) {
        if (Hears(f)) engine::Log::Info(Tag, "Revenue paid, id : " + id);
    };
    // The listener must be in place before Initialize, or a service that starts quickly could
    // report OnInitialized with nobody listening, and no unit would be registered.
    Sdk().SetListener(std::move(listener));
    ownsListener_ = true;
    const GameSettingSharedInfo* info = Info();
    Sdk().Initialize(info ? info->adsSdkKey : std::string());
}

bool AdsManager::IsInitialized() const { return Sdk().IsInitialized(); }

// Tells whether a kind has been registered; the flags are set in RegisterAdUnits and start as
// false.
bool AdsManager::Hears(engine::AdFormat format) const {
    switch (format) {
        case engine::AdFormat::Interstitial: return interstitialEvents_;
        case engine::AdFormat::Rewarded: return rewardedEvents_;
        case engine::AdFormat::Banner: return bannerEvents_;
    }
    return false;
}

void AdsManager::RegisterAdUnits() {
    engine::Log::Info(Tag, "Ads service initialised; registering the ad units");
    const GameSettingSharedInfo* info = Info();
    auto add = [this](const std::string& id, AdType type) {
        // Empty ids are skipped, so AdUnits holds real ids only. The map is keyed by id: if two
        // kinds shared one, the kind registered last would replace the earlier entry.
        if (!id.empty()) AdUnits[id] = AdUnitState(id, type, AdTier::Normal);
    };
    if (IsActiveInterstitialAds) {
        InterstitialUnitIds[AdTier::Normal] = info ? info->adsUnitId_AOS_Interstitial : std::string();
        add(InterstitialUnitIds[AdTier::Normal], AdType::Interstitial);
        // The unit entry and the event flag are both set before loading, because a load result
        // that arrives during the call would be dropped without them. The other kinds follow the
        // same order.
        interstitialEvents_ = true;
        LoadInterstitialAds();
    }
    if (IsActiveRewardedAds) {
        RewardedUnitIds[AdTier::Normal] = info ? info->adsUnitId_AOS_Reward : std::string();
        add(RewardedUnitIds[AdTier::Normal], AdType::Rewarded);
        rewardedEvents_ = true;
        LoadRewardedAds();
    }
    if (IsActiveBannerAds) {
        BannerUnitId = info ? info->adsUnitId_AOS_Banner : std::string();
        add(BannerUnitId, AdType::Banner);
        bannerEvents_ = true;
        LoadAds(AdType::Banner, AdTier::Normal);
        CreateBanner();
    }
}

void AdsManager::LoadInterstitialAds() { LoadAds(AdType::Interstitial, AdTier::Normal); }

void AdsManager::LoadRewardedAds() { LoadAds(AdType::Rewarded, AdTier::Normal); }

// Returns an empty string for an unknown kind or tier, and callers treat that as not found.
// Registration fills only the Normal tier, so Short and Long stay empty unless something else adds
// them to the public maps.
std::string AdsManager::GetAdUnitId(AdType type, AdTier tier) const {
    if (type == AdType::Banner) return BannerUnitId;
    const std::map<AdTier, std::string>* ids = type == AdType::Rewarded       ? &RewardedUnitIds
                                               : type == AdType::Interstitial ? &InterstitialUnitIds
                                                                              : nullptr;
    if (ids == nullptr) return {};
    auto it = ids->find(tier);
    return it == ids->end() ? std::string() : it->second;
}

// Only starts a load. The result arrives later through the listener, and nothing in AdUnits
// changes here.
void AdsManager::LoadAds(AdType type, AdTier tier) {
    const std::string id = GetAdUnitId(type, tier);
    if (id.empty()) {
        engine::Log::Error(Tag, TypeTier("Can't Found AdUnitID when LoadAds!!,  type : {0},  tier : {1}", type, tier));
        return;
    }
    engine::Log::Info(Tag, engine::Format::String("Load Ads, id : {0},  type : {1},  tier : {2}", id, AdTypeName(type),
                                                  AdTierName(tier)));
    switch (type) {
        case AdType::Interstitial: Sdk().Load(engine::AdFormat::Interstitial, id); break;
        case AdType::Rewarded: Sdk().Load(engine::AdFormat::Rewarded, id); break;
        case AdType::Banner: Sdk().Load(engine::AdFormat::Banner, id); break;
        case AdType::None: break;
    }
}

void AdsManager::LoadNextAds(const std::string& unitId) {
    if (unitId.empty()) {
        engine::Log::Error(Tag, "Invalid adUnitId when LoadNextAds!!,  id : " + unitId);
        return;
    }
    auto it = AdUnits.find(unitId);
    if (it == AdUnits.end()) {
        engine::Log::Error(Tag, "Can't Found adUnitId when LoadNextAds!!,  id : " + unitId);
        return;
    }
    // The id is used only to look up the kind and tier; LoadAds then finds the id to load from
    // those again.
    LoadAds(it->second.Type, it->second.Tier);
}

bool AdsManager::IsReady(AdType type, AdTier tier) const {
    if (!Sdk().IsInitialized()) {
        engine::Log::Error(Tag, engine::Format::String("{0}가 초기화되지 않았습니다.", Sdk().Name()));
        return false;
    }
    const std::string id = GetAdUnitId(type, tier);
    if (id.empty()) {
        engine::Log::Error(Tag, TypeTier("광고 유닛 ID를 찾을 수 없습니다. type : {0},  tier : {1}", type, tier));
        return false;
    }
    // A banner counts as ready once the service is up and its id is known; its load state is not
    // asked.
    if (type == AdType::Banner) return true;
    // AdType::None cannot reach this line, since its id is empty and was turned away above, so
    // whatever is not Rewarded is Interstitial.
    const engine::AdFormat format = type == AdType::Rewarded ? engine::AdFormat::Rewarded : engine::AdFormat::Interstitial;
    const bool ready = Sdk().IsReady(format, id);
    if (!ready) engine::Log::Info(Tag, TypeTier("아직 광고가 준비되지 않았습니다. type : {0},  tier : {1}", type, tier));
    return ready;
}

// Every refusal reports Failed with an empty unit id, so the callback cannot tell from the id
// which unit was meant. When the ad is shown, the result comes later from the listener.
void AdsManager::ShowAds(AdType type, AdTier tier) {
    const std::string id = GetAdUnitId(type, tier);
    if (id.empty()) {
        engine::Log::Error(Tag, TypeTier("Can't Found AdUnitID when ShowAds!!,  type : {0},  tier : {1}", type, tier));
        Report(AdResult::Failed, std::string());
        return;
    }
    if (IsReady(type, tier)) {
        switch (type) {
            case AdType::Interstitial: Sdk().Show(engine::AdFormat::Interstitial, id); break;
            case AdType::Rewarded: Sdk().Show(engine::AdFormat::Rewarded, id); break;
            case AdType::Banner: Sdk().Show(engine::AdFormat::Banner, id); break;
            case AdType::None: break;
        }
        return;
    }
    Report(AdResult::Failed, std::string());
    auto it = AdUnits.find(id);
    // A failed show also serves as the moment to revive a unit that has used up its retries. A
    // unit that failed at 100 seconds is not reloaded by a request at 125 but is by one at 131. If
    // that load fails too, the time is stamped again and the wait starts over.
    if (it != AdUnits.end() && it->second.CanReload(ReloadAfterSeconds, Now())) LoadAds(type, tier);
    engine::Log::Error(Tag, engine::Format::String("ShowAds Failed, Not Ready!!,  id : {0},  type : {1},  tier : {2}", id,
                                                   AdTypeName(type), AdTierName(tier)));
}

void AdsManager::CreateBanner() {
    const std::string id = GetAdUnitId(AdType::Banner, AdTier::Normal);
    if (id.empty()) {
        engine::Log::Error(Tag, "Can't Found AdUnitID when CreateBanner!!");
        return;
    }
    Sdk().CreateBanner(id, engine::BannerPosition::BottomCenter, 0x000000FFu);
}

void AdsManager::Report(AdResult result, const std::string& unitId) {
    if (OnAdResult) OnAdResult(result, unitId);
}

void AdsManager::OnLoaded(engine::AdFormat format, const std::string& unitId) {
    if (!Hears(format)) return;
    auto it = AdUnits.find(unitId);
    if (it == AdUnits.end()) return;
    // A success clears the retry count, so the next run of failures gets its full three immediate
    // retries.
    it->second.IsLoaded = true;
    it->second.RetryCount = 0;
    it->second.LastLoadTime = Now();
}

// Banner failures are only logged by the listener and use no retries. For the other kinds
// OnLoadResult decides whether to call LoadAds again.
void AdsManager::OnLoadFailed(engine::AdFormat format, const std::string& unitId) {
    if (format == engine::AdFormat::Banner) return;
    auto it = AdUnits.find(unitId);
    if (it == AdUnits.end()) return;
    const AdType type = it->second.Type;
    const AdTier tier = it->second.Tier;
    it->second.OnLoadResult(false, [this, type, tier] { LoadAds(type, tier); }, Now());
}

void AdsManager::OnHidden(engine::AdFormat format, const std::string& unitId) {
    if (!Hears(format) || format == engine::AdFormat::Banner) return;
    // erase does two jobs here: it returns 0 when no reward was recorded, which makes the result
    // Failed, and otherwise it removes the mark so that it counts for one showing only.
    if (format == engine::AdFormat::Rewarded && rewarded_.erase(unitId) == 0) {
        Report(AdResult::Failed, unitId);
        return;
    }
    // Interstitials get here directly, so closing one always counts as Complete.
    Report(AdResult::Complete, unitId);
}

}  // namespace OstraKit
