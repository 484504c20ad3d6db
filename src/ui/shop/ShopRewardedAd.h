#pragma once
// The rewarded ad behind the shop's free products: through the game's ad helper once it has started
// the ads manager, otherwise (a shop screen on its own) straight through the ads service. While the
// player is ad-free the success runs at once.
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
