/*
 * Rounds and splits numbers for display; Duration builds on FloorToInt, and both roundings go
 * through one clamp.
 */
#include "ui/hud/HudNumberText.h"

#include <cmath>
#include <limits>

#include "engine/core/Format.h"

namespace {

// The limits are tested before the cast, since casting an out-of-range double is undefined; 3e9
// gives 2147483647.
int ClampToInt(double value) {
    if (std::isnan(value)) return 0;
    if (value >= static_cast<double>(std::numeric_limits<int>::max())) return std::numeric_limits<int>::max();
    if (value <= static_cast<double>(std::numeric_limits<int>::min())) return std::numeric_limits<int>::min();
    return static_cast<int>(value);
}

}  // namespace

int HudNumberText::CeilToInt(float value) { return ClampToInt(std::ceil(static_cast<double>(value))); }

int HudNumberText::FloorToInt(float value) { return ClampToInt(std::floor(static_cast<double>(value))); }

std::string HudNumberText::Duration(float seconds, std::string_view underHour, std::string_view fromHour,
                                    std::string_view numberFormat) {
    // For example 3725.9 floors to 3725, which splits into 1 hour, 2 minutes and 5 seconds;
    // exactly 3600 already takes fromHour.
    const int s = FloorToInt(seconds);
    const int hours = s / 3600;
    const int minutes = (s % 3600) / 60;
    const int secs = s % 60;
    return engine::Format::Composite(s < 3600 ? underHour : fromHour,
                                     {hours, engine::Format::Number(minutes, numberFormat),
                                      engine::Format::Number(secs, numberFormat)});
}
