#pragma once
// Checks that every enumeration table of a library must pass: named after its C++ type as the rest
// of the game names types, names unique, values strictly ascending (the order the look-ups rely on).
#include <gtest/gtest.h>

#include <set>
#include <span>
#include <string>
#include <string_view>

#include "framework/EnumType.h"
#include "framework/TypeNameUtil.h"

namespace game_test {

template <class... E>
void ExpectTablesNamedAfterTheirTypes() {
    ([] { EXPECT_EQ(EnumTypeOf<E>::Get().FullName(), TypeNameUtil::FullName<E>()); }(), ...);
}

inline void ExpectOrderedTables(std::span<const EnumType* const> types) {
    for (const EnumType* type : types) {
        SCOPED_TRACE(std::string(type->FullName()));
        std::set<std::string_view> names;
        for (int i = 0; i < type->Count(); ++i) {
            const EnumEntry& entry = type->Values()[static_cast<std::size_t>(i)];
            EXPECT_TRUE(names.insert(entry.Name).second) << entry.Name;
            if (i > 0) {
                EXPECT_LT(type->Values()[static_cast<std::size_t>(i - 1)].Value, entry.Value);
            }
        }
    }
}

}  // namespace game_test
