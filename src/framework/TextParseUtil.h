#pragma once
// Bar-separated array cells ("1|2|3", "N/A" for no array), a special-character test for names, symbol
// removal and the escaping of JSON text values.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class TextParseUtil {
public:
    // "N/A" (exact) gives no array; a text holding '|' is split at every '|' with empty entries kept;
    // any other text is an array of one entry. A numeric entry that does not parse (an empty one
    // included) throws std::invalid_argument naming the entry: these readers never skip.
    static std::optional<std::vector<int>> ParseIntArray(std::string_view text);
    static std::optional<std::vector<float>> ParseFloatArray(std::string_view text);
    static std::optional<std::vector<std::string>> ParseStringArray(std::string_view text);

    // True when the text contains any of ~ ! @ # $ % ^ & * ( ) = + | \ / : ; ? " < > '
    static bool HasSpecialCharacter(std::string_view text);

    // Removes, in order, every character outside the Basic Multilingual Plane (a surrogate pair in
    // UTF-16) unless keepSurrogates, and every math, currency, modifier or other symbol unless
    // keepSymbols. The text is UTF-8; bytes that are not valid UTF-8 are kept as they are.
    static std::string RemoveSymbols(std::string_view text, bool keepSurrogates, bool keepSymbols);

    // A backslash before every '"', '\' and '/'; everything else unchanged.
    static std::string EscapeJsonText(std::string_view text);

    static bool IsUnicodeSymbol(char32_t codePoint);
};
