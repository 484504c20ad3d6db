#pragma once
// How often interstitial ads may interrupt the player: a count of the days the game was started on
// picks a tuning row, stages count down the free ones, and the time of the last ad shown is kept.
// All of it lives in the stored settings under keys made from ProjectKey, so it survives restarts.
// The set-up runs on creation: the scene sets the fields inside its construction scope.
#include <string>
#include <vector>

#include "engine/core/DateTime.h"
#include "framework/MonoSingletonDontDestory.h"
#include "services/AdsData.h"
#include "services/InterstitialIntervalType.h"

class OstraInterstitialAdsController : public MonoSingletonDontDestory<OstraInterstitialAdsController> {
public:
    std::string ProjectKey;
    InterstitialIntervalType AdsType = InterstitialIntervalType::Stage;
    std::string ViewKey;
    std::string LastKey;
    std::string DaysKey;
    std::string RemainKey;
    std::vector<AdsData> DataList;
    AdsData CurrData;

    void Awake() override;

    // The current local time becomes the last view.
    void RecordViewNow();
    // The stored last view; a missing or unreadable one is written with now first.
    engine::DateTime GetLastViewTime();
    int GetRemain() const;
    void CountDownStage();
    // With `count` false a question that changes nothing; with it true, a stage has been played.
    bool IsInterstitialDue(bool count);

private:
    void SetUpGate();
    double SecondsSinceLastView();
};
