#include "framework/CellNumberParser.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <string>

namespace {

// Checks the float syntax and copies the number without group separators into `out`, in a form
// std::from_chars accepts (no leading '+').
bool NormalizeFloatText(std::string_view text, bool allowGroupSeparators, std::string& out) {
    std::size_t i = 0;
    const std::size_t n = text.size();
    out.clear();
    if (i < n && (text[i] == '+' || text[i] == '-')) {
        if (text[i] == '-') out.push_back('-');
        ++i;
    }
    std::size_t intDigits = 0;
    while (i < n) {
        const char c = text[i];
        if (c >= '0' && c <= '9') {
            out.push_back(c);
            ++intDigits;
        } else if (c == ',' && allowGroupSeparators && intDigits > 0) {
            // ignored group separator
        } else {
            break;
        }
        ++i;
    }
    std::size_t fracDigits = 0;
    if (i < n && text[i] == '.') {
        out.push_back('.');
        ++i;
        while (i < n && text[i] >= '0' && text[i] <= '9') {
            out.push_back(text[i]);
            ++fracDigits;
            ++i;
        }
    }
    if (intDigits == 0 && fracDigits == 0) return false;
    if (i < n && (text[i] == 'e' || text[i] == 'E')) {
        out.push_back('e');
        ++i;
        if (i < n && (text[i] == '+' || text[i] == '-')) {
            out.push_back(text[i]);
            ++i;
        }
        std::size_t expDigits = 0;
        while (i < n && text[i] >= '0' && text[i] <= '9') {
            out.push_back(text[i]);
            ++expDigits;
            ++i;
        }
        if (expDigits == 0) return false;
    }
    return i == n;
}

template <class F>
std::optional<F> ParseFloating(std::string_view text, bool allowGroupSeparators) {
    const std::string_view body = CellNumberParser::Trim(text);
    std::string normalized;
    if (!NormalizeFloatText(body, allowGroupSeparators, normalized)) return std::nullopt;
    F value{};
    const char* first = normalized.data();
    const char* last = first + normalized.size();
    const auto result = std::from_chars(first, last, value);
    if (result.ec == std::errc::result_out_of_range) {
        // Overflow reads as an infinity, underflow as zero, both with the text's sign.
        const bool negative = normalized.front() == '-';
        long double wide = 0;
        const auto wideResult = std::from_chars(first, last, wide);
        const bool huge = wideResult.ec == std::errc::result_out_of_range
                              ? normalized.find("e-") == std::string::npos
                              : std::fabs(wide) > 1.0L;
        const F magnitude = huge ? std::numeric_limits<F>::infinity() : F(0);
        return negative ? -magnitude : magnitude;
    }
    if (result.ec != std::errc() || result.ptr != last) return std::nullopt;
    return value;
}

template <class I>
std::optional<I> ParseInteger(std::string_view text) {
    std::string_view body = CellNumberParser::Trim(text);
    bool negative = false;
    if (!body.empty() && (body.front() == '+' || body.front() == '-')) {
        negative = body.front() == '-';
        body.remove_prefix(1);
    }
    if (body.empty()) return std::nullopt;
    // Accumulate as a negative number so the smallest value fits.
    I value = 0;
    for (const char c : body) {
        if (c < '0' || c > '9') return std::nullopt;
        const I digit = static_cast<I>(c - '0');
        if (value < (std::numeric_limits<I>::min() + digit) / 10) return std::nullopt;
        value = static_cast<I>(value * 10 - digit);
    }
    if (!negative) {
        if (value == std::numeric_limits<I>::min()) return std::nullopt;
        value = static_cast<I>(-value);
    }
    return value;
}

}  // namespace

bool CellNumberParser::IsWhiteSpace(char c) {
    return c == ' ' || (c >= '\t' && c <= '\r');
}

std::string_view CellNumberParser::Trim(std::string_view text) {
    while (!text.empty() && IsWhiteSpace(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsWhiteSpace(text.back())) text.remove_suffix(1);
    return text;
}

std::optional<int> CellNumberParser::ParseInt(std::string_view text) {
    return ParseInteger<int>(text);
}

std::optional<std::int64_t> CellNumberParser::ParseInt64(std::string_view text) {
    return ParseInteger<std::int64_t>(text);
}

std::optional<float> CellNumberParser::ParseFloat(std::string_view text, bool allowGroupSeparators) {
    return ParseFloating<float>(text, allowGroupSeparators);
}

std::optional<double> CellNumberParser::ParseDouble(std::string_view text, bool allowGroupSeparators) {
    return ParseFloating<double>(text, allowGroupSeparators);
}
