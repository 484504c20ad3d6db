#pragma once
// The sprite lists of the screens, held by the resource manager and filled when the scene is built.
// Every getter only indexes or searches a list: a missing list, an index outside it or a name that
// no sprite carries gives none, and the caller shows no sprite.
#include <memory>
#include <string>
#include <vector>

#include "tables/TableEnums.h"

namespace engine {
class Sprite;
}

class SpriteResBundle {
public:
    using SpritePtr = std::shared_ptr<engine::Sprite>;
    using SpriteList = std::vector<SpritePtr>;

    struct PetSkillIcon {
        PetSkillType SkillType = PetSkillType::None;
        SpritePtr SprIcon;
    };

    SpritePtr SprAds;
    SpritePtr SprHpRecoverIcon;
    SpriteList SprPStatIcons;
    SpriteList SprWSkillIcons;
    SpriteList SprASkillIcons;
    SpriteList SprPSkillIcons;
    SpriteList SprBossIcons;
    SpriteList SprItemIcons;
    SpriteList SprEquipIcons;
    SpriteList SprWeaponIcons;
    SpriteList SprGachaChestIcon;
    SpriteList SprWSkillSlotBgList;
    SpriteList SprWListItemBgList;
    SpriteList SprWListItemSlotBgList;
    SpriteList SprGradeBgList;
    SpriteList SprEquipSlotBgList;
    SpriteList SprChipSlotBgList;
    SpriteList SprPetAlertList;
    std::vector<PetSkillIcon> PetSkillIconList;

    SpritePtr GetItemIcon(GoodsType goods) const;
    // Price kinds (PriceType): FreePerDay 1 and FreePerTime 2 the ad icon, Gem 3 and Gold 5 their item icons.
    SpritePtr GetPriceIcon(int priceType) const;
    // Chest kinds (RewardType): WChipBox 1, EquipBox 2 (their special chests when special); Gem 3,
    // Gold 4 and WChip 6 their item icons.
    SpritePtr GetGachaBoxIcon(int rewardType, bool special) const;
    SpritePtr GetWeaponIcon(WeaponType weapon) const;
    SpritePtr GetWeaponListItemBg(int grade) const;
    SpritePtr GetWeaponListSlotBg(int grade) const;
    SpritePtr GetGradeBg(GradeType grade) const;
    // Entry 0 of the list is never given out: grades count from 1.
    SpritePtr GetEquipSlotBg(int grade) const;
    SpritePtr GetWeaponSkillSlotBg(int index) const;
    SpritePtr GetPlayerStatIcon(StatType stat) const;
    SpritePtr GetBossIcon(int bossNumber) const;
    SpritePtr GetPassiveSkillIcon(int passiveKind) const;
    SpritePtr GetActiveSkillIcon(int activeKind) const;
    SpritePtr GetWeaponSkillIcon(WeaponType weapon, int tier) const;
    SpritePtr GetWeaponSkillIcon2(WeaponType weapon, int tier) const;
    SpritePtr GetEquipIcon(EquipPartType part, EquipSetType set) const;
    SpritePtr GetPetSkillIcon(PetSkillType skill) const;
    SpritePtr GetPetAlertIcon(PetSkillType skill) const;

    // The names the name getters look for.
    static std::string PassiveSkillIconName(int passiveKind);
    static std::string ActiveSkillIconName(int activeKind);
    static std::string WeaponSkillIconName(WeaponType weapon, int tier);
    static std::string EquipIconName(EquipPartType part, EquipSetType set);

private:
    static SpritePtr At(const SpriteList& list, long long index);
    static SpritePtr Named(const SpriteList& list, const std::string& name);
};
