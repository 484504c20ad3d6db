/*
 * Draws the icons and tiles of a SpriteResBundle and puts them into its lists. Fill empties the
 * bundle and runs five helpers, each of which writes lists that no other helper touches, so their
 * order among themselves does not matter. The order inside a list does matter wherever a getter of
 * the bundle reads by position. Lists searched by name instead depend on the sprite names, which
 * are made with the bundle's own name builders.
 */
#include "flow/SpriteResBundleArt.h"

#include <array>
#include <string>

#include "engine/ui/Sprite.h"
#include "engine/ui/SpriteFactory.h"
#include "flow/SpriteResBundle.h"

namespace {

using engine::Color;

constexpr Color kInk{1.0f, 1.0f, 1.0f, 1.0f};
// Used on the lighter fills, where white text would be hard to read.
constexpr Color kDarkInk{0.12f, 0.1f, 0.08f, 1.0f};

// The name is more than a label for the skill and equipment icons: the bundle finds those by
// comparing it. The text is only what is drawn.
std::shared_ptr<engine::Sprite> Icon(const std::string& text, const Color& fill, const std::string& name,
                                     const Color& ink = kInk) {
    return engine::SpriteFactory::Glyph(text, SpriteResBundleArt::IconSize, ink, fill, name);
}

std::shared_ptr<engine::Sprite> Tile(const Color& fill, const Color& edge, const std::string& name) {
    return engine::SpriteFactory::Frame(48, 6, fill, edge, name);
}

// Two letters per weapon type, Pistol (1) to DragonGun (10).
constexpr std::array<const char*, 10> kWeaponMarks = {"PI", "KA", "RI", "SG", "SP", "LR", "LB", "RG", "GA", "DG"};
// Runs parallel to kWeaponMarks: index w in both belongs to weapon type w + 1, so a new weapon
// needs an entry at the same place in each.
constexpr std::array<const char*, 10> kWeaponNames = {"Pistol",     "Katana",   "Rifle",   "Shotgun", "Spear",
                                                      "LuckyRifle", "LaserBow", "RailGun", "Gatling", "DragonGun"};
// Active kinds 1..8 and passive kinds 1..7.
constexpr std::array<const char*, 8> kActiveMarks = {"DR", "SH", "IC", "BL", "EM", "RK", "RB", "LS"};
constexpr std::array<const char*, 7> kPassiveMarks = {"XP", "AT", "CD", "MG", "SP", "RC", "RL"};
// Grade colours C, B, A, S, SS, Apex.
const std::array<Color, 6> kGradeColors = {Color{0.55f, 0.55f, 0.58f, 1}, Color{0.2f, 0.7f, 0.35f, 1},
                                           Color{0.2f, 0.55f, 0.95f, 1},  Color{0.6f, 0.35f, 0.9f, 1},
                                           Color{0.95f, 0.8f, 0.15f, 1},  Color{0.95f, 0.45f, 0.1f, 1}};
// Shares its index with kGradeColors, since one loop reads both.
constexpr std::array<const char*, 6> kGradeMarks = {"C", "B", "A", "S", "SS", "AX"};

void FillGoods(SpriteResBundle& b) {
    // GetItemIcon reads entry GoodsType minus 1, so this order has to follow the enum's values.
    b.SprItemIcons = {Icon("G", {0.98f, 0.78f, 0.16f, 1}, "Item_Gold", kDarkInk), Icon("D", {0.35f, 0.85f, 0.98f, 1}, "Item_Gem", kDarkInk),
                      Icon("C", {0.6f, 0.45f, 0.95f, 1}, "Item_Chip"), Icon("S+", {0.9f, 0.25f, 0.3f, 1}, "Item_PosionS"),
                      Icon("L+", {0.75f, 0.1f, 0.2f, 1}, "Item_PosionL")};
    b.SprAds = Icon("AD", {0.2f, 0.75f, 0.3f, 1}, "Price_Ads");
    b.SprHpRecoverIcon = Icon("HP", {0.26f, 0.85f, 0.2f, 1}, "HpRecover", kDarkInk);
    // The order is a contract with GetGachaBoxIcon, which reads entries 0 and 1 for the chip chest
    // and 2 and 3 for the equipment chest, the special one second.
    b.SprGachaChestIcon = {Icon("CB", {0.45f, 0.35f, 0.75f, 1}, "Chest_Chip"), Icon("CB+", {0.7f, 0.3f, 0.85f, 1}, "Chest_Chip_Special"),
                           Icon("EB", {0.6f, 0.4f, 0.2f, 1}, "Chest_Equip"), Icon("EB+", {0.9f, 0.55f, 0.1f, 1}, "Chest_Equip_Special")};
}

void FillSkills(SpriteResBundle& b) {
    // Each weapon adds one weapon icon and three skill icons, so ten weapons give 10 and 30. The
    // weapon icons are read by position; the skill icons are found by name.
    for (std::size_t w = 0; w < kWeaponNames.size(); ++w) {
        b.SprWeaponIcons.push_back(Icon(kWeaponMarks[w], {0.3f, 0.32f, 0.38f, 1}, std::string("Weapon_") + kWeaponNames[w]));
        for (int tier = 1; tier <= 3; ++tier) {
            const Color fill = tier == 1 ? Color{0.85f, 0.35f, 0.15f, 1} : tier == 2 ? Color{0.8f, 0.2f, 0.2f, 1} : Color{0.65f, 0.1f, 0.35f, 1};
            // The name comes from the same builder that GetWeaponSkillIcon uses, with w + 1
            // because weapon type 0 is None.
            b.SprWSkillIcons.push_back(Icon(std::string(kWeaponMarks[w]) + std::to_string(tier), fill,
                                            SpriteResBundle::WeaponSkillIconName(static_cast<WeaponType>(w + 1), tier)));
        }
    }
    for (std::size_t k = 0; k < kActiveMarks.size(); ++k) {
        // Kinds count from 1: k = 0 is named "A_SkillIcon_01", the name GetActiveSkillIcon(1)
        // looks for.
        b.SprASkillIcons.push_back(Icon(kActiveMarks[k], {0.16f, 0.3f, 0.85f, 1}, SpriteResBundle::ActiveSkillIconName(static_cast<int>(k) + 1)));
    }
    for (std::size_t k = 0; k < kPassiveMarks.size(); ++k) {
        b.SprPSkillIcons.push_back(Icon(kPassiveMarks[k], {0.9f, 0.15f, 0.35f, 1}, SpriteResBundle::PassiveSkillIconName(static_cast<int>(k) + 1)));
    }
    // GetPlayerStatIcon reads entry StatType minus 1, so a mark moved here would show for another
    // stat.
    constexpr std::array<const char*, 10> statMarks = {"AT", "HP", "MS", "CD", "CR", "RC", "ML", "RG", "SE", "RS"};
    for (std::size_t s = 0; s < statMarks.size(); ++s) {
        b.SprPStatIcons.push_back(Icon(statMarks[s], {0.25f, 0.3f, 0.35f, 1}, "Stat_" + std::to_string(s + 1)));
    }
}

void FillPets(SpriteResBundle& b) {
    struct PetMark {
        PetSkillType Skill;
        const char* Mark;
        Color Fill;
    };
    const PetMark pets[] = {{PetSkillType::WindClaw, "WC", {0.5f, 0.8f, 0.9f, 1}},  {PetSkillType::Spark, "SK", {0.95f, 0.9f, 0.2f, 1}},
                            {PetSkillType::FireBurst, "FB", {0.95f, 0.4f, 0.1f, 1}}, {PetSkillType::StarBomb, "SB", {0.5f, 0.35f, 0.9f, 1}},
                            {PetSkillType::Magnetic, "MG", {0.4f, 0.45f, 0.55f, 1}}, {PetSkillType::MagneticS, "M+", {0.3f, 0.35f, 0.6f, 1}},
                            {PetSkillType::FireWing, "FW", {0.95f, 0.3f, 0.05f, 1}}, {PetSkillType::Supernova, "SN", {0.65f, 0.2f, 0.95f, 1}},
                            {PetSkillType::Revival, "RV", {0.3f, 0.85f, 0.45f, 1}}};
    for (const PetMark& p : pets) {
        // The skill is stored beside its icon because GetPetSkillIcon searches by skill; the
        // number in the sprite name takes no part in the search.
        b.PetSkillIconList.push_back({p.Skill, Icon(p.Mark, p.Fill, "PetSkill_" + std::to_string(static_cast<int>(p.Skill)))});
    }
    // GetPetAlertIcon reads entry 0 for FireWing and entry 1 for Supernova, so these two must not
    // change places.
    b.SprPetAlertList = {engine::SpriteFactory::Glyph("FIRE WING", 256, kInk, {0.95f, 0.35f, 0.05f, 1}, "PetAlert_FireWing"),
                         engine::SpriteFactory::Glyph("SUPERNOVA", 256, kInk, {0.6f, 0.2f, 0.95f, 1}, "PetAlert_Supernova")};
}

void FillBossesAndGrades(SpriteResBundle& b) {
    // Boss n lands at entry n - 1, where GetBossIcon looks: boss 10 is entry 9.
    for (int n = 1; n <= 10; ++n) {
        b.SprBossIcons.push_back(Icon("B" + std::to_string(n), {0.55f, 0.05f, 0.08f, 1}, "BossIcon_" + std::to_string(n)));
    }
    // Fills entry 0, because GetEquipSlotBg uses the grade itself as the index. With the six
    // grades added below the list has seven entries, and grade 6 reads the last one. Without this
    // tile each grade would show the next one's background.
    b.SprEquipSlotBgList.push_back(Tile({0.2f, 0.2f, 0.22f, 1}, {0.35f, 0.35f, 0.38f, 1}, "EquipSlotBg_0"));
    for (std::size_t g = 0; g < kGradeColors.size(); ++g) {
        const Color edge = kGradeColors[g];
        // The fill is the edge colour darkened to 35 percent with full alpha: grade B's edge of
        // 0.2, 0.7, 0.35 gives a fill of 0.07, 0.245, 0.1225.
        const Color fill{edge.r * 0.35f, edge.g * 0.35f, edge.b * 0.35f, 1};
        const std::string n = std::to_string(g + 1);
        b.SprGradeBgList.push_back(Icon(kGradeMarks[g], edge, "GradeBg_" + n));
        b.SprEquipSlotBgList.push_back(Tile(fill, edge, "EquipSlotBg_" + n));
        b.SprWListItemBgList.push_back(Tile(fill, edge, "WeaponListBg_" + n));
        // Edge and fill change places here, so a slot is bright with a dark rim and stands out
        // from the list item of the same grade.
        b.SprWListItemSlotBgList.push_back(Tile(edge, fill, "WeaponSlotBg_" + n));
        // Named from 0, unlike its neighbours, in line with GetWeaponSkillSlotBg, which takes an
        // index from 0.
        b.SprWSkillSlotBgList.push_back(Tile(fill, edge, "WeaponSkillSlotBg_" + std::to_string(g)));
        b.SprChipSlotBgList.push_back(Tile(fill, edge, "ChipSlotBg_" + n));
    }
}

void FillEquipment(SpriteResBundle& b) {
    constexpr std::array<const char*, 5> sets = {"Leather", "Metal", "Bio", "Army", "Sniper"};
    constexpr std::array<const char*, 5> parts = {"H", "A", "P", "G", "S"};
    for (std::size_t s = 0; s < sets.size(); ++s) {
        for (std::size_t p = 0; p < parts.size(); ++p) {
            // The mark is the set's first letter and the part's letter, so Metal with "A" shows
            // "MA"; this works because the five sets begin with different letters. Red rises by
            // 0.1 per set, from 0.35 for the first to 0.75 for the fifth.
            b.SprEquipIcons.push_back(Icon(std::string(1, sets[s][0]) + parts[p], {0.35f + 0.1f * static_cast<float>(s), 0.4f, 0.45f, 1},
                                           SpriteResBundle::EquipIconName(static_cast<EquipPartType>(p + 1),
                                                                          static_cast<EquipSetType>(s + 1))));
        }
    }
}

}  // namespace

void SpriteResBundleArt::Fill(SpriteResBundle& bundle) {
    // Most lists are filled with push_back, so without this reset a second call would append a
    // second copy of each entry. Sprites that someone else still holds stay alive through their
    // shared pointers.
    bundle = SpriteResBundle();
    FillGoods(bundle);
    FillSkills(bundle);
    FillPets(bundle);
    FillBossesAndGrades(bundle);
    FillEquipment(bundle);
}
