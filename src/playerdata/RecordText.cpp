/*
 * Writes and reads the single values of record texts and cuts such texts into pieces. The parsers
 * accept what the writers produce and return nothing for a text that does not read as a whole, so
 * callers can tell a bad piece from a zero or a false.
 */
#include "playerdata/RecordText.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>

std::string RecordText::Int(std::int64_t value) {
    // A 64-bit integer takes at most 20 characters with its sign, so the conversion cannot run out
    // of room.
    char buffer[32];
    auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    // to_chars writes no terminating zero; the end comes from result.ptr.
    return std::string(buffer, result.ptr);
}

std::string RecordText::Float(float value) {
    // Handled before to_chars, which would write "nan" and "inf", spellings ParseFloat refuses.
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    char buffer[64];
    auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    std::string text(buffer, result.ptr);
    // Exponents in the upper-case form ("1E+20").
    std::replace(text.begin(), text.end(), 'e', 'E');
    return text;
}

std::string RecordText::Bool(bool value) { return value ? "True" : "False"; }

std::optional<std::int32_t> RecordText::ParseInt(std::string_view text) {
    std::int32_t value = 0;
    const char* begin = text.data();
    const char* end = text.data() + text.size();
    if (begin == end) return std::nullopt;
    auto result = std::from_chars(begin, end, value);
    // "12x" stops at the x and 2147483648 is out of range; both give nothing.
    if (result.ec != std::errc{} || result.ptr != end) return std::nullopt;
    return value;
}

std::optional<float> RecordText::ParseFloat(std::string_view text) {
    if (text == "NaN") return std::nanf("");
    if (text == "Infinity") return INFINITY;
    if (text == "-Infinity") return -INFINITY;
    if (text.empty()) return std::nullopt;
    // from_chars would read "inf" and "nan" spellings that no writer of ours produces.
    for (char c : text) {
        // The '+' is let through for exponents such as "1E+20"; a leading one is still refused by
        // from_chars.
        if (!(std::isdigit(static_cast<unsigned char>(c)) || c == '.' || c == '-' || c == '+' || c == 'E' ||
              c == 'e'))
            return std::nullopt;
    }
    float value = 0.0f;
    const char* begin = text.data();
    const char* end = text.data() + text.size();
    auto result = std::from_chars(begin, end, value);
    // A number outside the float range, such as "1E+99", gives nothing rather than infinity.
    if (result.ec != std::errc{} || result.ptr != end) return std::nullopt;
    return value;
}

std::optional<bool> RecordText::ParseBool(std::string_view text) {
    std::string lower(text);
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    if (lower == "true") return true;
    if (lower == "false") return false;
    return std::nullopt;
}

std::vector<std::string_view> RecordText::Split(std::string_view text, char separator) {
    // The pieces are views into the caller's text and must not outlive it.
    std::vector<std::string_view> pieces;
    std::size_t start = 0;
    while (true) {
        std::size_t at = text.find(separator, start);
        if (at == std::string_view::npos) {
            // The rest is always added, so an empty text gives one empty piece. After a final
            // separator start equals the size, which substr allows.
            pieces.push_back(text.substr(start));
            return pieces;
        }
        pieces.push_back(text.substr(start, at - start));
        start = at + 1;
    }
}
