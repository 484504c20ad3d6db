#pragma once
// The enumerations the program has loaded, in the order they were loaded: the framework's own from
// the start, and each library's table list once it is loaded (by the front layer at start-up, or
// by a test). Lookups by full name go through it.
#include <span>
#include <string_view>
#include <vector>

#include "framework/EnumType.h"

class EnumCatalog {
public:
    // Appends the types whose full names are not loaded yet; a loaded name keeps its first table.
    static void Load(std::span<const EnumType* const> types);
    // Null for an empty name or a name no loaded enumeration has.
    static const EnumType* Find(std::string_view fullName);
    // The loaded enumerations declared inside the named type, in load order.
    static std::vector<const EnumType*> DeclaredIn(std::string_view typeFullName);

private:
    static std::vector<const EnumType*>& Loaded();
};
