/*
 * Cuts "/" list cells into entries and parses them as ints or floats. Ints and Floats run each
 * entry from Split through ParseInt or ParseFloat and keep what parses. The parsers report failure
 * as an empty optional and throw nothing for bad text.
 */
#include "tables/rules/SlashList.h"

#include <charconv>
#include <cmath>
#include <string>

namespace Ostra79 {
namespace {

std::string_view Trim(std::string_view text) {
    const char* space = " \t\r\n\v\f";
    const auto first = text.find_first_not_of(space);
    if (first == std::string_view::npos) {
        return {};
    }
    return text.substr(first, text.find_last_not_of(space) - first + 1);
}

}  // namespace

// The entries are views into the cell's text, which must outlive them. "1//3" gives three entries,
// the middle one empty, so positions are kept.
std::vector<std::string_view> SlashList::Split(std::string_view cell) {
    std::vector<std::string_view> entries;
    std::size_t start = 0;
    while (true) {
        const auto slash = cell.find('/', start);
        entries.push_back(cell.substr(start, slash == std::string_view::npos ? std::string_view::npos : slash - start));
        if (slash == std::string_view::npos) {
            return entries;
        }
        start = slash + 1;
    }
}

std::optional<int> SlashList::ParseInt(std::string_view entry) {
    entry = Trim(entry);
    if (!entry.empty() && entry.front() == '+') {
        entry.remove_prefix(1);
        // from_chars reads a minus itself, so without this test "+-5" would pass as -5.
        if (!entry.empty() && entry.front() == '-') {
            return std::nullopt;
        }
    }
    int value = 0;
    auto [end, ec] = std::from_chars(entry.data(), entry.data() + entry.size(), value);
    // Text left over, as in "12a", and values beyond 32 bits both count as failures.
    if (entry.empty() || ec != std::errc() || end != entry.data() + entry.size()) {
        return std::nullopt;
    }
    return value;
}

std::optional<float> SlashList::ParseFloat(std::string_view entry) {
    entry = Trim(entry);
    std::string text;
    bool inFraction = false;
    for (std::size_t i = 0; i < entry.size(); ++i) {
        const char c = entry[i];
        inFraction = inFraction || c == '.' || c == 'e' || c == 'E';
        // Commas are dropped only before the fraction or exponent: "1,234.5" is read as 1234.5,
        // while a comma at the start or in "1.2,3" stays and makes the parse fail.
        if (c == ',' && !inFraction && i > 0) {
            continue;
        }
        text += c;
    }
    std::string_view body = text;
    if (!body.empty() && body.front() == '+') {
        body.remove_prefix(1);
    }
    if (body.empty() || body.front() == '+' || (body.size() > 1 && body[0] == '-' && body[1] == '+')) {
        return std::nullopt;
    }
    float value = 0.0f;
    auto [end, ec] = std::from_chars(body.data(), body.data() + body.size(), value, std::chars_format::general);
    // from_chars accepts the word "nan", so that result is refused separately.
    if (ec != std::errc() || end != body.data() + body.size() || std::isnan(value)) {
        return std::nullopt;
    }
    return value;
}

// "3/x/0/5" gives 3 and 5, or 3, 0 and 5 when positiveOnly is false.
std::vector<int> SlashList::Ints(std::string_view cell, bool positiveOnly) {
    std::vector<int> values;
    for (std::string_view entry : Split(cell)) {
        if (auto value = ParseInt(entry); value && (!positiveOnly || *value > 0)) {
            values.push_back(*value);
        }
    }
    return values;
}

std::vector<float> SlashList::Floats(std::string_view cell) {
    std::vector<float> values;
    for (std::string_view entry : Split(cell)) {
        if (auto value = ParseFloat(entry)) {
            values.push_back(*value);
        }
    }
    return values;
}

}  // namespace Ostra79
