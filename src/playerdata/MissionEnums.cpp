/*
 * Converts three enumerations to and from saved text through their EnumTypeOf tables, with two
 * templates doing the work for the named functions.
 */
#include "playerdata/MissionEnums.h"

#include "playerdata/PlayerDataEnumTypes.h"
#include "playerdata/RecordText.h"
#include "tables/TableEnumTypes.h"

namespace {

template <class E>
std::string NameOf(E value) {
    // The empty name is the sign of a value missing from the table.
    const std::string_view name = EnumTypeOf<E>::Get().NameOf(static_cast<int>(value));
    return name.empty() ? RecordText::Int(static_cast<std::int32_t>(value)) : std::string(name);
}

// Reads a value name (exact) or a number, as the saved texts may hold either.
template <class E>
std::optional<E> ValueOf(std::string_view text) {
    // The name is tried first. A number is not checked against the declared values: "7" becomes
    // MissionState 7, which NameOf writes back as "7".
    if (const EnumEntry* entry = EnumTypeOf<E>::Get().FindName(text)) return static_cast<E>(entry->Value);
    if (auto number = RecordText::ParseInt(text)) return static_cast<E>(*number);
    return std::nullopt;
}

}  // namespace

std::string MissionTypeName(MissionType value) { return NameOf(value); }
std::string MissionStateName(MissionState value) { return NameOf(value); }
std::string GoodsTypeName(GoodsType value) { return NameOf(value); }
std::optional<MissionType> ParseMissionType(std::string_view text) { return ValueOf<MissionType>(text); }
std::optional<MissionState> ParseMissionState(std::string_view text) { return ValueOf<MissionState>(text); }
std::optional<GoodsType> ParseGoodsType(std::string_view text) { return ValueOf<GoodsType>(text); }
