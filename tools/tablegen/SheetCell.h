#pragma once
// Reading of one sheet cell by its field's type, exactly as FORMAT.md says.
#include <optional>
#include <string_view>

namespace tablegen {

class SheetCell {
public:
    // Decimal digits with an optional leading '-', within 32 bits; the empty cell is 0.
    static std::optional<int> ParseInt(std::string_view cell);
    // '.' decimal point, optional leading '-', optional exponent, finite; the empty cell is 0.
    static std::optional<float> ParseFloat(std::string_view cell);
    static bool IsValidUtf8(std::string_view text);
};

}  // namespace tablegen
