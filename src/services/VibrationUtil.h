#pragma once
// Direct access to the device's vibrator service.
#include <cstdint>
#include <vector>

class VibrationUtil {
public:
    static void Vibrate(std::int64_t milliseconds);
    static void VibratePattern(const std::vector<std::int64_t>& pattern, int repeat);
    static bool HasVibrator() { return true; }
};
