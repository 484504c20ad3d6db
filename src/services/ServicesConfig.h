#pragma once
// The build's settings of the platform services besides the settings asset: the update-check and
// notice endpoints, the store page and the policy pages, the review request's tuning, the
// interstitial gate's tuning, and whether the log console and the frame-statistics overlay are
// switched on. Read from services.json in data/config; tests point the endpoints at loopback.
#include <string>
#include <vector>

#include "services/AdsData.h"
#include "services/InterstitialIntervalType.h"
#include "services/ReqReviewData.h"

struct ServicesConfig {
    std::string UpdateCheckUrl;
    float UpdateCheckTimeoutSeconds = 10.0f;
    // The installed application's build number, which the update check compares.
    int BuildVersion = 1;
    std::string NoticeUrl;
    // "{0}" takes the application identifier.
    std::string StorePageFormat = "https://store.ostra79.example/app/{0}";
    std::string PrivacyUrl;
    std::string TermsUrl;
    ReqReviewData Review;
    std::string InterstitialProjectKey;
    InterstitialIntervalType InterstitialAdsType = InterstitialIntervalType::Stage;
    std::vector<AdsData> InterstitialDataList;
    bool ShowLogConsole = false;
    bool ShowFrameStats = false;
    bool ShowFrameTime = false;

    // The store page of an application.
    std::string StorePage(const std::string& identifier) const;

    // Members missing from the text keep their values. False with `error` filled when the text is no
    // JSON object or a member has the wrong kind.
    bool ReadJson(const std::string& text, std::string* error);
    // services.json of the configuration folder; a missing or unreadable file is logged and leaves
    // the defaults.
    static ServicesConfig LoadConfigured();
};
