/*
 * Looks up sprites for the screens in two ways. Lists with a fixed order go through At, which
 * takes a position, and most of their getters turn a value that counts from 1 into an index from
 * 0. The skill and equipment icons go through Named, which compares sprite names with a name built
 * from the requested values. The name builders are public and static, so the code that fills the
 * lists can use the same ones, and both sides must keep agreeing on them.
 */
#include "flow/SpriteResBundle.h"

#include <cctype>

#include "engine/core/Format.h"
#include "engine/ui/Sprite.h"
#include "tables/TableEnumTypes.h"

namespace {

std::string Lower(std::string_view text) {
    std::string out(text);
    // The cast to unsigned char is needed because std::tolower is undefined for negative values,
    // which a plain char may hold.
    for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

}  // namespace

// The index is signed and wide so that a getter can pass its value minus 1 unchecked: a value of 0
// arrives as -1 and is refused here, where an unsigned index would wrap to a huge number.
SpriteResBundle::SpritePtr SpriteResBundle::At(const SpriteList& list, long long index) {
    if (index < 0 || index >= static_cast<long long>(list.size())) return nullptr;
    return list[static_cast<std::size_t>(index)];
}

SpriteResBundle::SpritePtr SpriteResBundle::Named(const SpriteList& list, const std::string& name) {
    for (const SpritePtr& sprite : list) {
        // Empty entries are skipped, the comparison is case-sensitive, and the first match wins
        // when two sprites share a name.
        if (sprite && sprite->name() == name) return sprite;
    }
    return nullptr;
}

SpriteResBundle::SpritePtr SpriteResBundle::GetItemIcon(GoodsType goods) const {
    return At(SprItemIcons, static_cast<long long>(goods) - 1);
}

SpriteResBundle::SpritePtr SpriteResBundle::GetPriceIcon(int priceType) const {
    switch (priceType) {
        case 1:  // FreePerDay
        case 2:  // FreePerTime
            return SprAds;
        case 3:
            return GetItemIcon(GoodsType::Gem);
        case 5:
            return GetItemIcon(GoodsType::Gold);
        default:
            return nullptr;
    }
}

// The chest list holds pairs, the normal chest before its special one: reward type 1 reads entries
// 0 and 1, type 2 entries 2 and 3. The special flag makes no difference to the other types, and a
// type without a case gives none.
SpriteResBundle::SpritePtr SpriteResBundle::GetGachaBoxIcon(int rewardType, bool special) const {
    switch (rewardType) {
        case 1:  // WChipBox
            return At(SprGachaChestIcon, special ? 1 : 0);
        case 2:  // EquipBox
            return At(SprGachaChestIcon, special ? 3 : 2);
        case 3:
            return GetItemIcon(GoodsType::Gem);
        case 4:
            return GetItemIcon(GoodsType::Gold);
        case 6:  // WChip
            return GetItemIcon(GoodsType::Chip);
        default:
            return nullptr;
    }
}

SpriteResBundle::SpritePtr SpriteResBundle::GetWeaponIcon(WeaponType weapon) const {
    return weapon == WeaponType::None ? nullptr : At(SprWeaponIcons, static_cast<long long>(weapon) - 1);
}

// Grade 1 reads entry 0 and grade 6 entry 5.
SpriteResBundle::SpritePtr SpriteResBundle::GetWeaponListItemBg(int grade) const {
    return grade == 0 ? nullptr : At(SprWListItemBgList, static_cast<long long>(grade) - 1);
}

SpriteResBundle::SpritePtr SpriteResBundle::GetWeaponListSlotBg(int grade) const {
    return grade == 0 ? nullptr : At(SprWListItemSlotBgList, static_cast<long long>(grade) - 1);
}

SpriteResBundle::SpritePtr SpriteResBundle::GetGradeBg(GradeType grade) const {
    return grade == GradeType::None ? nullptr : At(SprGradeBgList, static_cast<long long>(grade) - 1);
}

// Unlike the other grade getters this one does not subtract 1: grade 1 reads entry 1, so the list
// needs a filler at entry 0.
SpriteResBundle::SpritePtr SpriteResBundle::GetEquipSlotBg(int grade) const {
    return grade == 0 ? nullptr : At(SprEquipSlotBgList, grade);
}

// The index counts from 0 and is used as it is.
SpriteResBundle::SpritePtr SpriteResBundle::GetWeaponSkillSlotBg(int index) const { return At(SprWSkillSlotBgList, index); }

SpriteResBundle::SpritePtr SpriteResBundle::GetPlayerStatIcon(StatType stat) const {
    return At(SprPStatIcons, static_cast<long long>(stat) - 1);
}

SpriteResBundle::SpritePtr SpriteResBundle::GetBossIcon(int bossNumber) const {
    return At(SprBossIcons, static_cast<long long>(bossNumber) - 1);
}

// The 0 before the placeholder is fixed text, not padding: kind 3 gives "P_SkillIcon_03", and kind
// 10 would give "P_SkillIcon_010".
std::string SpriteResBundle::PassiveSkillIconName(int passiveKind) {
    return engine::Format::String("P_SkillIcon_0{0}", passiveKind);
}

std::string SpriteResBundle::ActiveSkillIconName(int activeKind) {
    return engine::Format::String("A_SkillIcon_0{0}", activeKind);
}

std::string SpriteResBundle::WeaponSkillIconName(WeaponType weapon, int tier) {
    const std::string_view name = EnumTypeOf<WeaponType>::Get().NameOf(static_cast<int>(weapon));
    return engine::Format::String("W_SkillIcon_{0}_{1}", std::string(name), tier);
}

// The set comes before the part in the name, the reverse of the parameter order, and both are put
// in lower case: a set named Metal and a part named Helmet would give "Icon_metal_helmet".
std::string SpriteResBundle::EquipIconName(EquipPartType part, EquipSetType set) {
    return engine::Format::String("Icon_{0}_{1}", Lower(EnumTypeOf<EquipSetType>::Get().NameOf(static_cast<int>(set))),
                                  Lower(EnumTypeOf<EquipPartType>::Get().NameOf(static_cast<int>(part))));
}

SpriteResBundle::SpritePtr SpriteResBundle::GetPassiveSkillIcon(int passiveKind) const {
    return Named(SprPSkillIcons, PassiveSkillIconName(passiveKind));
}

SpriteResBundle::SpritePtr SpriteResBundle::GetActiveSkillIcon(int activeKind) const {
    return Named(SprASkillIcons, ActiveSkillIconName(activeKind));
}

SpriteResBundle::SpritePtr SpriteResBundle::GetWeaponSkillIcon(WeaponType weapon, int tier) const {
    return Named(SprWSkillIcons, WeaponSkillIconName(weapon, tier));
}

SpriteResBundle::SpritePtr SpriteResBundle::GetWeaponSkillIcon2(WeaponType weapon, int tier) const {
    return GetWeaponSkillIcon(weapon, tier);
}

SpriteResBundle::SpritePtr SpriteResBundle::GetEquipIcon(EquipPartType part, EquipSetType set) const {
    // Leaves before the name is built, since an empty list cannot hold a match.
    if (SprEquipIcons.empty()) return nullptr;
    return Named(SprEquipIcons, EquipIconName(part, set));
}

// Matches on the stored skill, not on a position, so the order of the entries is free unless a
// skill appears twice; then the first one counts.
SpriteResBundle::SpritePtr SpriteResBundle::GetPetSkillIcon(PetSkillType skill) const {
    for (const PetSkillIcon& entry : PetSkillIconList) {
        if (entry.SkillType == skill) return entry.SprIcon;
    }
    return nullptr;
}

// Two skills have an alert picture. The positions 0 and 1 must match the order in which the alert
// list is filled.
SpriteResBundle::SpritePtr SpriteResBundle::GetPetAlertIcon(PetSkillType skill) const {
    if (skill == PetSkillType::FireWing) return At(SprPetAlertList, 0);
    if (skill == PetSkillType::Supernova) return At(SprPetAlertList, 1);
    return nullptr;
}
