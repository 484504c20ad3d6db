#include "engine/core/Format.h"

#include <charconv>
#include <cmath>

namespace engine {

std::string FormatArg::ToString(std::string_view) const { return {}; }
std::string Format::Composite(std::string_view format, std::initializer_list<FormatArg>) { return std::string(format); }
std::string Format::Number(double, std::string_view) { return {}; }
std::string Format::Number(float, std::string_view) { return {}; }
std::string Format::Number(std::int64_t v, std::string_view) { return std::to_string(v); }
std::string Format::Number(int v, std::string_view f) { return Number(static_cast<std::int64_t>(v), f); }
double Format::RoundHalfEven(double value, int) { return std::nearbyint(value); }
int Format::RoundToInt(double value) { return static_cast<int>(std::nearbyint(value)); }
std::optional<int> Format::ParseInt(std::string_view) { return std::nullopt; }
std::optional<std::int64_t> Format::ParseInt64(std::string_view) { return std::nullopt; }
std::optional<float> Format::ParseFloat(std::string_view) { return std::nullopt; }
std::optional<double> Format::ParseDouble(std::string_view) { return std::nullopt; }
std::optional<bool> Format::ParseBool(std::string_view) { return std::nullopt; }
std::string Format::DateTimeText(DateTime) { return {}; }
std::optional<DateTime> Format::ParseDateTimeText(std::string_view) { return std::nullopt; }
std::string Format::DateTimePattern(DateTime, std::string_view) { return {}; }
int Format::DayOfYear(DateTime value) { return value.DayOfYear(); }
int Format::WeekOfYear(DateTime, DayOfWeek) { return 1; }

}  // namespace engine
