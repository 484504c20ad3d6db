#pragma once
// One tuning row of the interstitial gate, in force from the played-days count `Day` on.
struct AdsData {
    int Day = 0;
    int FreeCnt = 0;
    int IntervalStage = 0;
    float IntervalTime = 0.0f;
};
