/*
 * Drives the enum and member helpers of CommonExtensionUtil against two small hand-made enum
 * tables and one member table. The fixture loads the enum tables into EnumCatalog before each of
 * its tests, and look-ups by type name find them there. Specialisations of EnumTypeOf and
 * MembersOf tie the C++ types to their tables for the templated calls. The enum tests compare
 * table addresses as well as values, so the catalogue has to hand back the very objects that were
 * loaded.
 */
#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "framework/CommonExtensionUtil.h"
#include "framework/EnumCatalog.h"
#include "framework/FrameworkEnumTypes.h"
#include "framework/TypeNameUtil.h"
#include "game/common/EnumTableChecks.h"

// A nested enumeration without a zero value and with a gap, as the look-ups must cope with.
namespace enumtest {
struct Palette {
    enum class Shade : int { Dark = 2, Light = 5, Bright = 9 };
    enum class Hue : int { Red = 0, Green = 1 };
};
struct Loadout {
    int Ammo = 0;
    float Reload = 0.0f;
    std::string Name;
    int Unlisted = 0;  // not in the member table: CopyMembers leaves it
};
}  // namespace enumtest

namespace {
// The numbers repeat the enumerators by hand, so both must change together. Entries stand in
// ascending order, which the position and next-value tests count on: position 1 is Light, value 5.
constexpr EnumEntry kShade[] = {{"Dark", 2}, {"Light", 5}, {"Bright", 9}};
constexpr EnumEntry kHue[] = {{"Red", 0}, {"Green", 1}};
// The last argument names the enclosing type; GetNestedEnumTypes selects by it.
constexpr EnumType kShadeType("enumtest.Palette.Shade", kShade, "enumtest.Palette");
constexpr EnumType kHueType("enumtest.Palette.Hue", kHue, "enumtest.Palette");
// Shade comes before Hue, and the nested look-up below expects them back in this order.
constexpr const EnumType* kTestTypes[] = {&kShadeType, &kHueType};
}  // namespace

// Only Shade gets this link. Hue has none, so the tests reach its table through its full name.
template <>
struct EnumTypeOf<enumtest::Palette::Shade> {
    static const EnumType& Get() { return kShadeType; }
};
template <>
struct MembersOf<enumtest::Loadout> {
    // A tuple is needed because the member pointers have different types. A field takes part in
    // copying and naming only when it is listed here.
    static constexpr auto List = std::make_tuple(MemberInfo<enumtest::Loadout, int>{"Ammo", &enumtest::Loadout::Ammo},
                                                 MemberInfo<enumtest::Loadout, float>{"Reload", &enumtest::Loadout::Reload},
                                                 MemberInfo<enumtest::Loadout, std::string>{"Name", &enumtest::Loadout::Name});
};

namespace {

using C = CommonExtensionUtil;
using Shade = enumtest::Palette::Shade;

class EnumHelpers : public ::testing::Test {
protected:
    // This runs again for each test in the fixture. Repeated loads do no harm, because a name that
    // is already loaded keeps its first table.
    void SetUp() override { EnumCatalog::Load(kTestTypes); }
};

TEST_F(EnumHelpers, TypesAreFoundByFullNameAmongTheLoadedOnes) {
    EXPECT_EQ(C::FindEnumType("LoginType"), &EnumTypeOf<LoginType>::Get());  // the framework's are always loaded
    EXPECT_EQ(C::FindEnumType("enumtest.Palette.Shade"), &kShadeType);
    // The short name is not enough; the namespace and the enclosing type belong to the key.
    EXPECT_EQ(C::FindEnumType("Shade"), nullptr);
    EXPECT_EQ(C::FindEnumType(""), nullptr);
    // Full names follow the type names the rest of the game uses.
    EXPECT_EQ(kShadeType.FullName(), TypeNameUtil::FullName<Shade>());
    game_test::ExpectTablesNamedAfterTheirTypes<LoginType, KeyCaseConversion, TableTextFormat>();
    game_test::ExpectOrderedTables(FrameworkEnumTypes::All());
    // Loading again keeps the first table of a name.
    static constexpr EnumEntry other[] = {{"Only", 1}};
    // Static storage is required to take these addresses in a constexpr array, and it keeps the
    // tables alive after the test body ends.
    static constexpr EnumType impostor("enumtest.Palette.Shade", other);
    static constexpr const EnumType* again[] = {&impostor};
    EnumCatalog::Load(again);
    EXPECT_EQ(C::FindEnumType("enumtest.Palette.Shade"), &kShadeType);

    const auto nested = C::GetNestedEnumTypes("enumtest.Palette");
    ASSERT_EQ(nested.size(), 2u);
    EXPECT_EQ(nested[0], &kShadeType);
    EXPECT_EQ(nested[1], &kHueType);
    EXPECT_TRUE(C::GetNestedEnumTypes("enumtest.Loadout").empty());
    EXPECT_TRUE(C::GetNestedEnumTypes("").empty());
}

TEST_F(EnumHelpers, ValuesByNameAndByPosition) {
    // With no entries there is no first value to fall back on, so even firstIfMissing gives
    // nothing.
    constexpr EnumType empty("enumtest.Empty", std::span<const EnumEntry>{});
    struct ByName {
        const EnumType* type;
        std::string_view name;
        bool firstIfMissing;
        std::optional<int> value;
    };
    const ByName byName[] = {
        {&kShadeType, "Light", false, 5},
        {&kShadeType, "light", false, std::nullopt},  // exact names only
        {&kShadeType, "light", true, 2},              // the first value stands in
        {&kShadeType, "", true, 2},
        {&kShadeType, "", false, std::nullopt},
        {&empty, "Light", true, std::nullopt},
        {nullptr, "Light", true, std::nullopt},
    };
    for (const ByName& c : byName) {
        // Some rows share a name and differ only in the flag, so the trace shows both.
        SCOPED_TRACE(std::string(c.name) + (c.firstIfMissing ? " first" : ""));
        EXPECT_EQ(C::ParseEnumValue(c.type, c.name, c.firstIfMissing), c.value);
    }
    EXPECT_EQ(C::ParseEnumValue("enumtest.Palette.Shade", "Bright", false), 9);
    // The fallback covers a missing value name, not a missing type: an unknown type gives nothing,
    // like the null table above.
    EXPECT_EQ(C::ParseEnumValue("enumtest.Nowhere", "Bright", true), std::nullopt);
    EXPECT_EQ(C::ParseEnumValue<Shade>("Dark", false), Shade::Dark);

    // The two ends differ: a negative position is raised to 0, so -4 gives 2, while position 3 in
    // a table of three gives nothing.
    const std::pair<int, std::optional<int>> byPosition[] = {{0, 2}, {2, 9}, {-4, 2}, {3, std::nullopt}};
    for (const auto& [index, value] : byPosition) {
        SCOPED_TRACE(index);
        EXPECT_EQ(C::GetEnumValueAt(&kShadeType, index), value);
    }
    EXPECT_EQ(C::GetEnumValueAt(&empty, 0), std::nullopt);
    EXPECT_EQ(C::GetEnumValueAt("enumtest.Palette.Hue", 1), 1);
    EXPECT_EQ(C::GetEnumValueAt<Shade>(1), Shade::Light);
}

TEST_F(EnumHelpers, NextValueAndParsing) {
    // The result is the lowest table value above the given one, or the given value itself when
    // none is higher: 3 gives 5, and 40 stays 40.
    const std::pair<Shade, Shade> next[] = {
        {Shade::Dark, Shade::Light},
        {Shade::Light, Shade::Bright},
        {Shade::Bright, Shade::Bright},                // the last gives itself
        {static_cast<Shade>(3), Shade::Light},         // between values: the next one up
        {static_cast<Shade>(40), static_cast<Shade>(40)},
    };
    for (const auto& [value, expected] : next) EXPECT_EQ(C::NextEnumValue(value), expected) << static_cast<int>(value);

    // ParseEnum ignores case, unlike ParseEnumValue, and throws on a name it cannot match instead
    // of falling back.
    EXPECT_EQ(C::ParseEnum<Shade>("bRiGhT"), Shade::Bright);
    EXPECT_EQ(C::ParseEnum<LoginType>("idpw"), LoginType::IDPW);
    EXPECT_THROW(C::ParseEnum<Shade>("Dim"), std::invalid_argument);
    EXPECT_THROW(C::ParseEnum<Shade>(""), std::invalid_argument);
    try {
        // The text is 64 characters long with a line break inside. The message has to name the
        // enum type, drop the line break and stay under 120 characters.
        C::ParseEnum<Shade>(std::string("Di\nm") + std::string(60, 'x'));
        // Reached only when nothing was thrown; it records the failure and leaves the test.
        FAIL();
    } catch (const std::invalid_argument& e) {
        const std::string message = e.what();
        EXPECT_EQ(message.find('\n'), std::string::npos);  // control characters do not reach the message
        EXPECT_NE(message.find("enumtest.Palette.Shade"), std::string::npos);
        EXPECT_LT(message.size(), 120u);
    }

    struct OrDefault {
        std::string_view text;
        Shade value;
    };
    // A failed match gives the value 0 even though Shade has no such enumerator, so a caller can
    // receive an unnamed value. Digits are not read as numbers: "5" does not become Light.
    const OrDefault orDefault[] = {
        {"Light", Shade::Light},
        {"light", static_cast<Shade>(0)},  // names are matched exactly; the zero value has no name here
        {"", static_cast<Shade>(0)},
        {"5", static_cast<Shade>(0)},
    };
    for (const OrDefault& c : orDefault) EXPECT_EQ(C::ParseEnumOrDefault<Shade>(c.text), c.value) << c.text;
    EXPECT_EQ(C::ParseEnumOrDefault<TableTextFormat>("JSON"), TableTextFormat::JSON);
}

TEST(MemberHelpers, CopyAndNamesFollowTheMemberTable) {
    // Every field differs between the two objects, so a copied field can be told from an untouched
    // one.
    enumtest::Loadout source{12, 1.5f, "Rifle", 7};
    enumtest::Loadout target{1, 0.5f, "Pistol", 3};
    C::CopyMembers(source, target);
    EXPECT_EQ(target.Ammo, 12);
    EXPECT_EQ(target.Reload, 1.5f);
    EXPECT_EQ(target.Name, "Rifle");
    EXPECT_EQ(target.Unlisted, 3);

    EXPECT_EQ(C::GetMemberName(&enumtest::Loadout::Ammo), "Ammo");
    EXPECT_EQ(C::GetMemberName(&enumtest::Loadout::Reload), "Reload");
    EXPECT_EQ(C::GetMemberName(&enumtest::Loadout::Name), "Name");
    // Ammo is an int as well, so the name must come from comparing member pointers, not from the
    // field's type.
    EXPECT_EQ(C::GetMemberName(&enumtest::Loadout::Unlisted), "");
    int enumtest::Loadout::*none = nullptr;
    EXPECT_EQ(C::GetMemberName(none), "");
}

}  // namespace
