#pragma once
// Locale-independent number reading for table cells and list entries. The rules mirror the invariant
// culture the game runs under: '.' is the only decimal mark, surrounding white space is allowed, and
// nothing else may trail the number.
#include <cstdint>
#include <optional>
#include <string_view>

class CellNumberParser {
public:
    // Optional white space, optional sign, decimal digits, optional white space. Values outside the
    // 32-bit range do not parse.
    static std::optional<int> ParseInt(std::string_view text);
    static std::optional<std::int64_t> ParseInt64(std::string_view text);

    // Optional white space and sign, digits with an optional fraction, an optional exponent, optional
    // white space. With allowGroupSeparators, ',' may appear among the integral digits and is ignored
    // ("1,5" reads as 15). Values too large for a float read as an infinity of the right sign, values
    // too small as zero.
    static std::optional<float> ParseFloat(std::string_view text, bool allowGroupSeparators);
    static std::optional<double> ParseDouble(std::string_view text, bool allowGroupSeparators);

    static bool IsWhiteSpace(char c);
    static std::string_view Trim(std::string_view text);
};
