#pragma once
// A calendar date and time counted in ticks of 100 ns since 0001-01-01 00:00:00 (proleptic Gregorian),
// so values stored as ticks by saved state keep their meaning. No time zone is attached: local and UTC
// values come from Clock and are told apart by the caller.
#include <cstdint>

namespace engine {

enum class DayOfWeek { Sunday = 0, Monday, Tuesday, Wednesday, Thursday, Friday, Saturday };

class DateTime {
public:
    static constexpr std::int64_t TicksPerMillisecond = 10'000;
    static constexpr std::int64_t TicksPerSecond = 10'000'000;
    static constexpr std::int64_t TicksPerMinute = 60 * TicksPerSecond;
    static constexpr std::int64_t TicksPerHour = 60 * TicksPerMinute;
    static constexpr std::int64_t TicksPerDay = 24 * TicksPerHour;
    static constexpr std::int64_t UnixEpochTicks = 621'355'968'000'000'000;  // 1970-01-01
    static constexpr std::int64_t MaxTicks = 3'155'378'975'999'999'999;      // 9999-12-31 23:59:59.9999999

    constexpr DateTime() = default;
    constexpr explicit DateTime(std::int64_t ticks) : ticks_(ticks) {}
    // Out-of-range parts are clamped into the calendar (month 1..12, day 1..days in month, ...).
    DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0, int millisecond = 0);

    static DateTime FromUnixSeconds(std::int64_t seconds);
    static DateTime FromUnixMilliseconds(std::int64_t milliseconds);
    static bool IsLeapYear(int year);
    static int DaysInMonth(int year, int month);

    std::int64_t Ticks() const { return ticks_; }
    std::int64_t ToUnixSeconds() const;
    std::int64_t ToUnixMilliseconds() const;

    int Year() const;
    int Month() const;
    int Day() const;
    int Hour() const;
    int Minute() const;
    int Second() const;
    int Millisecond() const;
    int DayOfYear() const;  // 1..366
    engine::DayOfWeek GetDayOfWeek() const;
    DateTime Date() const;  // midnight of the same day

    DateTime AddTicks(std::int64_t ticks) const;
    DateTime AddMilliseconds(double ms) const;
    DateTime AddSeconds(double seconds) const;
    DateTime AddMinutes(double minutes) const;
    DateTime AddHours(double hours) const;
    DateTime AddDays(double days) const;
    DateTime AddMonths(int months) const;  // day clamped to the target month
    DateTime AddYears(int years) const;

    // Difference in seconds (this - other).
    double SecondsSince(DateTime other) const;

    auto operator<=>(const DateTime&) const = default;

private:
    std::int64_t ticks_ = 0;
};

}  // namespace engine
