/*
 * Checks the text of single cells and converts it to numbers. Both parsers first scan the spelling
 * themselves and then let std::from_chars convert the whole cell, sign included, so bad spelling
 * and values out of range both end as nullopt. The UTF-8 check stands apart from them and decodes
 * every sequence to judge its code point.
 */
#include "SheetCell.h"

#include <charconv>
#include <cmath>
#include <cstdint>

namespace tablegen {
namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// digits [ '.' digits ] [ ('e'|'E') ['+'|'-'] digits ], at least one digit before or after '.'.
bool IsPlainDecimal(std::string_view text) {
    std::size_t i = 0;
    std::size_t intDigits = 0;
    std::size_t fracDigits = 0;
    while (i < text.size() && IsDigit(text[i])) {
        ++i;
        ++intDigits;
    }
    if (i < text.size() && text[i] == '.') {
        ++i;
        while (i < text.size() && IsDigit(text[i])) {
            ++i;
            ++fracDigits;
        }
    }
    // "5." and ".5" pass, while "." and "e5" stop here.
    if (intDigits + fracDigits == 0) {
        return false;
    }
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        ++i;
        if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
            ++i;
        }
        std::size_t expDigits = 0;
        while (i < text.size() && IsDigit(text[i])) {
            ++i;
            ++expDigits;
        }
        if (expDigits == 0) {
            return false;
        }
    }
    // Leftover characters fail the cell, so "1.5 " and "1.2.3" are refused.
    return i == text.size();
}

}  // namespace

std::optional<int> SheetCell::ParseInt(std::string_view cell) {
    if (cell.empty()) {
        return 0;
    }
    std::string_view digits = cell.front() == '-' ? cell.substr(1) : cell;
    if (digits.empty()) {
        return std::nullopt;
    }
    for (char c : digits) {
        if (!IsDigit(c)) {
            return std::nullopt;
        }
    }
    int value = 0;
    auto [end, ec] = std::from_chars(cell.data(), cell.data() + cell.size(), value);
    // 2147483648 passes the digit scan but is out of range here; -2147483648 still fits because
    // the sign is converted with the digits.
    if (ec != std::errc() || end != cell.data() + cell.size()) {
        return std::nullopt;
    }
    return value;
}

std::optional<float> SheetCell::ParseFloat(std::string_view cell) {
    if (cell.empty()) {
        return 0.0f;
    }
    std::string_view body = cell.front() == '-' ? cell.substr(1) : cell;
    // std::from_chars would also take "inf" and "nan", which this scan refuses. A second '-' fails
    // too, since only one was cut off.
    if (!IsPlainDecimal(body)) {
        return std::nullopt;
    }
    float value = 0.0f;
    auto [end, ec] = std::from_chars(cell.data(), cell.data() + cell.size(), value, std::chars_format::general);
    if (ec != std::errc() || end != cell.data() + cell.size() || !std::isfinite(value)) {
        return std::nullopt;
    }
    return value;
}

bool SheetCell::IsValidUtf8(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size()) {
        const auto c = static_cast<unsigned char>(text[i]);
        std::size_t length = 0;
        std::uint32_t code = 0;
        if (c < 0x80) {
            ++i;
            continue;
        } else if ((c & 0xE0) == 0xC0) {
            length = 2;
            code = c & 0x1F;
        } else if ((c & 0xF0) == 0xE0) {
            length = 3;
            code = c & 0x0F;
        } else if ((c & 0xF8) == 0xF0) {
            length = 4;
            code = c & 0x07;
        } else {
            return false;
        }
        // Must come before the loop below, which reads text[i + k] without a bounds check.
        if (i + length > text.size()) {
            return false;
        }
        for (std::size_t k = 1; k < length; ++k) {
            const auto next = static_cast<unsigned char>(text[i + k]);
            if ((next & 0xC0) != 0x80) {
                return false;
            }
            // Each continuation byte adds six bits: C3 A9 starts as 0x03 and becomes (0x03 << 6) |
            // 0x29 = 0xE9.
            code = (code << 6) | (next & 0x3F);
        }
        // Overlong means that a shorter sequence would do: C0 AF decodes to 0x2F, which fits one
        // byte. The lead byte masks alone would let this through, as well as surrogates and values
        // above 0x10FFFF.
        const bool overlong = (length == 2 && code < 0x80) || (length == 3 && code < 0x800) || (length == 4 && code < 0x10000);
        if (overlong || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) {
            return false;
        }
        i += length;
    }
    return true;
}

}  // namespace tablegen
