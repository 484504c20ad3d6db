/*
 * Looks up entries by scanning the table from the front, so the first of several matches wins. The
 * pointers returned lead into the table itself and last as long as it does.
 */
#include "framework/EnumType.h"

namespace {

// Only A-Z change, whatever the locale; other bytes must match exactly.
char FoldAscii(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

bool SameIgnoringCase(std::string_view a, std::string_view b) {
    // Equal lengths keep b[i] in range below.
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (FoldAscii(a[i]) != FoldAscii(b[i])) return false;
    return true;
}

}  // namespace

const EnumEntry* EnumType::FindName(std::string_view name) const {
    for (const EnumEntry& entry : values_)
        if (entry.Name == name) return &entry;
    return nullptr;
}

const EnumEntry* EnumType::FindNameIgnoreCase(std::string_view name) const {
    for (const EnumEntry& entry : values_)
        if (SameIgnoringCase(entry.Name, name)) return &entry;
    return nullptr;
}

int EnumType::IndexOf(int value) const {
    for (std::size_t i = 0; i < values_.size(); ++i)
        if (values_[i].Value == value) return static_cast<int>(i);
    return -1;
}

std::string_view EnumType::NameOf(int value) const {
    const int at = IndexOf(value);
    return at < 0 ? std::string_view() : values_[static_cast<std::size_t>(at)].Name;
}
