/*
 * Turns numbers, dates and composite templates into text and parses text back, without asking a
 * locale for separators, signs or names. Numbers first become a sign, a digit string and a decimal
 * exponent; scaling and rounding then work on those digits, so no binary floating-point error
 * creeps in after the conversion. A format string is tried as a standard letter with an optional
 * precision, and anything else runs as a custom pattern: split into sections, analysed, then
 * applied in a second pass that must read the characters the same way as the first. Parsers return
 * an empty optional on malformed text instead of throwing. The helpers share no mutable state.
 */
#include "engine/core/Format.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <vector>

namespace engine {
namespace {

// A decimal number: value = 0.digits × 10^exponent; empty digits is zero.
struct Decimal {
    // The sign is kept apart from the digits, so rounding works on the magnitude alone. For
    // example, 123.45 is digits "12345" with exponent 3, and 0.05 is digit "5" with exponent -1.
    bool negative = false;
    std::string digits;
    int exponent = 0;
    bool IsZero() const { return digits.empty(); }
};

// Strips zeros at both ends, which IsZero relies on, since it only tests for an empty string.
// Trailing zeros go without touching the exponent, but each leading zero removed lowers it by one:
// "0050" with exponent 4 becomes "5" with exponent 2, still 50.
void TrimTrailingZeros(Decimal& d) {
    while (!d.digits.empty() && d.digits.back() == '0') d.digits.pop_back();
    std::size_t lead = d.digits.find_first_not_of('0');
    if (lead == std::string::npos) {
        d.digits.clear();
    } else if (lead > 0) {
        d.digits.erase(0, lead);
        d.exponent -= static_cast<int>(lead);
    }
}

// Parses "d.ddde±XX" (printf or to_chars scientific form).
Decimal FromScientific(const char* text, bool negative) {
    Decimal d;
    d.negative = negative;
    const char* p = text;
    while (*p && *p != 'e' && *p != 'E') {
        // Only digits are copied, so the decimal point is skipped whatever character the C locale
        // makes printf use for it.
        if (*p >= '0' && *p <= '9') d.digits += *p;
        ++p;
    }
    int e = (*p == 'e' || *p == 'E') ? std::atoi(p + 1) : 0;
    // Scientific form has one digit before the point while Decimal has none, hence the extra one:
    // "1.2345e+02" gives digits "12345" and exponent 3.
    d.exponent = e + 1;
    TrimTrailingZeros(d);
    return d;
}

// Rounds to `precision` significant digits, which hides binary noise before any later rounding.
// Zero and non-finite input both come back as zero, so callers must deal with NaN and infinity
// first.
Decimal FromDouble(double v, int precision) {
    Decimal d;
    if (v == 0.0 || !std::isfinite(v)) return d;
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.*e", precision - 1, std::fabs(v));
    return FromScientific(buf, v < 0);
}

template <class F>
Decimal Shortest(F v) {
    Decimal d;
    if (v == 0 || !std::isfinite(v)) return d;
    char buf[64];
    // to_chars writes no terminator, so one byte of the buffer is held back for the zero that
    // FromScientific needs to stop at.
    auto r = std::to_chars(buf, buf + sizeof buf - 1, std::fabs(v), std::chars_format::scientific);
    *r.ptr = '\0';
    return FromScientific(buf, v < 0);
}

Decimal FromInteger(std::uint64_t magnitude, bool negative) {
    Decimal d;
    if (magnitude == 0) return d;
    d.digits = std::to_string(magnitude);
    // The exponent is taken from the full digit count before trimming: 1200 becomes digits "12"
    // with exponent 4.
    d.exponent = static_cast<int>(d.digits.size());
    d.negative = negative;
    TrimTrailingZeros(d);
    return d;
}

// Keeps `decimals` digits after the point, rounding half away from zero.
void RoundAt(Decimal& d, int decimals) {
    if (d.IsZero()) return;
    // Index of the first digit to drop. For 123.45 at one decimal it is 3 + 1 = 4, so the final
    // '5' decides and the result is 123.5. `decimals` may be negative, which rounds to the left of
    // the point.
    long keep = static_cast<long>(d.exponent) + decimals;
    // The value is below a tenth of the last kept place, so it rounds to zero. When keep is
    // exactly 0 the first digit still decides, and 0.7 at no decimals becomes 1 through the carry
    // below.
    if (keep < 0) {
        d.digits.clear();
        return;
    }
    if (keep >= static_cast<long>(d.digits.size())) return;
    bool up = d.digits[static_cast<std::size_t>(keep)] >= '5';
    d.digits.resize(static_cast<std::size_t>(keep));
    if (up) {
        long i = keep - 1;
        for (; i >= 0; --i) {
            char& c = d.digits[static_cast<std::size_t>(i)];
            if (c == '9') {
                c = '0';
            } else {
                ++c;
                break;
            }
        }
        // The carry ran past the first digit, so a new leading 1 is added and the exponent grows:
        // 9.96 at one decimal goes from "99" to "100" with exponent 2, which is 10.0.
        if (i < 0) {
            d.digits.insert(d.digits.begin(), '1');
            d.exponent += 1;
        }
    }
    TrimTrailingZeros(d);
}

void Shift(Decimal& d, int powerOfTen) {
    if (!d.IsZero()) d.exponent += powerOfTen;
}

// Digits before the point, with zeros restored up to the exponent: "12" with exponent 4 gives
// "1200". Values below 1 give an empty string, not "0"; custom patterns need that to print nothing
// for '#', and other callers add the "0" themselves.
std::string IntegerDigits(const Decimal& d) {
    if (d.exponent <= 0 || d.IsZero()) return {};
    std::string s = d.digits.substr(0, std::min<std::size_t>(d.digits.size(), static_cast<std::size_t>(d.exponent)));
    s.resize(static_cast<std::size_t>(d.exponent), '0');
    return s;
}

// Reads the digits after the point without rounding, so callers round first. An index outside the
// stored digits yields '0': for 0.05 the first index is -1 and the second is 0, giving "05".
std::string FractionDigits(const Decimal& d, int count) {
    std::string s;
    for (int k = 0; k < count; ++k) {
        long i = static_cast<long>(d.exponent) + k;
        s += (i >= 0 && i < static_cast<long>(d.digits.size())) ? d.digits[static_cast<std::size_t>(i)] : '0';
    }
    return s;
}

std::string Group(const std::string& intDigits) {
    std::string out;
    int n = static_cast<int>(intDigits.size());
    for (int i = 0; i < n; ++i) {
        out += intDigits[static_cast<std::size_t>(i)];
        // A comma follows a digit when a non-zero multiple of three digits remains to its right,
        // so no comma can end the text.
        int left = n - 1 - i;
        if (left > 0 && left % 3 == 0) out += ',';
    }
    return out;
}

std::string Fixed(Decimal d, int decimals, bool grouping) {
    RoundAt(d, decimals);
    std::string intPart = IntegerDigits(d);
    if (intPart.empty()) intPart = "0";
    // The sign is decided after rounding, so -0.001 at two decimals prints "0.00" and not "-0.00".
    std::string out = (d.negative && !d.IsZero()) ? "-" : "";
    out += grouping ? Group(intPart) : intPart;
    if (decimals > 0) out += "." + FractionDigits(d, decimals);
    return out;
}

std::string ExponentText(int e, int minDigits, bool alwaysSign, char letter) {
    std::string digits = std::to_string(std::abs(e));
    if (static_cast<int>(digits.size()) < minDigits) digits.insert(0, static_cast<std::size_t>(minDigits) - digits.size(), '0');
    std::string sign = e < 0 ? "-" : (alwaysSign ? "+" : "");
    return std::string(1, letter) + sign + digits;
}

// d.ddd…E+XXX with `decimals` digits after the point (standard "E").
std::string Scientific(Decimal d, int decimals, char letter, int minExpDigits) {
    if (d.IsZero()) {
        std::string out = "0";
        if (decimals > 0) out += "." + std::string(static_cast<std::size_t>(decimals), '0');
        return out + ExponentText(0, minExpDigits, true, letter);
    }
    int e = d.exponent - 1;
    // Setting the exponent to 1 turns a copy into the mantissa, with one digit before the point,
    // so RoundAt can count decimals from there.
    Decimal m = d;
    m.exponent = 1;
    RoundAt(m, decimals);
    // For 999.6 at two decimals the mantissa 9.996 rounds to 10.00; the extra power moves into e
    // and the text becomes "1.00E+003".
    if (m.exponent > 1) {  // rounded up to 10.0
        e += m.exponent - 1;
        m.exponent = 1;
    }
    std::string out = d.negative ? "-" : "";
    out += m.digits.empty() ? '0' : m.digits[0];
    if (decimals > 0) out += "." + FractionDigits(m, decimals);
    return out + ExponentText(e, minExpDigits, true, letter);
}

// General form: fixed unless the exponent is below -5 or at least `threshold`; trailing zeros dropped.
std::string General(const Decimal& d, int threshold, char letter) {
    if (d.IsZero()) return "0";
    int sciExp = d.exponent - 1;
    std::string sign = d.negative ? "-" : "";
    // The threshold picks the notation only and never cuts digits. With 15, 1e15 prints as
    // "1E+15"; at the small end 0.00001 stays fixed and 0.000001 prints as "1E-06".
    if (sciExp >= threshold || sciExp < -5) {
        std::string out = sign + d.digits.substr(0, 1);
        if (d.digits.size() > 1) out += "." + d.digits.substr(1);
        return out + ExponentText(sciExp, 2, true, letter);
    }
    std::string intPart = IntegerDigits(d);
    if (intPart.empty()) intPart = "0";
    // Stored digits that lie right of the point. It is negative for values such as 1200 (2 - 4),
    // and then no point is written.
    int fracCount = static_cast<int>(d.digits.size()) - d.exponent;
    std::string out = sign + intPart;
    if (fracCount > 0) out += "." + FractionDigits(d, fracCount);
    return out;
}

// ---- custom numeric formats ----

std::vector<std::string> SplitSections(std::string_view f) {
    // Starts with one empty section, so even an empty format yields an element and sections[0]
    // exists.
    std::vector<std::string> sections(1);
    char quote = 0;
    for (std::size_t i = 0; i < f.size(); ++i) {
        char c = f[i];
        if (quote) {
            if (c == quote) quote = 0;
            // Quotes and backslashes stay in the section text, because Analyze and ApplySection
            // interpret them again. Here they only keep a quoted or escaped ';' from splitting.
            sections.back() += c;
        } else if (c == '\\' && i + 1 < f.size()) {
            sections.back() += c;
            sections.back() += f[++i];
        } else if (c == '\'' || c == '"') {
            quote = c;
            sections.back() += c;
        } else if (c == ';') {
            sections.emplace_back();
        } else {
            sections.back() += c;
        }
    }
    return sections;
}

struct Pattern {
    // Placeholders are '0' and '#'. The two minimum fields say how many digits must appear even
    // when they are zeros; the placeholder counts say where digits are placed and how far the
    // fraction is rounded.
    int intPlaceholders = 0;
    int minInt = 0;
    int fracPlaceholders = 0;
    int minFrac = 0;
    bool grouping = false;
    // Each unit divides the shown value by 1000; percent and permille count their signs, and each
    // sign scales the value up.
    int scaleThousands = 0;
    int percent = 0;
    int permille = 0;
    bool scientific = false;
    bool expAlwaysSign = false;
    // Number of zeros after the 'E', the minimum width of the printed exponent.
    int expMinDigits = 0;
    bool hasPoint = false;
};

// First pass over a section: gathers what must be known before output starts. ApplySection walks
// the same text afterwards, so a change to quoting, escapes or placeholders here needs the same
// change there.
Pattern Analyze(const std::string& s) {
    Pattern p;
    char quote = 0;
    bool afterPoint = false;
    bool seenIntPlaceholder = false;
    bool seenZeroInt = false;
    // After the first '0' every later integer placeholder counts, '#' included, so "0##" pads to
    // three digits while "##0" pads to one.
    int zerosFromFirst = 0;
    // A comma's meaning depends on what follows, so commas wait here. Another integer placeholder
    // makes them grouping, as in "#,##0"; the point, an exponent or the end makes them thousands
    // scaling, so "0,," prints 1234567 as "1".
    int pendingCommas = 0;
    for (std::size_t i = 0; i < s.size(); ++i) {
        char c = s[i];
        if (quote) {
            if (c == quote) quote = 0;
            continue;
        }
        if (c == '\\') {
            ++i;
            continue;
        }
        if (c == '\'' || c == '"') {
            quote = c;
            continue;
        }
        // Placeholders after the exponent are not counted. This check also passes over the
        // exponent's own sign and zeros, since the index is not moved past them below.
        if (p.scientific) continue;
        if (c == '0' || c == '#') {
            if (pendingCommas > 0) {
                if (!afterPoint && seenIntPlaceholder) p.grouping = true;
                pendingCommas = 0;
            }
            if (afterPoint) {
                ++p.fracPlaceholders;
                // Records the position of the last '0', so a '#' in front of it is forced as well:
                // "0.#0#" shows at least two decimals.
                if (c == '0') p.minFrac = p.fracPlaceholders;
            } else {
                ++p.intPlaceholders;
                seenIntPlaceholder = true;
                if (c == '0') seenZeroInt = true;
                if (seenZeroInt) ++zerosFromFirst;
            }
        } else if (c == ',') {
            if (!afterPoint && seenIntPlaceholder) ++pendingCommas;
        } else if (c == '.') {
            if (!afterPoint) {
                p.scaleThousands += pendingCommas;
                pendingCommas = 0;
                afterPoint = true;
                p.hasPoint = true;
            }
        } else if (c == '%') {
            ++p.percent;
        } else if (c == '\xE2' && i + 2 < s.size() && s[i + 1] == '\x80' && s[i + 2] == '\xB0') {
            ++p.permille;  // ‰ in UTF-8
            i += 2;
        } else if ((c == 'E' || c == 'e') && i + 1 < s.size()) {
            std::size_t j = i + 1;
            bool sign = false;
            if (s[j] == '+' || s[j] == '-') {
                sign = s[j] == '+';
                ++j;
            }
            int zeros = 0;
            while (j < s.size() && s[j] == '0') {
                ++zeros;
                ++j;
            }
            // An 'E' is an exponent only with at least one zero after it, with or without a sign
            // between them; otherwise it is ordinary text.
            if (zeros > 0) {
                p.scientific = true;
                p.expAlwaysSign = sign;
                p.expMinDigits = zeros;
                p.scaleThousands += pendingCommas;
                pendingCommas = 0;
            }
        } else {
            if (pendingCommas > 0 && !afterPoint) {
                p.scaleThousands += pendingCommas;
                pendingCommas = 0;
            }
        }
    }
    if (!afterPoint) p.scaleThousands += pendingCommas;
    p.minInt = zerosFromFirst > 0 ? p.intPlaceholders - (p.intPlaceholders - zerosFromFirst) : 0;
    // minInt counts placeholders from the first '0' to the point.
    return p;
}

Decimal Scaled(Decimal d, const Pattern& p) {
    // Scaling just moves the exponent, so it is exact: 0.256 with one percent sign gains two
    // powers and becomes 25.6.
    Shift(d, 2 * p.percent + 3 * p.permille - 3 * p.scaleThousands);
    return d;
}

std::string ApplySection(const std::string& s, const Pattern& p, Decimal d, bool writeSign) {
    int exponentValue = 0;
    if (p.scientific && !d.IsZero()) {
        // The mantissa keeps as many integer digits as the pattern has integer placeholders, at
        // least one. With "00.0E+0", 12345 has exponent 5 and lead 2, so it becomes 12.3 with a
        // printed exponent of 3.
        int lead = std::max(1, p.intPlaceholders);
        exponentValue = d.exponent - lead;
        d.exponent = lead;
        RoundAt(d, p.fracPlaceholders);
        // Rounding carried into a new digit: 99.96 with "0.0E+0" has mantissa 9.996, which rounds
        // to 10.0, so it is brought back to 1.0 and the exponent goes from 1 to 2.
        if (d.exponent > lead) {
            exponentValue += d.exponent - lead;
            d.exponent = lead;
            RoundAt(d, p.fracPlaceholders);
        }
    } else {
        RoundAt(d, p.fracPlaceholders);
    }
    std::string intDigits = IntegerDigits(d);
    // Zero has no integer digits at this point, so '0' placeholders pad it to "0" while a pattern
    // of only '#' prints nothing.
    if (static_cast<int>(intDigits.size()) < p.minInt)
        intDigits.insert(0, static_cast<std::size_t>(p.minInt) - intDigits.size(), '0');
    std::string frac = FractionDigits(d, p.fracPlaceholders);
    // Trailing zeros are dropped down to the forced minimum: 1.5 with "0.0##" starts as "500" and
    // shows only "5".
    int fracShown = static_cast<int>(frac.size());
    while (fracShown > p.minFrac && frac[static_cast<std::size_t>(fracShown - 1)] == '0') --fracShown;
    frac.resize(static_cast<std::size_t>(fracShown));

    std::string out;
    // The minus goes before everything in the section, literals included: -5 with "$0" gives
    // "-$5".
    if (writeSign && d.negative && !d.IsZero()) out += '-';
    int L = static_cast<int>(intDigits.size());
    int k = p.intPlaceholders;
    int intSeen = 0;
    int fracSeen = 0;
    bool afterPoint = false;
    bool exponentDone = false;
    // Writes a range of integer digits. Commas depend on how many digits remain in the whole
    // number, not on where the pattern has its comma.
    auto emitInt = [&](int from, int to) {
        for (int i = from; i < to; ++i) {
            out += intDigits[static_cast<std::size_t>(i)];
            int left = L - 1 - i;
            if (p.grouping && left > 0 && left % 3 == 0) out += ',';
        }
    };
    char quote = 0;
    for (std::size_t i = 0; i < s.size(); ++i) {
        char c = s[i];
        if (quote) {
            if (c == quote)
                quote = 0;
            else
                out += c;
            continue;
        }
        if (c == '\\' && i + 1 < s.size()) {
            out += s[++i];
            continue;
        }
        if (c == '\'' || c == '"') {
            quote = c;
            continue;
        }
        if (exponentDone || (p.scientific && afterPoint && c != '0' && c != '#' && c != 'E' && c != 'e')) {
            out += c;
            continue;
        }
        if (c == '0' || c == '#') {
            if (!afterPoint) {
                int j = intSeen++;
                // Aligns digits and placeholders on the right, and the first placeholder also
                // takes the surplus. With 12345 and "0-00", L is 5 and k is 3, so the first index
                // is 2 and writes "123", then '4' and '5' follow: "123-45". A negative index means
                // no digit exists for that '#'.
                int index = L - k + j;
                if (j == 0) {
                    emitInt(0, std::max(0, index + 1));
                } else if (index >= 0) {
                    emitInt(index, index + 1);
                }
            } else {
                if (fracSeen < fracShown) out += frac[static_cast<std::size_t>(fracSeen)];
                ++fracSeen;
            }
        } else if (c == '.') {
            if (!afterPoint) {
                afterPoint = true;
                // A pattern such as ".00" has no integer placeholder to write the integer part, so
                // it is written at the point: 12.5 gives "12.50" and 0.5 gives ".50".
                if (intSeen == 0 && k == 0) emitInt(0, L);
                // The point is left out when no decimals survive: 2 with "0.##" prints "2".
                if (fracShown > 0) out += '.';
            } else {
                out += c;
            }
        } else if (c == ',') {
            // grouping or scaling, never literal
        } else if (c == '%') {
            out += '%';
        } else if ((c == 'E' || c == 'e') && p.scientific && !exponentDone) {
            std::size_t j = i + 1;
            if (j < s.size() && (s[j] == '+' || s[j] == '-')) ++j;
            while (j < s.size() && s[j] == '0') ++j;
            out += ExponentText(exponentValue, p.expMinDigits, p.expAlwaysSign, c);
            // Steps to the last character of the exponent specifier, because the loop adds one
            // more.
            i = j - 1;
            exponentDone = true;
        } else {
            out += c;
        }
    }
    return out;
}

std::string Custom(std::string_view format, const Decimal& value) {
    std::vector<std::string> sections = SplitSections(format);
    const std::string& first = sections[0];
    Pattern p1 = Analyze(first);
    Decimal rounded = Scaled(value, p1);
    RoundAt(rounded, p1.scientific ? 15 : p1.fracPlaceholders);
    // Zero is judged after scaling and rounding by the first section, so 0.001 with
    // "0.00;(0.00);nil" picks the third section and prints "nil".
    if (rounded.IsZero() && sections.size() >= 3 && !sections[2].empty()) {
        Pattern pz = Analyze(sections[2]);
        return ApplySection(sections[2], pz, Decimal{}, false);
    }
    // An empty negative section falls back to the first one with a minus sign. Each section has
    // its own scaling, so the value is scaled again from the original and not from `rounded`.
    if (value.negative && sections.size() >= 2 && !sections[1].empty()) {
        Pattern pn = Analyze(sections[1]);
        Decimal a = Scaled(value, pn);
        // The section's own text expresses the sign: -5 with "0;(0)" prints "(5)".
        a.negative = false;
        return ApplySection(sections[1], pn, a, false);
    }
    return ApplySection(first, p1, Scaled(value, p1), true);
}

// Accepts one letter followed by at most two digits. A precision of -1 means none was given, which
// keeps "F" (two decimals) apart from "F0".
bool IsStandard(std::string_view f, char& letter, int& precision) {
    if (f.empty() || !std::isalpha(static_cast<unsigned char>(f[0]))) return false;
    if (f.size() > 3) return false;
    for (std::size_t i = 1; i < f.size(); ++i)
        if (!std::isdigit(static_cast<unsigned char>(f[i]))) return false;
    letter = f[0];
    precision = f.size() > 1 ? std::atoi(std::string(f.substr(1)).c_str()) : -1;
    return true;
}

std::string Hex(std::uint64_t bits, bool upper, int minDigits) {
    static const char* lo = "0123456789abcdef";
    static const char* hi = "0123456789ABCDEF";
    const char* table = upper ? hi : lo;
    std::string s;
    // The body runs at least once, so zero gives "0" instead of an empty string.
    do {
        s.insert(s.begin(), table[bits & 15u]);
        bits >>= 4;
    } while (bits);
    if (static_cast<int>(s.size()) < minDigits) s.insert(0, static_cast<std::size_t>(minDigits) - s.size(), '0');
    return s;
}

// Formats a number given as a Decimal (already at its precision). `isInteger` enables D and X.
std::string FormatDecimal(const Decimal& d, std::string_view format, bool isInteger, std::uint64_t hexBits,
                          const std::string& defaultText, int generalThreshold) {
    if (format.empty()) return defaultText;
    char letter;
    int precision;
    if (!IsStandard(format, letter, precision)) return Custom(format, d);
    char up = static_cast<char>(std::toupper(static_cast<unsigned char>(letter)));
    switch (up) {
        case 'N': return Fixed(d, precision < 0 ? 2 : precision, true);
        case 'F': return Fixed(d, precision < 0 ? 2 : precision, false);
        case 'E': return Scientific(d, precision < 0 ? 6 : precision, letter, 3);
        case 'P': {
            Decimal s = d;
            // The shift to percent comes before rounding, so the decimals count on the shown
            // value: 0.1234 with "P1" gives "12.3 %".
            Shift(s, 2);
            return Fixed(s, precision < 0 ? 2 : precision, true) + " %";
        }
        case 'C': {
            Decimal a = d;
            a.negative = false;
            std::string body = "\xC2\xA4" + Fixed(a, precision < 0 ? 2 : precision, true);
            // Parentheses take the place of the minus sign. A rounded copy decides on them, so an
            // amount that shows as zero gets none.
            Decimal r = d;
            RoundAt(r, precision < 0 ? 2 : precision);
            return (d.negative && !r.IsZero()) ? "(" + body + ")" : body;
        }
        case 'D': {
            if (!isInteger) return defaultText;
            std::string digits = IntegerDigits(d);
            if (digits.empty()) digits = "0";
            // The width covers digits only, and the sign is added afterwards: -5 with "D3" gives
            // "-005".
            if (precision > 0 && static_cast<int>(digits.size()) < precision)
                digits.insert(0, static_cast<std::size_t>(precision) - digits.size(), '0');
            return (d.negative ? "-" : "") + digits;
        }
        case 'X':
            if (!isInteger) return defaultText;
            return Hex(hexBits, letter == 'X', precision < 0 ? 0 : precision);
        case 'G': {
            if (precision <= 0) return defaultText;
            Decimal g = d;
            // Here precision counts significant digits; subtracting the exponent makes RoundAt
            // keep exactly that many. For 1234.5 with "G3" the argument is 3 - 4 = -1, the digits
            // become "123", and General prints "1.23E+03".
            if (!g.IsZero()) RoundAt(g, precision - g.exponent);
            return General(g, precision, letter == 'g' ? 'e' : 'E');
        }
        case 'R': return defaultText;
        // A letter with no standard meaning here is run as a custom pattern, so it normally comes
        // out as literal text.
        default: return Custom(format, d);
    }
    (void)generalThreshold;
}

// Returns a view into the caller's text, so nothing is copied. A zero byte is not whitespace here;
// ParseBool removes those itself.
std::string_view Trim(std::string_view t) {
    auto ws = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; };
    while (!t.empty() && ws(t.front())) t.remove_prefix(1);
    while (!t.empty() && ws(t.back())) t.remove_suffix(1);
    return t;
}

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

template <class F>
std::optional<F> ParseReal(std::string_view text, bool allowThousands) {
    text = Trim(text);
    if (text.empty()) return std::nullopt;
    bool negative = false;
    std::string_view body = text;
    // The sign is taken off first because from_chars rejects a leading '+', and it is put back on
    // the result at the end.
    if (body[0] == '+' || body[0] == '-') {
        negative = body[0] == '-';
        body.remove_prefix(1);
    }
    if (EqualsIgnoreCase(body, "infinity") || body == "\xE2\x88\x9E")
        return negative ? -std::numeric_limits<F>::infinity() : std::numeric_limits<F>::infinity();
    if (EqualsIgnoreCase(body, "nan")) return std::numeric_limits<F>::quiet_NaN();
    // from_chars knows no thousands separators, so the text is copied without them. Commas need a
    // digit before them and must precede the point and exponent, but group sizes are not checked:
    // "1,23" reads as 123.
    std::string clean;
    clean.reserve(body.size());
    bool seenPoint = false, seenExp = false, seenDigit = false;
    for (std::size_t i = 0; i < body.size(); ++i) {
        char c = body[i];
        if (c >= '0' && c <= '9') {
            clean += c;
            seenDigit = true;
        } else if (c == '.' && !seenPoint && !seenExp) {
            clean += c;
            seenPoint = true;
        } else if (c == ',' && allowThousands && !seenPoint && !seenExp && seenDigit) {
            continue;
        } else if ((c == 'e' || c == 'E') && !seenExp && seenDigit) {
            clean += 'e';
            seenExp = true;
            // The exponent's sign is copied together with the 'e', so a sign anywhere else in the
            // body reaches the rejecting branch. The next check refuses text that ends here, such
            // as "1e" or "1e+".
            if (i + 1 < body.size() && (body[i + 1] == '+' || body[i + 1] == '-')) clean += body[++i];
            if (i + 1 >= body.size()) return std::nullopt;
        } else {
            return std::nullopt;
        }
    }
    if (!seenDigit) return std::nullopt;
    F value{};
    auto r = std::from_chars(clean.data(), clean.data() + clean.size(), value, std::chars_format::general);
    // from_chars reports overflow and underflow with the same code and leaves the value unchanged,
    // so the text has to tell them apart: "1e999" gives infinity and "1e-999" gives zero.
    if (r.ec == std::errc::result_out_of_range) {
        // Too large reads as infinity; too small as zero.
        bool big = clean.find("e-") == std::string::npos;
        value = big ? std::numeric_limits<F>::infinity() : F(0);
    } else if (r.ec != std::errc() || r.ptr != clean.data() + clean.size()) {
        return std::nullopt;
    }
    return negative ? -value : value;
}

template <class I>
std::optional<I> ParseInteger(std::string_view text) {
    text = Trim(text);
    if (text.empty()) return std::nullopt;
    bool negative = false;
    if (text[0] == '+' || text[0] == '-') {
        negative = text[0] == '-';
        text.remove_prefix(1);
    }
    if (text.empty()) return std::nullopt;
    std::uint64_t magnitude = 0;
    for (char c : text) {
        if (c < '0' || c > '9') return std::nullopt;
        std::uint64_t digit = static_cast<std::uint64_t>(c - '0');
        // Tests before multiplying, since unsigned overflow would wrap unnoticed. It is the
        // condition magnitude * 10 + digit > max, rearranged so that it cannot overflow.
        if (magnitude > (std::numeric_limits<std::uint64_t>::max() - digit) / 10) return std::nullopt;
        magnitude = magnitude * 10 + digit;
    }
    using Limits = std::numeric_limits<I>;
    if (negative) {
        if (magnitude > static_cast<std::uint64_t>(Limits::max()) + 1) return std::nullopt;
        // The lowest value has no positive counterpart in I, so it cannot be built by negation:
        // "-2147483648" as a 32-bit int has magnitude max + 1 and is returned directly.
        if (magnitude == static_cast<std::uint64_t>(Limits::max()) + 1) return Limits::min();
        return static_cast<I>(-static_cast<I>(magnitude));
    }
    if (magnitude > static_cast<std::uint64_t>(Limits::max())) return std::nullopt;
    return static_cast<I>(magnitude);
}


}  // namespace

std::string FormatArg::ToString(std::string_view format) const {
    return std::visit(
        [&](const auto& v) -> std::string {
            using T = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<T, std::int64_t>) {
                // Negating the lowest 64-bit value would overflow, so one is added before negation
                // and again after it, in unsigned arithmetic: -5 becomes 4, then 5.
                std::uint64_t mag = v < 0 ? static_cast<std::uint64_t>(-(v + 1)) + 1 : static_cast<std::uint64_t>(v);
                // Only "X" uses these bits. With narrow_ set, -1 prints as eight F digits;
                // otherwise the sign extension gives sixteen.
                std::uint64_t bits = narrow_ ? static_cast<std::uint32_t>(v) : static_cast<std::uint64_t>(v);
                return FormatDecimal(FromInteger(mag, v < 0), format, true, bits, std::to_string(v), 0);
            } else if constexpr (std::is_same_v<T, std::uint64_t>) {
                return FormatDecimal(FromInteger(v, false), format, true, v, std::to_string(v), 0);
            } else if constexpr (std::is_same_v<T, double>) {
                return Format::Number(v, format);
            } else if constexpr (std::is_same_v<T, float>) {
                return Format::Number(v, format);
            } else if constexpr (std::is_same_v<T, bool>) {
                return v ? "True" : "False";
            } else if constexpr (std::is_same_v<T, std::string>) {
                return v;
            } else {
                // The one-letter date formats must be matched before the pattern call, because
                // there a lone 'd' would mean just the day number.
                if (format.empty() || format == "G") return Format::DateTimeText(v);
                if (format == "d") return Format::DateTimePattern(v, "MM/dd/yyyy");
                if (format == "g") return Format::DateTimePattern(v, "MM/dd/yyyy HH:mm");
                if (format == "s") return Format::DateTimePattern(v, "yyyy-MM-dd'T'HH:mm:ss");
                if (format == "T") return Format::DateTimePattern(v, "HH:mm:ss");
                if (format == "t") return Format::DateTimePattern(v, "HH:mm");
                return Format::DateTimePattern(v, format);
            }
        },
        value_);
}

std::string Format::Composite(std::string_view f, std::initializer_list<FormatArg> args) {
    std::string out;
    out.reserve(f.size() + 16);
    const FormatArg* argv = args.begin();
    std::size_t argc = args.size();
    std::size_t i = 0;
    while (i < f.size()) {
        char c = f[i];
        // "}}" gives one brace, and a stray '}' outside an item is copied as it is.
        if (c == '}' ) {
            out += c;
            i += (i + 1 < f.size() && f[i + 1] == '}') ? 2 : 1;
            continue;
        }
        if (c != '{') {
            out += c;
            ++i;
            continue;
        }
        if (i + 1 < f.size() && f[i + 1] == '{') {
            out += '{';
            i += 2;
            continue;
        }
        // {index[,alignment][:format]}
        std::size_t start = i;
        std::size_t j = i + 1;
        // Malformed items are not errors. The opening brace is written as text and scanning
        // resumes right after it, so "{x}" comes out as "{x}".
        auto fail = [&]() {
            out += f[start];
            i = start + 1;
        };
        while (j < f.size() && f[j] == ' ') ++j;
        std::size_t digitsStart = j;
        while (j < f.size() && std::isdigit(static_cast<unsigned char>(f[j]))) ++j;
        // At most six digits are accepted, which keeps atoi within the range of int.
        if (j == digitsStart || j - digitsStart > 6) {
            fail();
            continue;
        }
        std::size_t index = static_cast<std::size_t>(std::atoi(std::string(f.substr(digitsStart, j - digitsStart)).c_str()));
        while (j < f.size() && f[j] == ' ') ++j;
        int alignment = 0;
        bool ok = true;
        if (j < f.size() && f[j] == ',') {
            ++j;
            while (j < f.size() && f[j] == ' ') ++j;
            bool neg = false;
            if (j < f.size() && f[j] == '-') {
                neg = true;
                ++j;
            }
            std::size_t a = j;
            while (j < f.size() && std::isdigit(static_cast<unsigned char>(f[j]))) ++j;
            if (j == a || j - a > 6) ok = false;
            else alignment = std::atoi(std::string(f.substr(a, j - a)).c_str()) * (neg ? -1 : 1);
            while (j < f.size() && f[j] == ' ') ++j;
        }
        std::string itemFormat;
        if (ok && j < f.size() && f[j] == ':') {
            ++j;
            while (j < f.size()) {
                // A doubled brace inside the item format is an escape, checked before the closing
                // brace: "{0:0}}}" hands over the format "0}" and then closes. A single '{' ends
                // the loop and makes the item fail below.
                if (f[j] == '}' && j + 1 < f.size() && f[j + 1] == '}') {
                    itemFormat += '}';
                    j += 2;
                } else if (f[j] == '{' && j + 1 < f.size() && f[j + 1] == '{') {
                    itemFormat += '{';
                    j += 2;
                } else if (f[j] == '}' || f[j] == '{') {
                    break;
                } else {
                    itemFormat += f[j++];
                }
            }
        }
        if (!ok || j >= f.size() || f[j] != '}') {
            fail();
            continue;
        }
        std::size_t end = j + 1;
        if (index >= argc) {
            out.append(f.substr(start, end - start));  // missing argument: left as written
            i = end;
            continue;
        }
        std::string text = argv[index].ToString(itemFormat);
        int width = std::abs(alignment);
        // Width is counted in bytes and is a minimum, so longer text is never cut. A positive
        // alignment pads on the left, a negative one on the right: 42 with "{0,5}" has three
        // spaces in front.
        if (static_cast<int>(text.size()) < width) {
            std::string pad(static_cast<std::size_t>(width) - text.size(), ' ');
            text = alignment > 0 ? pad + text : text + pad;
        }
        out += text;
        i = end;
    }
    return out;
}

std::string Format::Number(double value, std::string_view format) {
    // NaN and infinity must be answered here, since the Decimal conversions turn both into zero.
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value < 0 ? "-Infinity" : "Infinity";
    Decimal shortest = Shortest(value);
    std::string defaultText = General(shortest, 15, 'E');
    if (format.empty() || format == "R" || format == "r" || format == "G" || format == "g") {
        if (format == "g") return General(shortest, 15, 'e');
        return defaultText;
    }
    // Explicit formats start from 15 significant digits. The double nearest 2.675 lies slightly
    // below it, but becomes "2675" here, so "F2" prints "2.68".
    return FormatDecimal(FromDouble(value, 15), format, false, 0, defaultText, 15);
}

std::string Format::Number(float value, std::string_view format) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value < 0 ? "-Infinity" : "Infinity";
    Decimal shortest = Shortest(value);
    std::string defaultText = General(shortest, 7, 'E');
    if (format.empty() || format == "R" || format == "r" || format == "G" || format == "g") {
        if (format == "g") return General(shortest, 7, 'e');
        return defaultText;
    }
    // Floats start from 7 significant digits, which drops the noise that widening to double
    // exposes. Large values lose low digits too: 123456792 with "F0" prints "123456800".
    return FormatDecimal(FromDouble(static_cast<double>(value), 7), format, false, 0, defaultText, 7);
}

std::string Format::Number(std::int64_t value, std::string_view format) { return FormatArg(value).ToString(format); }
std::string Format::Number(int value, std::string_view format) { return FormatArg(value).ToString(format); }

double Format::RoundHalfEven(double value, int digits) {
    if (!std::isfinite(value)) return value;
    digits = std::clamp(digits, 0, 15);
    // nearbyint follows the current rounding mode, by default ties to even: 2.5 gives 2 and 3.5
    // gives 4. This differs from RoundAt, which rounds ties away from zero.
    if (digits == 0) return std::nearbyint(value);
    double power = std::pow(10.0, digits);
    double scaled = value * power;
    // Doubles this large have no fractional part, so rounding could change nothing. The test also
    // catches a product that overflowed to infinity.
    if (std::fabs(scaled) >= 1e16) return value;  // already beyond the shown digits
    return std::nearbyint(scaled) / power;
}

int Format::RoundToInt(double value) {
    if (std::isnan(value)) return 0;
    double r = std::nearbyint(value);
    // The limits are tested before the cast because converting an out-of-range double to int is
    // undefined. Values beyond them, infinities included, stop at the nearest limit.
    if (r >= static_cast<double>(std::numeric_limits<int>::max())) return std::numeric_limits<int>::max();
    if (r <= static_cast<double>(std::numeric_limits<int>::min())) return std::numeric_limits<int>::min();
    return static_cast<int>(r);
}

std::optional<int> Format::ParseInt(std::string_view text) { return ParseInteger<int>(text); }
std::optional<std::int64_t> Format::ParseInt64(std::string_view text) { return ParseInteger<std::int64_t>(text); }
std::optional<float> Format::ParseFloat(std::string_view text, bool allowThousands) {
    return ParseReal<float>(text, allowThousands);
}
std::optional<double> Format::ParseDouble(std::string_view text, bool allowThousands) {
    return ParseReal<double>(text, allowThousands);
}

std::optional<bool> Format::ParseBool(std::string_view text) {
    text = Trim(text);
    while (!text.empty() && text.back() == '\0') text.remove_suffix(1);
    if (EqualsIgnoreCase(text, "true")) return true;
    if (EqualsIgnoreCase(text, "false")) return false;
    return std::nullopt;
}

std::string Format::DateTimeText(DateTime v) { return DateTimePattern(v, "MM/dd/yyyy HH:mm:ss"); }

std::string Format::DateTimePattern(DateTime v, std::string_view pattern) {
    std::string out;
    std::size_t i = 0;
    while (i < pattern.size()) {
        char c = pattern[i];
        // Equal neighbouring characters form one specifier, and the run length sets the minimum
        // width.
        std::size_t run = 1;
        while (i + run < pattern.size() && pattern[i + run] == c) ++run;
        auto num = [&](int value, std::size_t width) {
            std::string s = std::to_string(value);
            if (s.size() < width) s.insert(0, width - s.size(), '0');
            out += s;
        };
        switch (c) {
            case 'y':
                // One or two letters print the year within the century, so 2005 gives "5" for "y"
                // and "05" for "yy"; longer runs print the full year padded to the run length.
                if (run <= 2) num(v.Year() % 100, run);
                else num(v.Year(), run);
                break;
            // The width is capped at two for month and day, so longer runs still print numbers and
            // never names.
            case 'M': num(v.Month(), std::min<std::size_t>(run, 2)); break;
            case 'd': num(v.Day(), std::min<std::size_t>(run, 2)); break;
            case 'H': num(v.Hour(), std::min<std::size_t>(run, 2)); break;
            // On the 12-hour clock both 0 and 12 are shown as 12, and 13 becomes 1.
            case 'h': num(v.Hour() % 12 == 0 ? 12 : v.Hour() % 12, std::min<std::size_t>(run, 2)); break;
            case 'm': num(v.Minute(), std::min<std::size_t>(run, 2)); break;
            case 's': num(v.Second(), std::min<std::size_t>(run, 2)); break;
            case 'f': {
                std::int64_t frac = v.Ticks() % DateTime::TicksPerSecond;  // 7 digits
                std::string s = std::to_string(frac);
                // Leading zeros are restored before cutting, or 0.05 seconds would read as 5
                // tenths: 500000 ticks become "0500000", and "ff" prints "05". Further digits are
                // cut, not rounded.
                s.insert(0, 7 - s.size(), '0');
                out += s.substr(0, std::min<std::size_t>(run, 7));
                break;
            }
            case 't': out += (v.Hour() < 12 ? std::string("AM") : std::string("PM")).substr(0, run >= 2 ? 2 : 1); break;
            case '\'':
            case '"': {
                std::size_t end = pattern.find(c, i + 1);
                // A quote without a partner takes the rest of the pattern as literal text.
                if (end == std::string_view::npos) end = pattern.size();
                out.append(pattern.substr(i + 1, end - i - 1));
                i = end + 1;
                // The position is already past the closing quote, so the step by run length at the
                // end of the loop must be skipped.
                continue;
            }
            case '\\':
                if (i + 1 < pattern.size()) out += pattern[i + 1];
                i += 2;
                continue;
            default: out.append(run, c); break;
        }
        i += run;
    }
    return out;
}

std::optional<DateTime> Format::ParseDateTimeText(std::string_view text) {
    text = Trim(text);
    // Numbers and separators: "M/d/yyyy[ H:mm[:ss[.fff]]][ AM|PM]" or "yyyy-MM-dd[T| ]HH:mm[:ss[.fff]][Z]".
    std::vector<int> numbers;
    std::vector<char> seps;
    std::string fraction;
    bool pm = false, am = false;
    std::size_t i = 0;
    while (i < text.size()) {
        char c = text[i];
        if (std::isdigit(static_cast<unsigned char>(c))) {
            std::size_t j = i;
            while (j < text.size() && std::isdigit(static_cast<unsigned char>(text[j]))) ++j;
            // Digits after a '.' are a fraction only once all six date and time numbers are
            // present. They stay text because leading zeros carry value.
            if (!seps.empty() && seps.back() == '.' && numbers.size() >= 6) {
                fraction = std::string(text.substr(i, j - i));
            } else {
                if (j - i > 9) return std::nullopt;
                numbers.push_back(std::atoi(std::string(text.substr(i, j - i)).c_str()));
            }
            i = j;
        } else if (c == '/' || c == '-' || c == ':' || c == ' ' || c == 'T' || c == '.') {
            seps.push_back(c);
            ++i;
        } else if (c == 'Z' && i + 1 == text.size()) {
            ++i;
        } else if ((c == 'A' || c == 'P' || c == 'a' || c == 'p') && i + 1 < text.size() &&
                   (text[i + 1] == 'M' || text[i + 1] == 'm')) {
            (c == 'P' || c == 'p' ? pm : am) = true;
            i += 2;
        } else {
            return std::nullopt;
        }
    }
    if (numbers.size() < 3 || numbers.size() > 6) return std::nullopt;
    int year, month, day;
    // Dashes alone do not mean year first; the first number must also be too large for a day.
    // "2024-01-05" reads as year, month, day, while "01-05-2024" reads as month, day, year.
    bool iso = std::find(seps.begin(), seps.end(), '-') != seps.end() && numbers[0] > 31;
    if (iso) {
        year = numbers[0];
        month = numbers[1];
        day = numbers[2];
    } else {
        month = numbers[0];
        day = numbers[1];
        year = numbers[2];
    }
    int hour = numbers.size() > 3 ? numbers[3] : 0;
    int minute = numbers.size() > 4 ? numbers[4] : 0;
    int second = numbers.size() > 5 ? numbers[5] : 0;
    if (numbers.size() == 4) return std::nullopt;  // an hour needs minutes
    // With a marker the hour must be 1 to 12. 12 AM becomes 0, 12 PM stays 12, and 1 PM becomes
    // 13.
    if (pm || am) {
        if (hour < 1 || hour > 12) return std::nullopt;
        if (pm && hour != 12) hour += 12;
        if (am && hour == 12) hour = 0;
    }
    // The order matters: DaysInMonth is reached only once year and month are known to be in range.
    // No test for negative times is needed, because '-' is read as a separator.
    if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1 || day > DateTime::DaysInMonth(year, month) ||
        hour > 23 || minute > 59 || second > 59)
        return std::nullopt;
    DateTime result(year, month, day, hour, minute, second);
    if (!fraction.empty()) {
        // Scaled to seven digits, one per tick: ".05" becomes "0500000", or 500000 ticks. Digits
        // past the seventh are dropped.
        std::string f = fraction.substr(0, 7);
        f.resize(7, '0');
        result = result.AddTicks(std::atoll(f.c_str()));
    }
    return result;
}

int Format::DayOfYear(DateTime value) { return value.DayOfYear(); }

int Format::WeekOfYear(DateTime value, DayOfWeek firstDay) {
    DateTime jan1(value.Year(), 1, 1);
    // Days from the start of the week to January 1; adding 7 keeps the remainder from going
    // negative. Week 1 is the one holding January 1, even if partial. In 2024 that day is a
    // Monday, so with Sunday first the offset is 1, January 6 is in week 1 and January 7 in week
    // 2.
    int offset = (static_cast<int>(jan1.GetDayOfWeek()) - static_cast<int>(firstDay) + 7) % 7;
    return (value.DayOfYear() - 1 + offset) / 7 + 1;
}

}  // namespace engine
