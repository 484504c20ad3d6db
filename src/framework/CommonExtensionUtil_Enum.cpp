// The enumeration helpers of CommonExtensionUtil, over the enumerations' tables.
#include <algorithm>
#include <stdexcept>
#include <string>

#include "framework/CommonExtensionUtil.h"
#include "framework/EnumCatalog.h"

namespace {

// The text as an error message may show it: printable ASCII kept, the rest as '?', cut short.
std::string Quoted(std::string_view text) {
    // Lengths here count bytes, so the cut after 40 may fall inside a multi-byte character;
    // nothing broken shows, because the loop turns each non-ASCII byte into a '?' of its own.
    constexpr std::size_t kShown = 40;
    std::string out = "'";
    for (std::size_t i = 0; i < text.size() && i < kShown; ++i) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        out.push_back(c >= 0x20 && c < 0x7F ? static_cast<char>(c) : '?');
    }
    // Exactly 40 bytes are shown whole; from 41 on, the first 40 are followed by the dots.
    if (text.size() > kShown) out += "...";
    return out + "'";
}

}  // namespace

const EnumType* CommonExtensionUtil::FindEnumType(std::string_view fullName) { return EnumCatalog::Find(fullName); }

std::optional<int> CommonExtensionUtil::ParseEnumValue(const EnumType* type, std::string_view name, bool firstIfMissing) {
    if (type == nullptr || type->Count() == 0) return std::nullopt;
    // The count check above has to come first, since front() on an empty table is undefined. The
    // fallback is the lowest value of an ascending table, which need not be 0.
    const std::optional<int> fallback = firstIfMissing ? std::optional<int>(type->Values().front().Value) : std::nullopt;
    if (name.empty()) return fallback;
    const EnumEntry* entry = type->FindName(name);
    return entry ? std::optional<int>(entry->Value) : fallback;
}

std::optional<int> CommonExtensionUtil::ParseEnumValue(std::string_view typeFullName, std::string_view name,
                                                       bool firstIfMissing) {
    return ParseEnumValue(FindEnumType(typeFullName), name, firstIfMissing);
}

std::optional<int> CommonExtensionUtil::GetEnumValueAt(const EnumType* type, int index) {
    if (type == nullptr || type->Count() == 0) return std::nullopt;
    // A negative index reads as the first entry, while one past the end gives nothing: with three
    // entries, -1 gives entry 0 and 3 gives no value.
    const int at = std::max(index, 0);
    if (at >= type->Count()) return std::nullopt;
    return type->Values()[static_cast<std::size_t>(at)].Value;
}

std::optional<int> CommonExtensionUtil::GetEnumValueAt(std::string_view typeFullName, int index) {
    return GetEnumValueAt(FindEnumType(typeFullName), index);
}

int CommonExtensionUtil::NextEnumValue(const EnumType& type, int value) {
    // Relies on the table's ascending order, so the first larger entry is also the nearest. With
    // values 0, 1 and 4, both 1 and 2 give 4, and 4 gives itself: the last value does not wrap
    // round.
    for (const EnumEntry& entry : type.Values())
        if (entry.Value > value) return entry.Value;
    return value;
}

std::vector<const EnumType*> CommonExtensionUtil::GetNestedEnumTypes(std::string_view typeFullName) {
    return EnumCatalog::DeclaredIn(typeFullName);
}

int CommonExtensionUtil::ParseEnum(const EnumType& type, std::string_view text) {
    // Unlike ParseEnumValue, this ignores ASCII case and has no fallback: a text that matches no
    // entry throws.
    if (const EnumEntry* entry = type.FindNameIgnoreCase(text)) return entry->Value;
    throw std::invalid_argument(Quoted(text) + " names no value of " + std::string(type.FullName()));
}
