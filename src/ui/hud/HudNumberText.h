#pragma once
// Number conversions and texts shared by the HUD and the result screen. Conversions to int clamp to
// the int range and read NaN as 0, so a broken value shows as a number instead of undefined output.
#include <string>
#include <string_view>

class HudNumberText {
public:
    static int CeilToInt(float value);
    static int FloorToInt(float value);
    // A duration of whole seconds (floored): `underHour` for less than 3600 s, else `fromHour`, both
    // applied to (hours, minutes text, seconds text) with minutes and seconds in `numberFormat`.
    static std::string Duration(float seconds, std::string_view underHour, std::string_view fromHour,
                                std::string_view numberFormat);
};
