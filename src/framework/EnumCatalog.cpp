/*
 * Keeps one list of table pointers for the whole program and answers each lookup by scanning it in
 * load order. Loaded tables must outlive their use here, because only their addresses are kept.
 */
#include "framework/EnumCatalog.h"

#include "framework/FrameworkEnumTypes.h"

std::vector<const EnumType*>& EnumCatalog::Loaded() {
    // Filled on the first call, so the framework's own tables come before those of any Load.
    static std::vector<const EnumType*> loaded = [] {
        const std::span<const EnumType* const> own = FrameworkEnumTypes::All();
        return std::vector<const EnumType*>(own.begin(), own.end());
    }();
    return loaded;
}

void EnumCatalog::Load(std::span<const EnumType* const> types) {
    // Looking up again for each type also drops a repeated name within the same span.
    for (const EnumType* type : types)
        if (type != nullptr && Find(type->FullName()) == nullptr) Loaded().push_back(type);
}

const EnumType* EnumCatalog::Find(std::string_view fullName) {
    if (fullName.empty()) return nullptr;
    for (const EnumType* type : Loaded())
        if (type->FullName() == fullName) return type;
    return nullptr;
}

std::vector<const EnumType*> EnumCatalog::DeclaredIn(std::string_view typeFullName) {
    std::vector<const EnumType*> nested;
    if (typeFullName.empty()) return nested;
    for (const EnumType* type : Loaded())
        if (type->DeclaringType() == typeFullName) nested.push_back(type);
    return nested;
}
