#pragma once
// Invariant-culture formatting and parsing, independent of the process locale.
//   Format::String("{0:#,##0.##} of {1,5}", 1234.5, 3)   -> "1,234.5 of     3"
// The composite format never throws: a missing argument or a malformed item is left as written.
// Numeric formats: standard N/F/D/X/G/P/E/C/R with precision ("N0", "D3", "X2", "F1") and custom
// patterns with 0 # . , % ‰ E+0 ; sections, \ escapes and quoted literals ("#,##0.##", "0.0", "0.").
// Formatted numbers first keep 15 significant digits of a double and 7 of a float, then round half
// away from zero at the last shown digit; the default text is the shortest that reads back exactly.
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "engine/core/DateTime.h"

namespace engine {

class FormatArg {
public:
    using Value = std::variant<std::int64_t, std::uint64_t, double, float, bool, std::string, DateTime>;

    FormatArg(int v) : value_(std::int64_t{v}), narrow_(true) {}
    FormatArg(long v) : value_(std::int64_t{v}) {}
    FormatArg(long long v) : value_(std::int64_t{v}) {}
    FormatArg(unsigned v) : value_(std::uint64_t{v}), narrow_(true) {}
    FormatArg(unsigned long v) : value_(std::uint64_t{v}) {}
    FormatArg(unsigned long long v) : value_(std::uint64_t{v}) {}
    FormatArg(short v) : value_(std::int64_t{v}), narrow_(true) {}
    FormatArg(double v) : value_(v) {}
    FormatArg(float v) : value_(v) {}
    FormatArg(bool v) : value_(v) {}
    FormatArg(char c) : value_(std::string(1, c)) {}
    FormatArg(const char* v) : value_(std::string(v ? v : "")) {}
    FormatArg(std::string v) : value_(std::move(v)) {}
    FormatArg(std::string_view v) : value_(std::string(v)) {}
    FormatArg(DateTime v) : value_(v) {}
    template <class E, class = std::enable_if_t<std::is_enum_v<E>>>
    FormatArg(E v) : value_(static_cast<std::int64_t>(v)), narrow_(sizeof(E) <= 4) {}

    const Value& value() const { return value_; }
    // The argument's text under `format` (empty: the default text). Never throws; a format that does
    // not apply to the value (e.g. "X2" of a float) gives the default text.
    std::string ToString(std::string_view format) const;

private:
    Value value_;
    bool narrow_ = false;  // a 32-bit integer: hex of negatives uses 8 digits
};

class Format {
public:
    template <class... Args>
    static std::string String(std::string_view format, const Args&... args) {
        return Composite(format, {FormatArg(args)...});
    }
    static std::string Composite(std::string_view format, std::initializer_list<FormatArg> args);

    // The value's text under `format` in the invariant culture. Empty format ("G", "R" likewise): the
    // shortest text that reads back as the same value, in exponent form from 1E+15 (doubles) or 1E+07
    // (floats) up and below 1E-05.
    static std::string Number(double value, std::string_view format = {});
    static std::string Number(float value, std::string_view format = {});
    static std::string Number(std::int64_t value, std::string_view format = {});
    static std::string Number(int value, std::string_view format = {});

    // Rounds to `digits` decimals, ties to the even neighbour (2.5 -> 2, 3.5 -> 4).
    static double RoundHalfEven(double value, int digits = 0);
    // Rounds to the nearest integer, ties to even, as an int (saturating).
    static int RoundToInt(double value);

    // Invariant parsing: surrounding white space allowed, nothing else; '.' is the only decimal mark.
    static std::optional<int> ParseInt(std::string_view text);
    static std::optional<std::int64_t> ParseInt64(std::string_view text);
    // Decimal point, optional sign and exponent, "Infinity"/"NaN"; with allowThousands, ','
    // group separators in the integer part are accepted and ignored ("1,5" reads as 15).
    static std::optional<float> ParseFloat(std::string_view text, bool allowThousands = false);
    static std::optional<double> ParseDouble(std::string_view text, bool allowThousands = false);
    static std::optional<bool> ParseBool(std::string_view text);  // "true"/"false", any case

    // "MM/dd/yyyy HH:mm:ss"
    static std::string DateTimeText(DateTime value);
    static std::optional<DateTime> ParseDateTimeText(std::string_view text);
    // Custom date-time pattern: yyyy yy MM M dd d HH H hh h mm m ss s fff tt, quoted literals.
    static std::string DateTimePattern(DateTime value, std::string_view pattern);

    static int DayOfYear(DateTime value);  // 1..366
    // Week of year with weeks starting on `firstDay` and week 1 the one holding 1 January, however
    // short (1..53, 54 in some leap years).
    static int WeekOfYear(DateTime value, DayOfWeek firstDay = DayOfWeek::Monday);
};

}  // namespace engine
