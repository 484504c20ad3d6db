#include "playerdata/PlayerDataEnums.h"

#include <charconv>

namespace {

template <class E, std::size_t N>
using NameTable = std::array<std::pair<E, std::string_view>, N>;

constexpr NameTable<WeaponType, 11> kWeaponNames{{
    {WeaponType::None, "None"}, {WeaponType::Pistol, "Pistol"}, {WeaponType::Katana, "Katana"},
    {WeaponType::Rifle, "Rifle"}, {WeaponType::Shotgun, "Shotgun"}, {WeaponType::Spear, "Spear"},
    {WeaponType::LuckyRifle, "LuckyRifle"}, {WeaponType::LaserBow, "LaserBow"},
    {WeaponType::RailGun, "RailGun"}, {WeaponType::Gatling, "Gatling"}, {WeaponType::DragonGun, "DragonGun"},
}};

constexpr NameTable<PackageType, 17> kPackageNames{{
    {PackageType::None, "None"},
    {PackageType::FirstPack, "FirstPack"},
    {PackageType::ChipPack_1, "ChipPack_1"},
    {PackageType::ChipPack_2, "ChipPack_2"},
    {PackageType::ChipPack_3, "ChipPack_3"},
    {PackageType::WPack_ShotGun, "WPack_ShotGun"},
    {PackageType::WPack_Bow, "WPack_Bow"},
    {PackageType::WPack_Gatling_1, "WPack_Gatling_1"},
    {PackageType::WPack_Gatling_2, "WPack_Gatling_2"},
    {PackageType::ShopPack_Beginner, "ShopPack_Beginner"},
    {PackageType::ShopPack_Daily, "ShopPack_Daily"},
    {PackageType::ShopPack_Katana, "ShopPack_Katana"},
    {PackageType::ShopPack_Rifle, "ShopPack_Rifle"},
    {PackageType::ShopPack_Vip_1, "ShopPack_Vip_1"},
    {PackageType::ShopPack_Vip_2, "ShopPack_Vip_2"},
    {PackageType::ShopPack_Vip_3, "ShopPack_Vip_3"},
    {PackageType::ShopPack_Vip_4, "ShopPack_Vip_4"},
}};

constexpr NameTable<GradeType, 7> kGradeNames{{
    {GradeType::None, "None"}, {GradeType::C, "C"}, {GradeType::B, "B"}, {GradeType::A, "A"},
    {GradeType::S, "S"}, {GradeType::SS, "SS"}, {GradeType::Apex, "Apex"},
}};

constexpr NameTable<EquipPartType, 6> kPartNames{{
    {EquipPartType::None, "None"}, {EquipPartType::Head, "Head"}, {EquipPartType::Armor, "Armor"},
    {EquipPartType::Pants, "Pants"}, {EquipPartType::Glove, "Glove"}, {EquipPartType::Shoes, "Shoes"},
}};

constexpr NameTable<EquipSetType, 6> kSetNames{{
    {EquipSetType::None, "None"}, {EquipSetType::Leather, "Leather"}, {EquipSetType::Metal, "Metal"},
    {EquipSetType::Bio, "Bio"}, {EquipSetType::Army, "Army"}, {EquipSetType::Sniper, "Sniper"},
}};

template <class E, std::size_t N>
std::string_view Find(const NameTable<E, N>& table, E value) {
    for (const auto& [v, name] : table) {
        if (v == value) return name;
    }
    return {};
}

// Names first; a plain number is accepted too, the way a stored enumeration text reads back.
template <class E, std::size_t N>
std::optional<E> Parse(const NameTable<E, N>& table, std::string_view name) {
    for (const auto& [v, n] : table) {
        if (n == name) return v;
    }
    int number = 0;
    const char* end = name.data() + name.size();
    auto [ptr, ec] = std::from_chars(name.data(), end, number);
    if (ec == std::errc() && ptr == end && !name.empty()) return static_cast<E>(number);
    return std::nullopt;
}

}  // namespace

std::string_view PlayerDataEnums::NameOf(WeaponType value) { return Find(kWeaponNames, value); }
std::string_view PlayerDataEnums::NameOf(PackageType value) { return Find(kPackageNames, value); }
std::string_view PlayerDataEnums::NameOf(GradeType value) { return Find(kGradeNames, value); }
std::string_view PlayerDataEnums::NameOf(EquipPartType value) { return Find(kPartNames, value); }
std::string_view PlayerDataEnums::NameOf(EquipSetType value) { return Find(kSetNames, value); }

std::optional<WeaponType> PlayerDataEnums::ParseWeaponType(std::string_view name) { return Parse(kWeaponNames, name); }
std::optional<PackageType> PlayerDataEnums::ParsePackageType(std::string_view name) { return Parse(kPackageNames, name); }
std::optional<GradeType> PlayerDataEnums::ParseGradeType(std::string_view name) { return Parse(kGradeNames, name); }
std::optional<EquipPartType> PlayerDataEnums::ParseEquipPartType(std::string_view name) { return Parse(kPartNames, name); }
std::optional<EquipSetType> PlayerDataEnums::ParseEquipSetType(std::string_view name) { return Parse(kSetNames, name); }

const std::array<WeaponType, 10>& PlayerDataEnums::AllWeaponTypes() {
    static const std::array<WeaponType, 10> all{
        WeaponType::Pistol, WeaponType::Katana, WeaponType::Rifle, WeaponType::Shotgun,
        WeaponType::Spear, WeaponType::LuckyRifle, WeaponType::LaserBow, WeaponType::RailGun,
        WeaponType::Gatling, WeaponType::DragonGun,
    };
    return all;
}

const std::array<PackageType, 16>& PlayerDataEnums::AllPackageTypes() {
    static const std::array<PackageType, 16> all = [] {
        std::array<PackageType, 16> a{};
        for (int i = 0; i < 16; ++i) a[static_cast<std::size_t>(i)] = static_cast<PackageType>(5001 + i);
        return a;
    }();
    return all;
}
