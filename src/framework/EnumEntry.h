#pragma once
#include <string_view>

// One named value of an enumeration.
struct EnumEntry {
    std::string_view Name;
    int Value;
};
