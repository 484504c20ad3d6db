#pragma once
// Readers of "/" list cells as the game reads them: entries that do not parse are skipped, and the
// int reader keeps only values above 0 when asked to.
#include <optional>
#include <string_view>
#include <vector>

namespace Ostra79 {

class SlashList {
public:
    static std::vector<std::string_view> Split(std::string_view cell);  // the empty cell is one empty entry
    static std::vector<int> Ints(std::string_view cell, bool positiveOnly = true);
    static std::vector<float> Floats(std::string_view cell);

    // Surrounding white space, an optional sign, decimal digits; within 32 bits.
    static std::optional<int> ParseInt(std::string_view entry);
    // Surrounding white space, an optional sign, digits with "," group separators ignored, an
    // optional fraction and exponent.
    static std::optional<float> ParseFloat(std::string_view entry);
};

}  // namespace Ostra79
