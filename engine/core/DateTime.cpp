/*
 * Converts between a single tick count and calendar parts. Dates go through a day number counted
 * from 1970, which DaysFromCivil and CivilFromDays translate in either direction, while times of
 * day come from plain division and remainder. The factories and Add methods saturate at the ends
 * of the calendar instead of overflowing, most of them through TicksFromEpoch.
 */
#include "engine/core/DateTime.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// Must agree with UnixEpochTicks: 719162 days of 864,000,000,000 ticks make
// 621,355,968,000,000,000.
constexpr std::int64_t kDaysTo1970 = 719162;  // 0001-01-01 .. 1970-01-01

// Days since 1970-01-01 of a proleptic Gregorian date (H. Hinnant's algorithm).
std::int64_t DaysFromCivil(std::int64_t y, unsigned m, unsigned d) {
    // Years are counted from March here, so January and February belong to the year before and a
    // leap day comes last.
    y -= m <= 2;
    // An era is 400 years, or 146097 days. The adjustment rounds negative years down: year -1
    // falls in era -1, not 0.
    const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
    const unsigned yoe = static_cast<unsigned>(y - era * 400);
    // March is month 0 and February month 11. The 153 formula gives the days before a month: for
    // April (1) it is 155 / 5 = 31, the length of March.
    const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    // The subtraction moves day 0 from 1 March of year 0 to 1970-01-01. For that date the era is 4
    // and doe is 135080, so 584388 + 135080 - 719468 = 0.
    return era * 146097 + static_cast<std::int64_t>(doe) - 719468;
}

void CivilFromDays(std::int64_t z, int& year, int& month, int& day) {
    z += 719468;
    const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const unsigned doe = static_cast<unsigned>(z - era * 146097);
    // Taking out the leap days lets a division by 365 find the year. On an era's last day, 146096,
    // this is (146096 - 100 + 4 - 1) / 365 = 399; without the corrections it would be 400, a year
    // too far.
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const std::int64_t y = static_cast<std::int64_t>(yoe) + era * 400;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    // Reverses the month formula: day 31 of the March-based year gives 157 / 153 = 1, which is
    // April, and the next line then gives day 1.
    const unsigned mp = (5 * doy + 2) / 153;
    day = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    year = static_cast<int>(y + (month <= 2));
}

std::int64_t ClampTicks(std::int64_t t) { return std::clamp<std::int64_t>(t, 0, DateTime::MaxTicks); }

// Ticks from the epoch plus `count` units of `unit` ticks, saturating at the ends of the range (the
// count may come from outside, e.g. a server's time stamp).
std::int64_t TicksFromEpoch(std::int64_t epoch, std::int64_t count, std::int64_t unit) {
    // The bounds reach just past each end of the range. Limiting the count before multiplying
    // keeps the product from overflowing, and ClampTicks then trims the small excess.
    const std::int64_t lowest = -epoch / unit - 1;
    const std::int64_t highest = (DateTime::MaxTicks - epoch) / unit + 1;
    return ClampTicks(epoch + std::clamp(count, lowest, highest) * unit);
}

}  // namespace

bool DateTime::IsLeapYear(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

int DateTime::DaysInMonth(int year, int month) {
    static const int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    month = std::clamp(month, 1, 12);
    return month == 2 && IsLeapYear(year) ? 29 : days[month - 1];
}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, int millisecond) {
    year = std::clamp(year, 1, 9999);
    month = std::clamp(month, 1, 12);
    // Year and month have to be clamped first, since the day's limit depends on both: 31 February
    // 2023 becomes the 28th.
    day = std::clamp(day, 1, DaysInMonth(year, month));
    hour = std::clamp(hour, 0, 23);
    minute = std::clamp(minute, 0, 59);
    second = std::clamp(second, 0, 59);
    millisecond = std::clamp(millisecond, 0, 999);
    std::int64_t days = DaysFromCivil(year, static_cast<unsigned>(month), static_cast<unsigned>(day)) + kDaysTo1970;
    ticks_ = days * TicksPerDay + hour * TicksPerHour + minute * TicksPerMinute + second * TicksPerSecond +
             millisecond * TicksPerMillisecond;
}

DateTime DateTime::FromUnixSeconds(std::int64_t seconds) {
    return DateTime(TicksFromEpoch(UnixEpochTicks, seconds, TicksPerSecond));
}
DateTime DateTime::FromUnixMilliseconds(std::int64_t ms) {
    return DateTime(TicksFromEpoch(UnixEpochTicks, ms, TicksPerMillisecond));
}
std::int64_t DateTime::ToUnixSeconds() const {
    std::int64_t d = ticks_ - UnixEpochTicks;
    // Rounds down on both sides of 1970. One tick before it gives -(10,000,000 / 10,000,000) = -1,
    // where plain division would give 0.
    return d >= 0 ? d / TicksPerSecond : -((-d + TicksPerSecond - 1) / TicksPerSecond);
}
std::int64_t DateTime::ToUnixMilliseconds() const {
    std::int64_t d = ticks_ - UnixEpochTicks;
    return d >= 0 ? d / TicksPerMillisecond : -((-d + TicksPerMillisecond - 1) / TicksPerMillisecond);
}

int DateTime::Year() const {
    int y, m, d;
    CivilFromDays(ticks_ / TicksPerDay - kDaysTo1970, y, m, d);
    return y;
}
int DateTime::Month() const {
    int y, m, d;
    CivilFromDays(ticks_ / TicksPerDay - kDaysTo1970, y, m, d);
    return m;
}
int DateTime::Day() const {
    int y, m, d;
    CivilFromDays(ticks_ / TicksPerDay - kDaysTo1970, y, m, d);
    return d;
}
int DateTime::Hour() const { return static_cast<int>((ticks_ / TicksPerHour) % 24); }
int DateTime::Minute() const { return static_cast<int>((ticks_ / TicksPerMinute) % 60); }
int DateTime::Second() const { return static_cast<int>((ticks_ / TicksPerSecond) % 60); }
int DateTime::Millisecond() const { return static_cast<int>((ticks_ / TicksPerMillisecond) % 1000); }

int DateTime::DayOfYear() const {
    int y = Year();
    std::int64_t jan1 = DaysFromCivil(y, 1, 1) + kDaysTo1970;
    return static_cast<int>(ticks_ / TicksPerDay - jan1) + 1;
}

// The added 1 turns Monday-based days into Sunday = 0. For 1970-01-01 this is 719163 % 7 = 4, a
// Thursday.
DayOfWeek DateTime::GetDayOfWeek() const {
    // 0001-01-01 was a Monday.
    return static_cast<engine::DayOfWeek>((ticks_ / TicksPerDay + 1) % 7);
}

DateTime DateTime::Date() const { return DateTime(ticks_ - ticks_ % TicksPerDay); }

DateTime DateTime::AddTicks(std::int64_t ticks) const { return DateTime(TicksFromEpoch(ticks_, ticks, 1)); }
DateTime DateTime::AddMilliseconds(double ms) const {
    if (std::isnan(ms)) return *this;
    // A little more than the whole range, so infinite or huge values fit the integer and still
    // saturate. Rounding is to whole milliseconds: AddSeconds(0.0004) changes nothing.
    const double limit = static_cast<double>(MaxTicks / TicksPerMillisecond + 1);
    return DateTime(TicksFromEpoch(ticks_, static_cast<std::int64_t>(std::llround(std::clamp(ms, -limit, limit))),
                                   TicksPerMillisecond));
}
DateTime DateTime::AddSeconds(double s) const { return AddMilliseconds(s * 1000.0); }
DateTime DateTime::AddMinutes(double m) const { return AddMilliseconds(m * 60'000.0); }
DateTime DateTime::AddHours(double h) const { return AddMilliseconds(h * 3'600'000.0); }
DateTime DateTime::AddDays(double d) const { return AddMilliseconds(d * 86'400'000.0); }

DateTime DateTime::AddMonths(int months) const {
    int y = Year(), m = Month(), d = Day();
    // Counts months from year 0 in 64 bits, so no int argument can overflow it. 31 January 2024
    // plus one month is 24288 + 0 + 1 = 24289, which splits into year 2024 and month 2, and the
    // day drops to 29.
    const std::int64_t total = (std::int64_t{y} * 12 + (m - 1)) + months;
    if (total < 12) return DateTime(0);  // before year 1
    if (total >= 10000 * 12) return DateTime(MaxTicks);  // after year 9999
    int ny = static_cast<int>(total / 12), nm = static_cast<int>(total % 12) + 1;
    d = std::min(d, DaysInMonth(ny, nm));
    DateTime date(ny, nm, d);
    // The parts hold only the date, so the time of day is added back down to the tick.
    return DateTime(date.ticks_ + ticks_ % TicksPerDay);
}
DateTime DateTime::AddYears(int years) const {
    // 120000 months are 10000 years, more than the calendar holds: the limit changes no result and
    // keeps the cast to int in range.
    const std::int64_t months = std::clamp<std::int64_t>(std::int64_t{years} * 12, -120000, 120000);
    return AddMonths(static_cast<int>(months));
}

double DateTime::SecondsSince(DateTime other) const {
    // Subtracting before converting matters: a present-day tick count is too large for a double to
    // hold exactly.
    return static_cast<double>(ticks_ - other.ticks_) / static_cast<double>(TicksPerSecond);
}

}  // namespace engine
