/*
 * Gives local and UTC time from a replaceable function for each, or from the system clock where
 * none is set. Both functions sit in one state shared by the whole process, so an injected clock
 * stays until it is replaced or Reset empties both.
 */
#include "engine/core/Clock.h"

#include <chrono>
#include <ctime>

namespace engine {
namespace {

DateTime SystemUtc() {
    auto now = std::chrono::system_clock::now().time_since_epoch();
    auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(now).count();
    return DateTime::FromUnixMilliseconds(ms);
}

DateTime SystemLocal() {
    auto now = std::chrono::system_clock::now();
    std::time_t t = std::chrono::system_clock::to_time_t(now);
    std::tm local{};
    localtime_r(&t, &local);
    auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count();
    // Shifts the count by the zone's offset so that its calendar parts read as local time: with
    // tm_gmtoff at 7200, 12:00 UTC reads as 14:00.
    return DateTime::FromUnixMilliseconds(ms + static_cast<std::int64_t>(local.tm_gmtoff) * 1000);
}

struct ClockState {
    Clock::Source local;
    Clock::Source utc;
};

ClockState& S() {
    static ClockState state;
    return state;
}

}  // namespace

DateTime Clock::LocalNow() { return S().local ? S().local() : SystemLocal(); }
DateTime Clock::UtcNow() { return S().utc ? S().utc() : SystemUtc(); }
void Clock::SetLocalSource(Source source) { S().local = std::move(source); }
void Clock::SetUtcSource(Source source) { S().utc = std::move(source); }
void Clock::SetFixed(DateTime utc, int localOffsetSeconds) {
    S().utc = [utc] { return utc; };
    S().local = [utc, localOffsetSeconds] { return utc.AddSeconds(localOffsetSeconds); };
}
void Clock::Reset() { S() = ClockState{}; }

}  // namespace engine
