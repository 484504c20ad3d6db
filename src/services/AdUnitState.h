#pragma once
// The load state of one ad unit: loaded or not, when the last load ended (seconds of real time
// since start-up), and how many immediate retries its failures have used.
#include <functional>
#include <string>

#include "services/AdsEnums.h"

class AdUnitState {
public:
    static constexpr int MaxRetry = 3;

    std::string UnitId;
    AdType Type = AdType::None;
    AdTier Tier = AdTier::Normal;
    bool IsLoaded = false;
    double LastLoadTime = -100.0;
    int RetryCount = 0;

    AdUnitState() = default;
    AdUnitState(std::string unitId, AdType type, AdTier tier) : UnitId(std::move(unitId)), Type(type), Tier(tier) {}

    // A load ended at `now`. A failure retries at once while retries are left.
    void OnLoadResult(bool loaded, const std::function<void()>& retry, double now);
    // A unit whose retries are used up may be loaded again once `seconds` have passed since its last
    // failure.
    bool CanReload(double seconds, double now) const;
};
