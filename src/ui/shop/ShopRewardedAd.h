#pragma once
// The rewarded ad behind the shop's free products. The platform services' ad manager is not part of
// the game yet, so this is the one place that talks to the ads service for the shop; switching to
// the manager changes only this class. While the player is ad-free the success runs at once.
#include <functional>
#include <string>

class ShopRewardedAd {
public:
    static constexpr const char* UnitId = "ostra79-test-rewarded";

    // onSuccess runs once the ad was watched to its reward (also when it is closed after that);
    // an ad that fails or is closed before its reward gives nothing.
    static void Show(std::function<void()> onSuccess);
    // Whether an ad request waits for its answer.
    static bool IsPending();
    // Drops a waiting request (tests, leaving the game).
    static void Reset();
};
