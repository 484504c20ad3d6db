#pragma once
// The names of the particle and template kinds, as the scene names its particle objects.
#include <string_view>

#include "world/ResEntityType.h"

class ResEntityTypeNames {
public:
    // The value's name; the empty text for a value outside the enumeration.
    static std::string_view NameOf(ResEntityType type);
};
