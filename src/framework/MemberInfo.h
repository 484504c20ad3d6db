#pragma once
#include <string_view>

// One member of a record by name and pointer, an entry of the record's member table (MembersOf).
template <class T, class M>
struct MemberInfo {
    std::string_view Name;
    M T::*Pointer;
};
