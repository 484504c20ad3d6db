#pragma once
// Pieces of the saved record texts: numbers in the invariant form ('.' as the decimal mark, no
// grouping), floats in their shortest form that reads back to the same float, splitting that keeps
// empty pieces.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class RecordText {
public:
    static std::string Int(std::int64_t value);
    static std::string Float(float value);
    static std::string Bool(bool value);  // "True" / "False"

    // Whole piece only; no white space, no sign other than a leading '-'.
    static std::optional<std::int32_t> ParseInt(std::string_view text);
    static std::optional<float> ParseFloat(std::string_view text);
    static std::optional<bool> ParseBool(std::string_view text);  // any letter case

    // Every separator splits, so "a//b/" gives "a", "", "b", "".
    static std::vector<std::string_view> Split(std::string_view text, char separator);
};
