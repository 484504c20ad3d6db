#pragma once
// The public members of a record, where something needs them by name (copying them one by one,
// naming them in messages). Specialise next to the record:
//
//   template <> struct MembersOf<Foo> {
//       static constexpr auto List = std::make_tuple(MemberInfo<Foo, int>{"Count", &Foo::Count}, ...);
//   };
#include <tuple>

#include "framework/MemberInfo.h"

template <class T>
struct MembersOf;
