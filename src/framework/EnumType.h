#pragma once
// What the game knows of an enumeration while it runs: its full name ("WeaponType",
// "OstraKit.DataSourceType"), the full name of the type it is declared in (empty at namespace
// level), and its named values in ascending value order. One constant table per enumeration
// describes it; EnumTypeOf<E>::Get() reaches the table from the C++ type, and EnumCatalog finds
// loaded tables by name.
#include <span>
#include <string_view>

#include "framework/EnumEntry.h"

class EnumType {
public:
    constexpr EnumType(std::string_view fullName, std::span<const EnumEntry> values,
                       std::string_view declaringType = {})
        : fullName_(fullName), declaringType_(declaringType), values_(values) {}

    std::string_view FullName() const { return fullName_; }
    std::string_view DeclaringType() const { return declaringType_; }
    std::span<const EnumEntry> Values() const { return values_; }
    int Count() const { return static_cast<int>(values_.size()); }

    // The first value with exactly that name; null when none has it.
    const EnumEntry* FindName(std::string_view name) const;
    // The same, with A-Z and a-z matched regardless of case.
    const EnumEntry* FindNameIgnoreCase(std::string_view name) const;
    // The position of the first entry with the value; -1 when the value has no name.
    int IndexOf(int value) const;
    // The name of the first entry with the value; the empty text when the value has none.
    std::string_view NameOf(int value) const;

private:
    std::string_view fullName_;
    std::string_view declaringType_;
    std::span<const EnumEntry> values_;
};

// Specialised next to each enumeration's table: static const EnumType& Get().
template <class E>
struct EnumTypeOf;
