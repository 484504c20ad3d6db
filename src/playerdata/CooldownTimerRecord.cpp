/*
 * Works out from a start time and a length in seconds whether an offer still runs and how long it
 * has left. Both forms of the remainder check IsActive first, then subtract the elapsed whole
 * seconds.
 */
#include "playerdata/CooldownTimerRecord.h"

#include <algorithm>

#include "engine/core/Clock.h"
#include "engine/core/Format.h"

bool CooldownTimerRecord::IsActive() const { return IsActive(engine::Clock::LocalNow()); }

bool CooldownTimerRecord::IsActive(engine::DateTime now) const {
    if (Bought) return false;
    // Inclusive: with a Duration of 60 the timer is still active at exactly 60 seconds. A Start
    // later than now also counts as active.
    return Start >= now.AddSeconds(-static_cast<double>(Duration));
}

long long CooldownTimerRecord::WholeSecondsSinceStart(engine::DateTime now) const {
    // Drops the fraction, so 59.4 seconds elapsed count as 59 and leave 1 of 60.
    return (now.Ticks() - Start.Ticks()) / engine::DateTime::TicksPerSecond;
}

int CooldownTimerRecord::GetRemainSeconds() const { return GetRemainSeconds(engine::Clock::LocalNow()); }

int CooldownTimerRecord::GetRemainSeconds(engine::DateTime now) const {
    if (!IsActive(now)) return -1;
    const long long remain = static_cast<long long>(Duration) - WholeSecondsSinceStart(now);
    // At least 1 while active, even in the final instant when the subtraction gives 0; -1 alone
    // means inactive.
    return static_cast<int>(std::max<long long>(1, remain));
}

std::string CooldownTimerRecord::GetRemainText() const { return GetRemainText(engine::Clock::LocalNow()); }

// Hours, minutes and seconds as two-digit numbers joined by colons.
std::string CooldownTimerRecord::GetRemainText(engine::DateTime now) const {
    if (!IsActive(now)) return {};
    // Unlike GetRemainSeconds, this may reach 0; 3725 seconds left give 01:02:05.
    const long long r = std::max<long long>(0, static_cast<long long>(Duration) - WholeSecondsSinceStart(now));
    const std::string h = engine::Format::Number(static_cast<std::int64_t>(r / 3600), "00");
    const std::string m = engine::Format::Number(static_cast<std::int64_t>(r % 3600 / 60), "00");
    const std::string s = engine::Format::Number(static_cast<std::int64_t>(r % 60), "00");
    return engine::Format::String("{0}:{1}:{2}", h, m, s);
}
