#pragma once
// The offer timer of a recommended package.
#include <string>

#include "engine/core/DateTime.h"

class CooldownTimerRecord {
public:
    int PackageId = 0;  // PackageType
    engine::DateTime Start;
    int Duration = 0;   // seconds
    bool Bought = false;

    CooldownTimerRecord() = default;
    CooldownTimerRecord(int packageId, engine::DateTime start, int duration, bool bought)
        : PackageId(packageId), Start(start), Duration(duration), Bought(bought) {}

    // Against the local clock; the overloads take "now" for callers that already hold it.
    bool IsActive() const;
    bool IsActive(engine::DateTime now) const;
    int GetRemainSeconds() const;
    int GetRemainSeconds(engine::DateTime now) const;
    std::string GetRemainText() const;
    std::string GetRemainText(engine::DateTime now) const;

private:
    long long WholeSecondsSinceStart(engine::DateTime now) const;
};
