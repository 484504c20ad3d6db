/*
 * Checks number and date formatting, parsing, rounding and calendar arithmetic against fixed texts
 * and values. Most tests are tables whose rows name the input in the failure message. One test
 * switches the whole process to a German locale and puts it back, since results must not depend on
 * it. Another feeds generated format texts to the formatter to show that none makes it throw.
 */
#include "engine/core/Format.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <clocale>
#include <cmath>
#include <filesystem>
#include <limits>
#include <locale>

// glibc keeps the LOCPATH search list for the life of the process; not a leak of ours.
extern "C" const char* __lsan_default_suppressions() { return "leak:__argz_add_sep\n"; }

namespace engine {
namespace {

// One row of the table: the formatting call runs while the table is built, and the loop only
// compares.
struct CompositeCase {
    // Repeats the format given to the call in the same row, for the failure message only.
    const char* format;
    std::string expected;
    std::string actual;
};

// Ties in number formats go away from zero: 1234.5 under N0 gives 1,235, where RoundHalfEven would
// give 1,234. A value that rounds to nothing loses its sign, so -0.001 prints as 0. Without a
// format a float prints its shortest own text, so 0.1f + 0.2f is 0.3, while the same sum in
// doubles shows 0.30000000000000004.
TEST(Format, CompositeCases) {
    // A placeholder without a matching argument, or one that is never closed, stays in the text as
    // written. Semicolons part the formats for positive, negative and zero; the negative one
    // writes its own sign, so -12.5 becomes (12.5). A comma after the last digit place divides by
    // 1000, giving 12K for 12345. A bare percent sign multiplies by 100, a quoted one is plain
    // text. A negative width pads on the right.
    const CompositeCase cases[] = {
        {"{0:#,##0.##}", "1,234.5", Format::String("{0:#,##0.##}", 1234.5)},
        {"{0:#,##0.##}", "0", Format::String("{0:#,##0.##}", 0)},
        {"{0:#,##0.##}", "1,234,567", Format::String("{0:#,##0.##}", 1234567)},
        {"{0:#,##0.##}", "-1,234.57", Format::String("{0:#,##0.##}", -1234.567)},
        {"{0:#,##0.##}", "0.01", Format::String("{0:#,##0.##}", 0.005)},
        {"{0:#,##0.##}", "0", Format::String("{0:#,##0.##}", -0.001)},
        {"{0:#,##0.##}", "999.99", Format::String("{0:#,##0.##}", 999.99f)},
        {"{0:0.0} ms ({1:0.} fps)", "16.7 ms (60 fps)", Format::String("{0:0.0} ms ({1:0.} fps)", 16.6667f, 60.0f)},
        {"{0:0.0} ms ({1:0.} fps)", "33.3 ms (30 fps)", Format::String("{0:0.0} ms ({1:0.} fps)", 33.333, 30.02)},
        {"{0:00.00}", "05.50", Format::String("{0:00.00}", 5.5)},
        {"{0:00.00}", "123.46", Format::String("{0:00.00}", 123.456)},
        {"{0:X2}", "0A", Format::String("{0:X2}", 10)},
        {"{0:X2}{1:X2}{2:X2}", "FF8000", Format::String("{0:X2}{1:X2}{2:X2}", 255, 128, 0)},
        {"{0:x}", "ffffffff", Format::String("{0:x}", -1)},
        {"{0:D3}", "007", Format::String("{0:D3}", 7)},
        {"{0:D3}", "-042", Format::String("{0:D3}", -42)},
        {"{0:N0}", "1,235", Format::String("{0:N0}", 1234.5)},
        {"{0:N2}", "1,234.00", Format::String("{0:N2}", 1234)},
        {"{0:F1}", "2.5", Format::String("{0:F1}", 2.45)},
        {"{0:P0}", "25 %", Format::String("{0:P0}", 0.25)},
        {"{0}", "0.1", Format::String("{0}", 0.1)},
        {"{0}", "0.3", Format::String("{0}", 0.1f + 0.2f)},
        {"{0}", "0.30000000000000004", Format::String("{0}", 0.1 + 0.2)},
        {"{0}", "1E+15", Format::String("{0}", 1e15)},
        {"{0}", "1E-06", Format::String("{0}", 1e-6)},
        {"{0}", "True", Format::String("{0}", true)},
        {"{0}[{1}]", "msg[42]", Format::String("{0}[{1}]", "msg", 42)},
        {"{0,5}|{1,-4}|", "    3|ab  |", Format::String("{0,5}|{1,-4}|", 3, "ab")},
        {"{{0}} {0}", "{0} x", Format::String("{{0}} {0}", "x")},
        {"{0} {2}", "a {2}", Format::String("{0} {2}", "a", "b")},
        {"{2}", "{2}", Format::String("{2}")},
        {"{0:0.#}", "{0:0.#}", Format::String("{0:0.#}")},
        {"{x} {0", "{x} {0", Format::String("{x} {0", 1)},
        {"}{", "}{", Format::String("}{", 1)},
        {"{0:#,##0.##;(#,##0.##);zero}", "(12.5)", Format::String("{0:#,##0.##;(#,##0.##);zero}", -12.5)},
        {"{0:#,##0.##;(#,##0.##);zero}", "zero", Format::String("{0:#,##0.##;(#,##0.##);zero}", 0)},
        {"{0:0'%'}", "5%", Format::String("{0:0'%'}", 5)},
        {"{0:0%}", "50%", Format::String("{0:0%}", 0.5)},
        {"{0:#,##0,K}", "12K", Format::String("{0:#,##0,K}", 12345)},
        {"{0:0.00E+00}", "1.23E+04", Format::String("{0:0.00E+00}", 12345)},
        {"{0:#.##}", ".5", Format::String("{0:#.##}", 0.5)},
    };
    for (const auto& c : cases) EXPECT_EQ(c.actual, c.expected) << "format " << c.format;
}

// Arbitrary format texts never throw and never read outside the text (run under the sanitizers too).
TEST(Format, AnyFormatTextIsSafe) {
    // Mostly characters that mean something in a format, so that short random texts often reach
    // braces, sections, quotes, escapes and exponents.
    const char alphabet[] = "{}0123,:-#.;%E+e'\\\"xXDNFPGC ";
    // A fixed start makes each run try the same texts, so a failure can be repeated. It must not
    // be zero: shifts and xors would then give zero for ever.
    std::uint32_t state = 12345;
    auto next = [&] {
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        return state;
    };
    for (int i = 0; i < 20000; ++i) {
        std::string f;
        // 0 to 13 characters, so the empty format is tried too.
        int length = static_cast<int>(next() % 14);
        // sizeof counts the terminating null character, which is left out of the choice.
        for (int k = 0; k < length; ++k) f += alphabet[next() % (sizeof alphabet - 1)];
        // The values include the smallest 64-bit integer, whose negation does not fit its type,
        // and 1e300, which has far more digits than an integer can hold. The generated text is
        // printed if anything throws.
        EXPECT_NO_THROW({
            Format::Composite(f, {FormatArg(-1234.5678), FormatArg(42), FormatArg("s"), FormatArg(0.0f)});
            FormatArg(std::int64_t{-9'223'372'036'854'775'807 - 1}).ToString(f);
            FormatArg(1e300).ToString(f);
            FormatArg(DateTime(2026, 2, 3)).ToString(f);
        }) << f;
    }
}

TEST(Format, RoundHalfEven) {
    const std::pair<double, double> cases[] = {
        {2.5, 2.0}, {3.5, 4.0}, {-2.5, -2.0}, {-3.5, -4.0}, {0.5, 0.0}, {1.5, 2.0}, {2.4999, 2.0}, {2.5001, 3.0},
    };
    for (auto [in, out] : cases) EXPECT_EQ(Format::RoundHalfEven(in), out) << in;
    // 1.25 is an exact tie and goes to the even digit 2; for 1.35 the even digit is 4.
    EXPECT_EQ(Format::RoundHalfEven(1.25, 1), 1.2);
    EXPECT_EQ(Format::RoundHalfEven(1.35, 1), 1.4);
    EXPECT_EQ(Format::RoundToInt(2.5), 2);
    EXPECT_EQ(Format::RoundToInt(3.5), 4);
    // A value beyond the int range stops at the largest int; a plain cast would be undefined.
    EXPECT_EQ(Format::RoundToInt(1e20), 2147483647);
}

// The parsers return an optional: spaces around the number and one sign are accepted, but the
// whole text must be used up, or the result is empty.
TEST(Format, InvariantParse) {
    EXPECT_EQ(Format::ParseInt(" 42 "), 42);
    EXPECT_EQ(Format::ParseInt("-7"), -7);
    EXPECT_EQ(Format::ParseInt("+7"), 7);
    EXPECT_EQ(Format::ParseInt("2147483647"), 2147483647);
    // Written as a subtraction because 2147483648 itself does not fit an int.
    EXPECT_EQ(Format::ParseInt("-2147483648"), -2147483647 - 1);
    for (const char* bad : {"", " ", "N/A", "12a", "1.5", "2147483648", "--1", "+", "1 2"})
        EXPECT_FALSE(Format::ParseInt(bad).has_value()) << bad;
    EXPECT_EQ(Format::ParseInt64("9223372036854775807"), INT64_MAX);
    // One above the largest value fails; it neither wraps nor saturates.
    EXPECT_FALSE(Format::ParseInt64("9223372036854775808").has_value());

    EXPECT_EQ(Format::ParseFloat("1.5"), 1.5f);
    EXPECT_EQ(Format::ParseFloat(" -2.25e1 "), -22.5f);
    EXPECT_EQ(Format::ParseFloat(".5"), 0.5f);
    EXPECT_EQ(Format::ParseDouble("0.1"), 0.1);
    EXPECT_FALSE(Format::ParseFloat("1,5").has_value());
    // With the second argument true, commas are dropped wherever they stand, so "1,5" reads as 15
    // and not as one and a half.
    EXPECT_EQ(Format::ParseFloat("1,5", true), 15.0f);
    EXPECT_EQ(Format::ParseDouble("1,234.5", true), 1234.5);
    // An exponent needs digits on both sides of the e, and a point needs at least one digit beside
    // it.
    for (const char* bad : {"", "abc", "1.2.3", "1e", "e5", ".", "1,5"})
        EXPECT_FALSE(Format::ParseDouble(bad).has_value()) << bad;
    EXPECT_TRUE(std::isinf(*Format::ParseDouble("Infinity")));

    EXPECT_EQ(Format::ParseBool("True"), true);
    // This compares an optional with false; an empty result would not be equal to it, so a failed
    // parse cannot pass here.
    EXPECT_EQ(Format::ParseBool(" false "), false);
    EXPECT_EQ(Format::ParseBool("TRUE"), true);
    EXPECT_FALSE(Format::ParseBool("1").has_value());
}

// Names the temporary folder when a locale is compiled, and stays empty when an installed one is
// used.
std::string g_localeDir;

// Sets a German locale, compiling one into a temporary folder with localedef when none is installed.
const char* SetGermanLocale() {
    // Distributions spell the name differently; the first one accepted ends the search and nothing
    // is compiled.
    for (const char* n : {"de_DE.UTF-8", "de_DE.utf8", "de_DE"})
        if (const char* set = std::setlocale(LC_ALL, n)) return set;
    // Compiling needs both the tool and the locale's source text. Without them the result is null,
    // and the caller skips its test.
    if (access("/usr/bin/localedef", X_OK) != 0 || access("/usr/share/i18n/locales/de_DE", R_OK) != 0) return nullptr;
    // mkdtemp writes the final name over the X's, so this must be a writable array and not a
    // pointer to a literal.
    char dir[] = "/tmp/ostra79-locale-XXXXXX";
    if (!mkdtemp(dir)) return nullptr;
    std::string target = std::string(dir) + "/de_DE.UTF-8";
    pid_t pid = fork();
    if (pid == 0) {
        // Only the child's output is sent away; the parent keeps its own descriptors.
        int devnull = open("/dev/null", O_WRONLY);
        dup2(devnull, 1);
        dup2(devnull, 2);
        execl("/usr/bin/localedef", "localedef", "-i", "de_DE", "-f", "UTF-8", target.c_str(), (char*)nullptr);
        // Reached only if execl failed. _exit leaves without running exit handlers or flushing
        // buffers copied from the parent, which would print pending test output twice.
        _exit(127);
    }
    int status = 0;
    // The locale's files must be written before setlocale looks for them.
    waitpid(pid, &status, 0);
    g_localeDir = dir;
    // glibc searches this folder for locales, so it has to be set before the setlocale call.
    setenv("LOCPATH", dir, 1);
    return std::setlocale(LC_ALL, "de_DE.UTF-8");
}

// The process locale must change nothing: a German locale uses ',' as decimal mark.
TEST(Format, IgnoresGermanProcessLocale) {
    const char* set = SetGermanLocale();
    if (!set) GTEST_SKIP() << "no German locale available";
    // Proves that the comma is really in force; otherwise the checks below would pass without
    // testing anything.
    ASSERT_EQ(std::string(std::localeconv()->decimal_point), ",");
    // setlocale covers the C library only; this also changes the default for C++ streams. The old
    // one is kept for the restore.
    std::locale previous = std::locale::global(std::locale(set));
    // The checks from here to the restore are EXPECTs, which go on after a failure, so the locale
    // is put back either way.
    EXPECT_EQ(Format::ParseDouble("1.5"), 1.5);
    EXPECT_FALSE(Format::ParseDouble("1,5").has_value());
    EXPECT_EQ(Format::String("{0:#,##0.##}", 1234.5), "1,234.5");
    EXPECT_EQ(Format::String("{0}", 0.25f), "0.25");
    // 2.25 is exact in binary, so this is a true tie and again goes away from zero.
    EXPECT_EQ(Format::String("{0:0.0}", 2.25), "2.3");
    EXPECT_EQ(Format::ParseFloat(" -2.5e1 "), -25.0f);
    std::locale::global(previous);
    std::setlocale(LC_ALL, "C");
    unsetenv("LOCPATH");
    // Only a folder made by SetGermanLocale is deleted, never an installed locale.
    if (!g_localeDir.empty()) std::filesystem::remove_all(g_localeDir);
}

// Dates are written month first on a 24-hour clock. Reading also takes the AM/PM form, the ISO
// form with a T, and a date alone, which means midnight. Month 13, 30 February, hour 25 and a date
// without a year are refused, not carried over.
TEST(Format, DateTimeTextRoundTrip) {
    DateTime t(2026, 12, 25, 13, 5, 9);
    EXPECT_EQ(Format::DateTimeText(t), "12/25/2026 13:05:09");
    EXPECT_EQ(Format::String("{0}", t), "12/25/2026 13:05:09");
    EXPECT_EQ(Format::ParseDateTimeText("12/25/2026 13:05:09"), t);
    EXPECT_EQ(Format::ParseDateTimeText("12/25/2026 1:05:09 PM"), t);
    EXPECT_EQ(Format::ParseDateTimeText("2026-12-25T13:05:09"), t);
    EXPECT_EQ(Format::ParseDateTimeText("12/25/2026"), DateTime(2026, 12, 25));
    for (const char* bad : {"", "13/01/2026 00:00:00", "02/30/2026", "12/25/2026 25:00:00", "yesterday", "12/25"})
        EXPECT_FALSE(Format::ParseDateTimeText(bad).has_value()) << bad;
    // Case matters in the pattern: MM is the month, mm the minutes.
    EXPECT_EQ(Format::DateTimePattern(t, "yyyy-MM-dd HH:mm"), "2026-12-25 13:05");
}

// Time stamps and offsets from outside may lie far beyond the calendar: they saturate at its ends.
TEST(DateTimeTest, OutOfRangeTimesSaturate) {
    // The two ends of the calendar, as tick counts; zero is the first moment.
    const DateTime last(DateTime::MaxTicks);
    const DateTime first(0);
    const DateTime mid(2026, 6, 1);
    struct Case {
        const char* name;
        DateTime got;
        DateTime expect;
    };
    // Scaling such a count to ticks would overflow 64 bits, so the limit has to be applied before
    // the multiplication. Even a thousandth of it, about 9.2e15 seconds, lies far past the year
    // 9999.
    const std::int64_t big = std::numeric_limits<std::int64_t>::max();
    const std::int64_t small = std::numeric_limits<std::int64_t>::min();
    // NaN leaves the time as it was, while infinity goes to the end. When the target month is
    // shorter, the day drops to its last one: 31 March less a month is 28 February, and 29
    // February 2024 moved to 9999 is the 28th.
    const Case cases[] = {
        {"unix seconds max", DateTime::FromUnixSeconds(big), last},
        {"unix seconds min", DateTime::FromUnixSeconds(small), first},
        {"unix seconds far", DateTime::FromUnixSeconds(big / 1000), last},
        {"unix seconds far back", DateTime::FromUnixSeconds(small / 1000), first},
        {"unix ms max", DateTime::FromUnixMilliseconds(big), last},
        {"unix ms min", DateTime::FromUnixMilliseconds(small), first},
        {"unix ms far", DateTime::FromUnixMilliseconds(big / 100), last},
        {"unix seconds in range", DateTime::FromUnixSeconds(1'780'272'000), mid},
        {"add ticks max", mid.AddTicks(big), last},
        {"add ticks min", mid.AddTicks(small), first},
        {"add ms huge", mid.AddMilliseconds(1e300), last},
        {"add ms -huge", mid.AddMilliseconds(-1e300), first},
        {"add days far", mid.AddDays(1e15), last},
        {"add seconds inf", mid.AddSeconds(std::numeric_limits<double>::infinity()), last},
        {"add ms nan", mid.AddMilliseconds(std::numeric_limits<double>::quiet_NaN()), mid},
        {"add one day", mid.AddDays(1), DateTime(2026, 6, 2)},
        {"add months max", mid.AddMonths(std::numeric_limits<int>::max()), last},
        {"add months min", mid.AddMonths(std::numeric_limits<int>::min()), first},
        {"add years max", mid.AddYears(std::numeric_limits<int>::max()), last},
        {"add years min", mid.AddYears(std::numeric_limits<int>::min()), first},
        {"add months back", DateTime(2026, 3, 31).AddMonths(-1), DateTime(2026, 2, 28)},
        {"add months to year 1", DateTime(2026, 3, 31).AddMonths(-2025 * 12 - 2), DateTime(1, 1, 31)},
        {"add years to 9999", DateTime(2024, 2, 29).AddYears(9999 - 2024), DateTime(9999, 2, 28)},
    };
    // Compares raw ticks, so a difference below one second would show as well.
    for (const Case& c : cases) EXPECT_EQ(c.got.Ticks(), c.expect.Ticks()) << c.name;
}

TEST(Format, DayAndWeekOfYear) {
    EXPECT_EQ(Format::DayOfYear(DateTime(2024, 12, 31)), 366);
    // 31 days of January, 28 of February and 1 of March make 60.
    EXPECT_EQ(Format::DayOfYear(DateTime(2025, 3, 1)), 60);
    // 1 January 2026 is a Thursday: the first week runs Thu..Sun, week 2 starts Monday 5 January.
    EXPECT_EQ(Format::WeekOfYear(DateTime(2026, 1, 1)), 1);
    // Weeks start on Monday unless a day is given, and the days before the first Monday form week
    // 1, however few they are.
    EXPECT_EQ(Format::WeekOfYear(DateTime(2026, 1, 4)), 1);
    EXPECT_EQ(Format::WeekOfYear(DateTime(2026, 1, 5)), 2);
    // Week 1 has 4 days; the other 361 days fill 51 weeks and part of another, which makes 53.
    EXPECT_EQ(Format::WeekOfYear(DateTime(2026, 12, 31)), 53);
    // 2024 is a leap year starting on Monday; 2012 one starting on Sunday, so 31 December is in week 54.
    EXPECT_EQ(Format::WeekOfYear(DateTime(2024, 1, 7)), 1);
    EXPECT_EQ(Format::WeekOfYear(DateTime(2012, 1, 1)), 1);
    EXPECT_EQ(Format::WeekOfYear(DateTime(2012, 1, 2)), 2);
    // Week 1 is the single Sunday; the remaining 365 days are 52 weeks and one day, so the last
    // day opens week 54.
    EXPECT_EQ(Format::WeekOfYear(DateTime(2012, 12, 31)), 54);
    // With weeks starting on Sunday, 4 January opens week 2 instead of closing week 1.
    EXPECT_EQ(Format::WeekOfYear(DateTime(2026, 1, 4), DayOfWeek::Sunday), 2);
}

TEST(Format, DateTimeCalendar) {
    DateTime t(2024, 2, 29, 23, 59, 59, 500);
    EXPECT_EQ(t.Year(), 2024);
    EXPECT_EQ(t.Month(), 2);
    EXPECT_EQ(t.Day(), 29);
    EXPECT_EQ(t.Millisecond(), 500);
    EXPECT_EQ(t.GetDayOfWeek(), DayOfWeek::Thursday);
    // Half a second reaches midnight exactly and carries through every field, from 29 February to
    // 1 March.
    EXPECT_EQ(t.AddSeconds(0.5).Day(), 1);
    // 2025 has no 29 February, so the day becomes the 28th and does not run into March.
    EXPECT_EQ(t.AddYears(1).Day(), 28);
    EXPECT_EQ(DateTime::FromUnixSeconds(0).Ticks(), DateTime::UnixEpochTicks);
    EXPECT_EQ(DateTime(1970, 1, 1).ToUnixSeconds(), 0);
    // 10957 days lie between 1970 and 2000, and 10957 * 86400 gives this count.
    EXPECT_EQ(DateTime(2000, 1, 1).ToUnixSeconds(), 946684800);
}

}  // namespace
}  // namespace engine
