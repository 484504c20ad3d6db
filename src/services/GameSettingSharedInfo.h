#pragma once
// The identifiers the platform services need: store links, SDK keys and ad-unit ids. The defaults
// are those of a fresh asset; the build's values come from data/config (GameSetting::Load). The
// keys and the application secret are secrets: they are never logged or shown.
#include <cstdint>
#include <memory>
#include <string>

namespace engine {
class Sprite;
}

namespace OstraKit {

struct GameSettingSharedInfo {
    std::shared_ptr<engine::Sprite> DefaultIcon;
    // A build setting; the search address of the maker's page when the asset gives none.
    std::string playStoreCompanyURL = "https://store.ostra79.example/search?q=ostra79";
    std::string playStoreURL;
    std::string itunesAppID;
    std::string itunesURL;
    std::string attributionDevKey;
    bool getConversionData = false;
    std::string appToken;
    std::int64_t appSecretID = 0;
    std::int64_t appSecretInfo1 = 0;
    std::int64_t appSecretInfo2 = 0;
    std::int64_t appSecretInfo3 = 0;
    std::int64_t appSecretInfo4 = 0;
    // A build setting: empty until the configuration hands the key in.
    std::string adsSdkKey;
    std::string adsUnitId_AOS_Reward = "Rewarded_Android";
    std::string adsUnitId_AOS_Interstitial = "Interstitial_Android";
    std::string adsUnitId_AOS_Banner = "Banner_Android";
    std::string adsUnitId_IOS_Reward = "Rewarded_IOS";
    std::string adsUnitId_IOS_Interstitial = "Interstitial_IOS";
    std::string adsUnitId_IOS_Banner = "Banner_IOS";
    std::string altAdsGameId_AOS = "0";
    std::string altAdsGameId_IOS = "0";
    std::string altAdsUnitId_AOS_Reward_S = "Rewarded_Android_S";
    std::string altAdsUnitId_AOS_Reward_M = "Rewarded_Android";
    std::string altAdsUnitId_AOS_Reward_L = "Rewarded_Android_L";
    std::string altAdsUnitId_AOS_Interstitial_S = "Interstitial_Android_S";
    std::string altAdsUnitId_AOS_Interstitial_M = "Interstitial_Android";
    std::string altAdsUnitId_AOS_Interstitial_L = "Interstitial_Android_L";
    std::string altAdsUnitId_AOS_Banner = "Banner_Android";
    std::string altAdsUnitId_IOS_Reward_S = "Rewarded_iOS_S";
    std::string altAdsUnitId_IOS_Reward_M = "Rewarded_iOS";
    std::string altAdsUnitId_IOS_Reward_L = "Rewarded_iOS_L";
    std::string altAdsUnitId_IOS_Interstitial_S = "Interstitial_iOS_S";
    std::string altAdsUnitId_IOS_Interstitial_M = "Interstitial_iOS";
    std::string altAdsUnitId_IOS_Interstitial_L = "Interstitial_iOS_L";
    std::string altAdsUnitId_IOS_Banner = "Banner_iOS";
};

}  // namespace OstraKit
