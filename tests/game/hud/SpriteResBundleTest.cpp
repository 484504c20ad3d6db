// The sprite bundle's getters: indexed lists that start at 1 (or at 0), names built from kinds, and
// a miss that always gives none; and the drawn bundle has every icon the in-game screens ask for.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "engine/ui/SpriteFactory.h"
#include "flow/SpriteResBundle.h"
#include "flow/SpriteResBundleArt.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Texture2D.h"

namespace hud_test {
namespace {

// These sprites look alike and differ by name and identity, which is enough here: the getters are
// checked by comparing pointers.
std::shared_ptr<engine::Sprite> Named(const std::string& name) { return engine::SpriteFactory::Solid(engine::Colors::White, name); }

TEST(SpriteResBundleTest, IndexedAndNamedGettersAndTheirMisses) {
    SpriteResBundle b;
    // Six entries give the indexes 0 to 5, enough for Apex at 5. Index 0 is filled too, so a null
    // for None or for slot 0 comes from the getter refusing it, not from a short list.
    for (int i = 0; i < 6; ++i) {
        b.SprItemIcons.push_back(Named("item" + std::to_string(i)));
        b.SprGradeBgList.push_back(Named("grade" + std::to_string(i)));
        b.SprEquipSlotBgList.push_back(Named("slot" + std::to_string(i)));
        b.SprWSkillSlotBgList.push_back(Named("wbg" + std::to_string(i)));
    }
    b.SprGachaChestIcon = {Named("c0"), Named("c1"), Named("c2"), Named("c3")};
    b.SprPetAlertList = {Named("wing"), Named("nova")};
    // The search is by exact name: the first entry has a small w at its start and is missed for
    // tier 2, while the second is found for tier 3.
    b.SprWSkillIcons = {Named("w_skillicon_Rifle_2"), Named("W_SkillIcon_Rifle_3")};
    // The place in the list does not matter: kind 8 is padded to 08 and found at index 1, behind a
    // null that the search must step over.
    b.SprASkillIcons = {nullptr, Named("A_SkillIcon_08")};
    b.PetSkillIconList = {{PetSkillType::Spark, Named("spark")}};

    EXPECT_EQ(b.GetItemIcon(GoodsType::None), nullptr);
    EXPECT_EQ(b.GetItemIcon(GoodsType::Gem), b.SprItemIcons[1]);
    EXPECT_EQ(b.GetGradeBg(GradeType::None), nullptr);
    EXPECT_EQ(b.GetGradeBg(GradeType::Apex), b.SprGradeBgList[5]);
    EXPECT_EQ(b.GetEquipSlotBg(1), b.SprEquipSlotBgList[1]);
    EXPECT_EQ(b.GetEquipSlotBg(0), nullptr);
    EXPECT_EQ(b.GetWeaponSkillSlotBg(0), b.SprWSkillSlotBgList[0]);
    // Type 2 in its special form takes the last of the four chests.
    EXPECT_EQ(b.GetGachaBoxIcon(2, true), b.SprGachaChestIcon[3]);
    EXPECT_EQ(b.GetGachaBoxIcon(5, false), nullptr);  // a package has no chest
    EXPECT_EQ(b.GetGachaBoxIcon(6, false), b.GetItemIcon(GoodsType::Chip));
    EXPECT_EQ(b.GetPetAlertIcon(PetSkillType::Supernova), b.SprPetAlertList[1]);
    // Spark has an icon in the skill list but no alert picture, so the two getters answer
    // differently for the same kind.
    EXPECT_EQ(b.GetPetAlertIcon(PetSkillType::Spark), nullptr);
    EXPECT_EQ(b.GetPetSkillIcon(PetSkillType::Spark), b.PetSkillIconList[0].SprIcon);
    EXPECT_EQ(b.GetPetSkillIcon(PetSkillType::FireWing), nullptr);
    EXPECT_EQ(b.GetWeaponSkillIcon(WeaponType::Rifle, 2), nullptr);  // the name only in other letter case
    EXPECT_EQ(b.GetWeaponSkillIcon(WeaponType::Rifle, 3), b.SprWSkillIcons[1]);
    EXPECT_EQ(b.GetActiveSkillIcon(8), b.SprASkillIcons[1]);  // missing entries are skipped
    EXPECT_EQ(b.GetBossIcon(1), nullptr);  // an empty list
    EXPECT_EQ(b.GetEquipIcon(EquipPartType::Armor, EquipSetType::Leather), nullptr);
    // The name is built without a bundle, so it can be checked although the icon list is empty and
    // the getter above finds nothing.
    EXPECT_EQ(SpriteResBundle::EquipIconName(EquipPartType::Armor, EquipSetType::Leather), "Icon_leather_armor");
    EXPECT_EQ(SpriteResBundle::PassiveSkillIconName(3), "P_SkillIcon_03");
}

TEST(SpriteResBundleTest, DrawnBundleHasEveryIconTheInGameScreensAskFor) {
    SpriteResBundle b;
    SpriteResBundleArt::Fill(b);
    // The loops here cast plain numbers to the enums. A value added beyond a bound is not covered
    // until that bound is raised.
    for (int g = 1; g <= 5; ++g) EXPECT_NE(b.GetItemIcon(static_cast<GoodsType>(g)), nullptr) << g;
    for (int w = 1; w <= 10; ++w) {
        // The message joins both numbers: 103 stands for weapon 10, tier 3.
        for (int tier = 1; tier <= 3; ++tier) EXPECT_NE(b.GetWeaponSkillIcon(static_cast<WeaponType>(w), tier), nullptr) << w << tier;
    }
    for (int k = 1; k <= 8; ++k) EXPECT_NE(b.GetActiveSkillIcon(k), nullptr) << k;
    for (int k = 1; k <= 7; ++k) EXPECT_NE(b.GetPassiveSkillIcon(k), nullptr) << k;
    for (int n = 1; n <= 10; ++n) EXPECT_NE(b.GetBossIcon(n), nullptr) << n;
    // These two kinds need both pictures, the skill icon and the alert.
    for (PetSkillType ult : {PetSkillType::FireWing, PetSkillType::Supernova}) {
        EXPECT_NE(b.GetPetSkillIcon(ult), nullptr);
        EXPECT_NE(b.GetPetAlertIcon(ult), nullptr);
    }
    EXPECT_NE(b.SprHpRecoverIcon, nullptr);
    for (int p = 1; p <= 5; ++p) {
        for (int s = 1; s <= 5; ++s) EXPECT_NE(b.GetEquipIcon(static_cast<EquipPartType>(p), static_cast<EquipSetType>(s)), nullptr);
    }
}

// The pixels of a sprite's rectangle: two icons of one family must not look the same.
std::vector<std::uint32_t> PixelsOf(const engine::Sprite& sprite) {
    // Reads just the sprite's own part of the texture, row by row with the far edges left out: x =
    // 32 and width = 32 reads columns 32 to 63. The size is not stored, so a 2 by 8 and a 4 by 4
    // area of one colour give equal lists. The sprite must have a texture.
    std::vector<std::uint32_t> out;
    const engine::Rect r = sprite.rect();
    for (int y = static_cast<int>(r.y); y < static_cast<int>(r.y + r.height); ++y) {
        for (int x = static_cast<int>(r.x); x < static_cast<int>(r.x + r.width); ++x) out.push_back(sprite.texture()->GetPixel32(x, y));
    }
    return out;
}

// Compares each pair once, since j stays below i: 10 sprites make 45 comparisons. The null check
// comes first, and family[j] has passed it in an earlier round, so both can be dereferenced. A
// failed ASSERT_NE leaves this function alone; the caller goes on with the next family.
void ExpectAllPresentAndDistinct(const std::vector<SpriteResBundle::SpritePtr>& family, const char* what) {
    for (std::size_t i = 0; i < family.size(); ++i) {
        ASSERT_NE(family[i], nullptr) << what << " " << i;
        for (std::size_t j = 0; j < i; ++j) EXPECT_NE(PixelsOf(*family[i]), PixelsOf(*family[j])) << what << " " << j << " and " << i;
    }
}

TEST(SpriteResBundleTest, DrawnBundleHasTheLobbyIconsAndEveryFamilyCanBeToldApart) {
    SpriteResBundle b;
    SpriteResBundleArt::Fill(b);
    // The getters' results are collected as they come, nulls included; the helper reports a
    // missing one with its family and its index, which starts at 0, so index 3 of the weapons is
    // weapon 4.
    std::vector<SpriteResBundle::SpritePtr> weapons, grades, equipSlots, listBgs, listSlots, stats, goods, chests, equips, wskills;
    for (int w = 1; w <= 10; ++w) weapons.push_back(b.GetWeaponIcon(static_cast<WeaponType>(w)));
    for (int g = 1; g <= 6; ++g) {
        grades.push_back(b.GetGradeBg(static_cast<GradeType>(g)));
        equipSlots.push_back(b.GetEquipSlotBg(g));
        listBgs.push_back(b.GetWeaponListItemBg(g));
        listSlots.push_back(b.GetWeaponListSlotBg(g));
    }
    for (int st = 1; st <= 10; ++st) stats.push_back(b.GetPlayerStatIcon(static_cast<StatType>(st)));
    for (int g = 1; g <= 5; ++g) goods.push_back(b.GetItemIcon(static_cast<GoodsType>(g)));
    // Two box types, plain and special, make the four chests.
    for (bool special : {false, true}) {
        chests.push_back(b.GetGachaBoxIcon(static_cast<int>(RewardType::WChipBox), special));
        chests.push_back(b.GetGachaBoxIcon(static_cast<int>(RewardType::EquipBox), special));
    }
    // Five parts by five sets give 25 icons; index 7 is part 2, set 3.
    for (int p = 1; p <= 5; ++p) {
        for (int s = 1; s <= 5; ++s) equips.push_back(b.GetEquipIcon(static_cast<EquipPartType>(p), static_cast<EquipSetType>(s)));
    }
    for (int w = 1; w <= 10; ++w) {
        for (int tier = 1; tier <= 3; ++tier) wskills.push_back(b.GetWeaponSkillIcon(static_cast<WeaponType>(w), tier));
    }
    ExpectAllPresentAndDistinct(weapons, "weapon");
    ExpectAllPresentAndDistinct(grades, "grade background");
    ExpectAllPresentAndDistinct(equipSlots, "equipment slot");
    ExpectAllPresentAndDistinct(listBgs, "weapon list background");
    ExpectAllPresentAndDistinct(listSlots, "weapon list frame");
    ExpectAllPresentAndDistinct(stats, "stat");
    ExpectAllPresentAndDistinct(goods, "goods");
    ExpectAllPresentAndDistinct(chests, "chest");
    ExpectAllPresentAndDistinct(equips, "equipment");
    // Icons are compared within their family; the same picture in two families would pass.
    ExpectAllPresentAndDistinct(wskills, "weapon skill");
    EXPECT_NE(b.GetWeaponSkillSlotBg(0), nullptr);
    // A price in gems shows the very sprite of the gem item, so the two cannot drift apart.
    EXPECT_EQ(b.GetPriceIcon(static_cast<int>(PriceType::Gem)), b.GetItemIcon(GoodsType::Gem));
    EXPECT_NE(b.GetPriceIcon(static_cast<int>(PriceType::FreePerDay)), nullptr);
}

}  // namespace
}  // namespace hud_test
