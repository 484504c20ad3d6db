/*
 * Holds the constant tables of three enumerations and gives them out in two ways: singly by C++
 * type, and together as the list EnumCatalog starts from.
 */
#include "framework/FrameworkEnumTypes.h"

namespace {

// Entries must stay in ascending order, since NextEnumValue takes the first larger one it meets.
constexpr EnumEntry kLoginType[] = {
    {"None", 0}, {"Guest", 1}, {"GooglePlay", 2}, {"GameCenter", 3}, {"IDPW", 4},
};
constexpr EnumEntry kKeyCaseConversion[] = {
    {"NONE", 0}, {"SNAKE_TO_CAMEL", 1}, {"CAMEL_TO_SNAKE_LOWER", 2}, {"CAMEL_TO_SNAKE_UPPER", 3},
};
constexpr EnumEntry kTableTextFormat[] = {
    {"TAB_DELIMITED", 0}, {"JSON", 1},
};

constexpr EnumType kLoginTypeType("LoginType", kLoginType);
constexpr EnumType kKeyCaseConversionType("KeyCaseConversion", kKeyCaseConversion);
constexpr EnumType kTableTextFormatType("TableTextFormat", kTableTextFormat);

// A table left out of this list is still reached through EnumTypeOf, but EnumCatalog does not
// start with it.
constexpr const EnumType* kAll[] = {&kLoginTypeType, &kKeyCaseConversionType, &kTableTextFormatType};

}  // namespace

const EnumType& EnumTypeOf<LoginType>::Get() { return kLoginTypeType; }
const EnumType& EnumTypeOf<KeyCaseConversion>::Get() { return kKeyCaseConversionType; }
const EnumType& EnumTypeOf<TableTextFormat>::Get() { return kTableTextFormatType; }

std::span<const EnumType* const> FrameworkEnumTypes::All() { return kAll; }
