/*
 * Ties three enumeration types to their tables; code using EnumTypeOf for one of them needs these
 * specialisations in view, as the general template is only declared.
 */
#pragma once
// The tables of the framework's own enumerations.
#include <span>

#include "framework/EnumType.h"
#include "framework/KeyCaseConversion.h"
#include "framework/LoginType.h"
#include "framework/TableTextFormat.h"

template <>
struct EnumTypeOf<LoginType> {
    static const EnumType& Get();
};
template <>
struct EnumTypeOf<KeyCaseConversion> {
    static const EnumType& Get();
};
template <>
struct EnumTypeOf<TableTextFormat> {
    static const EnumType& Get();
};

class FrameworkEnumTypes {
public:
    static std::span<const EnumType* const> All();
};
