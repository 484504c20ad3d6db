#pragma once
// Wall clocks the game reads (daily reset, attendance, notices). Tests and replays inject fixed or
// scripted clocks; by default they read the system clock.
#include <functional>

#include "engine/core/DateTime.h"

namespace engine {

class Clock {
public:
    using Source = std::function<DateTime()>;

    static DateTime LocalNow();
    static DateTime UtcNow();

    static void SetLocalSource(Source source);
    static void SetUtcSource(Source source);
    // Both clocks fixed: local = utc + offsetSeconds.
    static void SetFixed(DateTime utc, int localOffsetSeconds = 0);
    // Back to the system clock.
    static void Reset();
};

}  // namespace engine
