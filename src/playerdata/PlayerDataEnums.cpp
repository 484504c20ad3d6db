/*
 * Converts enumeration values to their names and back through the EnumTypeOf tables, and lists the
 * weapon and package values. The public overloads only fix the enum type; Find and Parse hold the
 * shared logic, so a change there affects all of the enumerations handled here.
 */
#include "playerdata/PlayerDataEnums.h"

#include <charconv>

#include "playerdata/PlayerDataEnumTypes.h"
#include "tables/TableEnumTypes.h"

namespace {

template <class E>
std::string_view Find(E value) {
    // The table works on plain ints, hence the cast; the returned view is whatever the table hands
    // out, with no copy made here.
    return EnumTypeOf<E>::Get().NameOf(static_cast<int>(value));
}

// Names first; a plain number is accepted too, the way a stored enumeration text reads back.
template <class E>
std::optional<E> Parse(std::string_view name) {
    // The name lookup wins; only a text the table does not know goes on to the number reading.
    if (const EnumEntry* entry = EnumTypeOf<E>::Get().FindName(name)) return static_cast<E>(entry->Value);
    int number = 0;
    const char* end = name.data() + name.size();
    auto [ptr, ec] = std::from_chars(name.data(), end, number);
    // The whole text has to be the number: "5003" gives ChipPack_2, while "5003x" stops before the
    // x and gives nothing. The number is not looked up in the table, so a result need not have a
    // name.
    if (ec == std::errc() && ptr == end && !name.empty()) return static_cast<E>(number);
    return std::nullopt;
}

}  // namespace

std::string_view PlayerDataEnums::NameOf(WeaponType value) { return Find(value); }
std::string_view PlayerDataEnums::NameOf(PackageType value) { return Find(value); }
std::string_view PlayerDataEnums::NameOf(GradeType value) { return Find(value); }
std::string_view PlayerDataEnums::NameOf(EquipPartType value) { return Find(value); }
std::string_view PlayerDataEnums::NameOf(EquipSetType value) { return Find(value); }

std::optional<WeaponType> PlayerDataEnums::ParseWeaponType(std::string_view name) { return Parse<WeaponType>(name); }
std::optional<PackageType> PlayerDataEnums::ParsePackageType(std::string_view name) { return Parse<PackageType>(name); }
std::optional<GradeType> PlayerDataEnums::ParseGradeType(std::string_view name) { return Parse<GradeType>(name); }
std::optional<EquipPartType> PlayerDataEnums::ParseEquipPartType(std::string_view name) { return Parse<EquipPartType>(name); }
std::optional<EquipSetType> PlayerDataEnums::ParseEquipSetType(std::string_view name) { return Parse<EquipSetType>(name); }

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
        // Relies on the package values running without a gap: i = 0 gives 5001, FirstPack, and i =
        // 15 gives 5016, ShopPack_Vip_4. A package added after them needs both the array size and
        // the loop bound raised.
        for (int i = 0; i < 16; ++i) a[static_cast<std::size_t>(i)] = static_cast<PackageType>(5001 + i);
        return a;
    }();
    return all;
}
