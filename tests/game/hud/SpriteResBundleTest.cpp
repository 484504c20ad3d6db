// The sprite bundle's getters: indexed lists that start at 1 (or at 0), names built from kinds, and
// a miss that always gives none; and the drawn bundle has every icon the in-game screens ask for.
#include <gtest/gtest.h>

#include "engine/ui/SpriteFactory.h"
#include "flow/SpriteResBundle.h"
#include "flow/SpriteResBundleArt.h"

namespace hud_test {
namespace {

std::shared_ptr<engine::Sprite> Named(const std::string& name) { return engine::SpriteFactory::Solid(engine::Colors::White, name); }

TEST(SpriteResBundleTest, IndexedAndNamedGettersAndTheirMisses) {
    SpriteResBundle b;
    for (int i = 0; i < 6; ++i) {
        b.SprItemIcons.push_back(Named("item" + std::to_string(i)));
        b.SprGradeBgList.push_back(Named("grade" + std::to_string(i)));
        b.SprEquipSlotBgList.push_back(Named("slot" + std::to_string(i)));
        b.SprWSkillSlotBgList.push_back(Named("wbg" + std::to_string(i)));
    }
    b.SprGachaChestIcon = {Named("c0"), Named("c1"), Named("c2"), Named("c3")};
    b.SprPetAlertList = {Named("wing"), Named("nova")};
    b.SprWSkillIcons = {Named("w_skillicon_Rifle_2"), Named("W_SkillIcon_Rifle_3")};
    b.SprASkillIcons = {nullptr, Named("A_SkillIcon_08")};
    b.PetSkillIconList = {{PetSkillType::Spark, Named("spark")}};

    EXPECT_EQ(b.GetItemIcon(GoodsType::None), nullptr);
    EXPECT_EQ(b.GetItemIcon(GoodsType::Gem), b.SprItemIcons[1]);
    EXPECT_EQ(b.GetGradeBg(GradeType::None), nullptr);
    EXPECT_EQ(b.GetGradeBg(GradeType::Apex), b.SprGradeBgList[5]);
    EXPECT_EQ(b.GetEquipSlotBg(1), b.SprEquipSlotBgList[1]);
    EXPECT_EQ(b.GetEquipSlotBg(0), nullptr);
    EXPECT_EQ(b.GetWeaponSkillSlotBg(0), b.SprWSkillSlotBgList[0]);
    EXPECT_EQ(b.GetGachaBoxIcon(2, true), b.SprGachaChestIcon[3]);
    EXPECT_EQ(b.GetGachaBoxIcon(5, false), nullptr);  // a package has no chest
    EXPECT_EQ(b.GetGachaBoxIcon(6, false), b.GetItemIcon(GoodsType::Chip));
    EXPECT_EQ(b.GetPetAlertIcon(PetSkillType::Supernova), b.SprPetAlertList[1]);
    EXPECT_EQ(b.GetPetAlertIcon(PetSkillType::Spark), nullptr);
    EXPECT_EQ(b.GetPetSkillIcon(PetSkillType::Spark), b.PetSkillIconList[0].SprIcon);
    EXPECT_EQ(b.GetPetSkillIcon(PetSkillType::FireWing), nullptr);
    EXPECT_EQ(b.GetWeaponSkillIcon(WeaponType::Rifle, 2), nullptr);  // the name only in other letter case
    EXPECT_EQ(b.GetWeaponSkillIcon(WeaponType::Rifle, 3), b.SprWSkillIcons[1]);
    EXPECT_EQ(b.GetActiveSkillIcon(8), b.SprASkillIcons[1]);  // missing entries are skipped
    EXPECT_EQ(b.GetBossIcon(1), nullptr);  // an empty list
    EXPECT_EQ(b.GetEquipIcon(EquipPartType::Armor, EquipSetType::Leather), nullptr);
    EXPECT_EQ(SpriteResBundle::EquipIconName(EquipPartType::Armor, EquipSetType::Leather), "Icon_leather_armor");
    EXPECT_EQ(SpriteResBundle::PassiveSkillIconName(3), "P_SkillIcon_03");
}

TEST(SpriteResBundleTest, DrawnBundleHasEveryIconTheInGameScreensAskFor) {
    SpriteResBundle b;
    SpriteResBundleArt::Fill(b);
    for (int g = 1; g <= 5; ++g) EXPECT_NE(b.GetItemIcon(static_cast<GoodsType>(g)), nullptr) << g;
    for (int w = 1; w <= 10; ++w) {
        for (int tier = 1; tier <= 3; ++tier) EXPECT_NE(b.GetWeaponSkillIcon(static_cast<WeaponType>(w), tier), nullptr) << w << tier;
    }
    for (int k = 1; k <= 8; ++k) EXPECT_NE(b.GetActiveSkillIcon(k), nullptr) << k;
    for (int k = 1; k <= 7; ++k) EXPECT_NE(b.GetPassiveSkillIcon(k), nullptr) << k;
    for (int n = 1; n <= 10; ++n) EXPECT_NE(b.GetBossIcon(n), nullptr) << n;
    for (PetSkillType ult : {PetSkillType::FireWing, PetSkillType::Supernova}) {
        EXPECT_NE(b.GetPetSkillIcon(ult), nullptr);
        EXPECT_NE(b.GetPetAlertIcon(ult), nullptr);
    }
    EXPECT_NE(b.SprHpRecoverIcon, nullptr);
    for (int p = 1; p <= 5; ++p) {
        for (int s = 1; s <= 5; ++s) EXPECT_NE(b.GetEquipIcon(static_cast<EquipPartType>(p), static_cast<EquipSetType>(s)), nullptr);
    }
}

}  // namespace
}  // namespace hud_test
