/*
 * A set of independent static helpers: platform and language codes, times as Unix counts, small
 * sorts and number theory, Base64, text joining and bit shifts over byte arrays. Most depend on
 * nothing but their arguments. The exceptions are those that read the clock, the platform or the
 * random generator, and JoinToText, which works in one string shared by the whole program. The
 * time helpers go through FloorDiv, so that moments before 1970 round the same way as later ones.
 */
#include "framework/CUtil.h"

#include <cmath>
#include <limits>
#include <utility>

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "framework/CommonExtensionUtil.h"

namespace {

constexpr std::string_view LogTag = "CUtil";

std::int64_t FloorDiv(std::int64_t a, std::int64_t b) {
    std::int64_t q = a / b;
    // C++ division cuts towards zero, so a remainder with operands of opposite sign needs one step
    // down: -1 by 1000 gives 0 from the division and -1 from here.
    if ((a % b != 0) && ((a < 0) != (b < 0))) --q;
    return q;
}

// The millisecond count's text from the given zero-based position; empty when it is shorter.
std::string MillisecondTextFrom(std::size_t position) {
    const std::string text = engine::Format::Number(CUtil::GetNowUnixMilliseconds());
    return position < text.size() ? text.substr(position) : std::string();
}

// Offset of the device's local time from universal time, to the nearest minute (the two clocks are
// read one after the other).
std::int64_t LocalOffsetTicks() {
    const std::int64_t diff = engine::Clock::LocalNow().Ticks() - engine::Clock::UtcNow().Ticks();
    const std::int64_t minute = engine::DateTime::TicksPerMinute;
    // Adding half a minute before the floor rounds to the nearest minute, which removes the small
    // gap between the two clock reads: 59.999 minutes becomes 60, and -59.999 becomes -60.
    return FloorDiv(diff + minute / 2, minute) * minute;
}

}  // namespace

std::optional<std::string> CUtil::GetPlatformName() {
    return GetPlatformLetter(engine::Application::platform());
}

std::optional<std::string> CUtil::GetPlatformLetter(engine::RuntimePlatform platform) {
    switch (platform) {
        case engine::RuntimePlatform::Android:
            return "A";
        case engine::RuntimePlatform::IPhonePlayer:
            return "I";
        case engine::RuntimePlatform::WindowsPlayer:
            return "W";
        case engine::RuntimePlatform::OSXPlayer:
            return "X";
        default:
            return std::nullopt;
    }
}

// A prefix of "-1" counts as no prefix. The random number is not padded, so the length of the id
// varies.
std::string CUtil::MakeRequestId(std::string_view prefix) {
    std::string id = prefix == "-1" ? std::string() : std::string(prefix);
    id += std::to_string(engine::Random::Range(0, 100));
    // Of a 13-digit count this keeps the last five digits: 1700000012345 leaves "12345". That part
    // repeats every 100 seconds, and the random number is there to tell such ids apart.
    id += MillisecondTextFrom(8);
    return id;
}

// Reads the local clock, so the count includes the device's offset: nine hours ahead of universal
// time adds 32,400,000.
double CUtil::GetNowUnixMilliseconds() {
    return ToUnixMilliseconds(engine::Clock::LocalNow());
}

bool CUtil::IsAsciiLetter(int code) {
    return (code >= 'A' && code <= 'Z') || (code >= 'a' && code <= 'z');
}

bool CUtil::HasAnyBit(int a, int b) {
    return (a & b) != 0;
}

std::string CUtil::MakeRandomTimeText() {
    // Starting at position 6 keeps seven digits of a 13-digit count, which repeat after 10,000
    // seconds.
    return std::to_string(engine::Random::Range(0, 1000)) + MillisecondTextFrom(6);
}

engine::DateTime CUtil::FromUnixSeconds(double seconds) {
    const engine::DateTime utc = engine::DateTime(engine::DateTime::UnixEpochTicks).AddSeconds(seconds);
    // The result is local time. The offset added is the one in force now, whatever date was passed
    // in.
    return utc.AddTicks(LocalOffsetTicks());
}

// Takes the ticks as they stand, without a zone conversion, so the result is local or universal
// according to the time given. Parts of a millisecond round down, also before 1970: half a
// millisecond before the epoch gives -1.
double CUtil::ToUnixMilliseconds(engine::DateTime time) {
    return static_cast<double>(
        FloorDiv(time.Ticks() - engine::DateTime::UnixEpochTicks, engine::DateTime::TicksPerMillisecond));
}

double CUtil::ToUnixSeconds(engine::DateTime time) {
    return static_cast<double>(
        FloorDiv(time.Ticks() - engine::DateTime::UnixEpochTicks, engine::DateTime::TicksPerSecond));
}

int CUtil::GetNowUnixSeconds() {
    return CommonExtensionUtil::SaturateToInt(ToUnixSeconds(engine::Clock::LocalNow()));
}

// Subtracts from a universal-time count, so the argument must be counted in universal time too. A
// moment still to come gives a negative result.
double CUtil::GetElapsedMilliseconds(double unixMilliseconds) {
    return ToUnixMilliseconds(engine::Clock::UtcNow()) - unixMilliseconds;
}

float CUtil::MillisecondsToSeconds(double milliseconds) {
    // The division is done in double and narrowed afterwards. A float holds about seven digits,
    // enough for an interval but too few for a full Unix time.
    return static_cast<float>(milliseconds / 1000.0);
}

void CUtil::BubbleSortDown(std::vector<int>* values) {
    if (!values) {
        engine::Log::Error(LogTag, "BubbleSortDown: no array");
        return;
    }
    auto& v = *values;
    // Each pass carries the smallest remaining value to the end, so the range shrinks by one: 1,
    // 3, 2 becomes 3, 2, 1 in the first pass. Empty and one-element arrays skip the loop.
    for (std::size_t end = v.size(); end > 1; --end)
        for (std::size_t i = 0; i + 1 < end; ++i)
            if (v[i] < v[i + 1]) std::swap(v[i], v[i + 1]);
}

void CUtil::BubbleSortUp(std::vector<int>* values, std::vector<int>* companion) {
    if (!values) {
        engine::Log::Error(LogTag, "BubbleSortUp: no array");
        return;
    }
    // Checked before anything moves, so a refused call leaves both arrays as they were. A longer
    // companion is accepted and its extra entries stay in place.
    if (!companion || companion->size() < values->size()) {
        engine::Log::Error(LogTag, "BubbleSortUp: the companion array is missing or shorter than the array");
        return;
    }
    auto& v = *values;
    auto& c = *companion;
    for (std::size_t end = v.size(); end > 1; --end)
        for (std::size_t i = 0; i + 1 < end; ++i)
            if (v[i] > v[i + 1]) {
                std::swap(v[i], v[i + 1]);
                // The companion makes the same swap, so each of its entries stays with its value.
                // Equal values are not swapped and keep their order.
                std::swap(c[i], c[i + 1]);
            }
}

bool CUtil::ContainsValue(const std::vector<int>& values, int value) {
    for (const int v : values)
        if (v == value) return true;
    return false;
}

// Euclid's method: the pair is replaced by the divisor and the remainder until the remainder is 0.
// For 12 and 18 the remainders are 6 and 0, which gives 6. The result can be negative when an
// argument is: 4 and -6 give -2.
int CUtil::Gcd(int a, int b) {
    // 64-bit so that the smallest int divided by -1 cannot overflow.
    std::int64_t larger = a > b ? a : b;
    std::int64_t smaller = a > b ? b : a;
    // The zero cases must leave before the loop, which divides by this value. Two zeros give 0;
    // otherwise the non-zero number is returned with its sign.
    if (smaller == 0) return static_cast<int>(larger);
    if (larger == 0) return static_cast<int>(smaller);
    while (true) {
        const std::int64_t r = larger % smaller;
        if (r == 0) return CommonExtensionUtil::SaturateToInt(static_cast<double>(smaller));
        larger = smaller;
        smaller = r;
    }
}

std::optional<std::array<int, 2>> CUtil::ReduceRatio(int a, int b) {
    // With b not 0 the divisor below cannot be 0 either, so this test also protects the two
    // divisions. A zero a is fine: 0 and 5 become 0 and 1.
    if (b == 0) return std::nullopt;
    // Kept in 64 bits so that the divisions are too: the smallest int divided by -1 does not fit
    // in an int.
    const std::int64_t g = Gcd(a, b);
    return std::array<int, 2>{CommonExtensionUtil::SaturateToInt(static_cast<double>(a / g)),
                              CommonExtensionUtil::SaturateToInt(static_cast<double>(b / g))};
}

double CUtil::GetPercentRounded(double a, double b, int digits) {
    // A tie goes to the even neighbour: 1 of 8 is 12.5, which gives 12 with no digits. A b of 0
    // does not trap, since this is floating-point division; infinity or NaN is passed on to the
    // rounding.
    return engine::Format::RoundHalfEven(a * 100.0 / b, digits);
}

float CUtil::ScaleThreeQuarters(float value) {
    return value * 0.75f;
}

bool CUtil::IsEmptyOrMinusOne(std::string_view text) {
    return text.empty() || text == "-1";
}

std::string CUtil::ToBase64(std::string_view text) {
    static constexpr char Alphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string out;
    // Three bytes make four characters, and a started group counts in full: 4 bytes reserve 8.
    out.reserve((text.size() + 2) / 3 * 4);
    std::size_t i = 0;
    // Written as i + 2 < size because size - 2 would wrap round for texts shorter than two bytes.
    for (; i + 2 < text.size(); i += 3) {
        // The cast to an unsigned byte keeps values from 0x80 up from being sign-extended over the
        // other bits of the group.
        const std::uint32_t n = (std::uint32_t(std::uint8_t(text[i])) << 16) |
                                (std::uint32_t(std::uint8_t(text[i + 1])) << 8) | std::uint8_t(text[i + 2]);
        out += Alphabet[(n >> 18) & 63];
        out += Alphabet[(n >> 12) & 63];
        out += Alphabet[(n >> 6) & 63];
        out += Alphabet[n & 63];
    }
    const std::size_t rest = text.size() - i;
    // One byte left over gives two characters and "==", two bytes give three and "=": "M" becomes
    // "TQ==" and "Ma" becomes "TWE=".
    if (rest > 0) {
        std::uint32_t n = std::uint32_t(std::uint8_t(text[i])) << 16;
        if (rest == 2) n |= std::uint32_t(std::uint8_t(text[i + 1])) << 8;
        out += Alphabet[(n >> 18) & 63];
        out += Alphabet[(n >> 12) & 63];
        out += rest == 2 ? Alphabet[(n >> 6) & 63] : '=';
        out += '=';
    }
    return out;
}

std::string& CUtil::Builder() {
    // One string for the whole program, which can keep its capacity between uses. JoinToText
    // clears it first, so text left here does not survive the next join, and two threads must not
    // use it at the same time.
    static std::string builder;
    return builder;
}

std::string CUtil::JoinToText(std::initializer_list<engine::FormatArg> values) {
    return JoinToText(std::vector<engine::FormatArg>(values));
}

std::string CUtil::JoinToText(const std::vector<engine::FormatArg>& values) {
    std::string& builder = Builder();
    ClearBuilder(builder);
    for (const engine::FormatArg& value : values) {
        const auto& v = value.value();
        // Text is added as it is. Whole numbers within the int range use the cached number text;
        // larger ones and the remaining kinds are formatted with an empty format.
        if (const auto* text = std::get_if<std::string>(&v)) {
            builder += *text;
        } else if (const auto* whole = std::get_if<std::int64_t>(&v);
                   whole && *whole >= std::numeric_limits<int>::min() && *whole <= std::numeric_limits<int>::max()) {
            builder += CommonExtensionUtil::GetCachedNumberText(static_cast<int>(*whole));
        } else {
            builder += value.ToString({});
        }
    }
    // Returned by value, so the caller's text is not changed by the next join.
    return builder;
}

void CUtil::ClearBuilder(std::string& builder) {
    if (!builder.empty()) builder.clear();
}

// Treats the array as one long bit string with the first byte highest: the bit that leaves one
// byte enters the top of the next. The bytes 01 01 become 00 80, and the last bit dropped, here 1,
// is returned. An empty array returns 0.
int CUtil::ShiftBitsRight(std::vector<std::uint8_t>& bytes) {
    int carry = 0;
    for (auto& b : bytes) {
        const int low = b & 1;
        b = static_cast<std::uint8_t>((b >> 1) | (carry << 7));
        carry = low;
    }
    return carry;
}

void CUtil::RotateBitsRight(std::vector<std::uint8_t>& bytes) {
    const int dropped = ShiftBitsRight(bytes);
    // Puts the dropped bit back at the top, so 01 01 becomes 80 80. The empty test is needed
    // because front() requires an element.
    if (!bytes.empty() && dropped) bytes.front() = static_cast<std::uint8_t>(bytes.front() | 0x80);
}

int CUtil::ShiftBitsLeft(std::vector<std::uint8_t>& bytes) {
    int carry = 0;
    // Runs from the last byte to the first, because the carry moves towards the front: 80 80
    // becomes 01 00 and returns 1.
    for (auto it = bytes.rbegin(); it != bytes.rend(); ++it) {
        const int high = (*it >> 7) & 1;
        *it = static_cast<std::uint8_t>((*it << 1) | carry);
        carry = high;
    }
    return carry;
}

std::string CUtil::GetLanguageCode(engine::SystemLanguage language) {
    using L = engine::SystemLanguage;
    switch (language) {
        case L::ChineseSimplified:
            return "zh";
        case L::ChineseTraditional:
            return "ct";
        case L::French:
            return "fr";
        case L::German:
            return "de";
        case L::Indonesian:
            return "id";
        case L::Italian:
            return "it";
        case L::Japanese:
            return "ja";
        case L::Korean:
            return "ko";
        case L::Portuguese:
            return "pt";
        case L::Russian:
            return "ru";
        case L::Spanish:
            return "es";
        case L::Thai:
            return "th";
        case L::Turkish:
            return "tr";
        // English and any language without a case of its own share this code, so the result is
        // never empty.
        default:
            return "en";
    }
}
