#include "playerdata/MissionEnums.h"

#include <array>
#include <utility>

#include "playerdata/RecordText.h"

namespace {

template <class E, std::size_t N>
std::string NameOf(E value, const std::array<std::pair<E, const char*>, N>& names) {
    for (const auto& [v, name] : names)
        if (v == value) return name;
    return RecordText::Int(static_cast<std::int32_t>(value));
}

// Reads a value name (exact) or a number, as the saved texts may hold either.
template <class E, std::size_t N>
std::optional<E> ValueOf(std::string_view text, const std::array<std::pair<E, const char*>, N>& names) {
    for (const auto& [v, name] : names)
        if (text == name) return v;
    if (auto number = RecordText::ParseInt(text)) return static_cast<E>(*number);
    return std::nullopt;
}

const std::array<std::pair<MissionType, const char*>, 11> kMissionTypes{{
    {MissionType::None, "None"},
    {MissionType::Login, "Login"},
    {MissionType::KillZombie, "KillZombie"},
    {MissionType::KillBoss, "KillBoss"},
    {MissionType::ChipGacha, "ChipGacha"},
    {MissionType::EquipGacha, "EquipGacha"},
    {MissionType::StageClear, "StageClear"},
    {MissionType::WeaponLvUp, "WeaponLvUp"},
    {MissionType::EquipCraft, "EquipCraft"},
    {MissionType::WeaponGradeUp, "WeaponGradeUp"},
    {MissionType::DailyMissionClear, "DailyMissionClear"},
}};

const std::array<std::pair<MissionState, const char*>, 4> kMissionStates{{
    {MissionState::None, "None"},
    {MissionState::Rewarded, "Rewarded"},
    {MissionState::Ing, "Ing"},
    {MissionState::Complete, "Complete"},
}};

const std::array<std::pair<GoodsType, const char*>, 6> kGoodsTypes{{
    {GoodsType::None, "None"},
    {GoodsType::Gold, "Gold"},
    {GoodsType::Gem, "Gem"},
    {GoodsType::Chip, "Chip"},
    {GoodsType::PosionS, "PosionS"},
    {GoodsType::PosionL, "PosionL"},
}};

}  // namespace

std::string MissionTypeName(MissionType value) { return NameOf(value, kMissionTypes); }
std::string MissionStateName(MissionState value) { return NameOf(value, kMissionStates); }
std::string GoodsTypeName(GoodsType value) { return NameOf(value, kGoodsTypes); }
std::optional<MissionType> ParseMissionType(std::string_view text) { return ValueOf(text, kMissionTypes); }
std::optional<MissionState> ParseMissionState(std::string_view text) { return ValueOf(text, kMissionStates); }
std::optional<GoodsType> ParseGoodsType(std::string_view text) { return ValueOf(text, kGoodsTypes); }
