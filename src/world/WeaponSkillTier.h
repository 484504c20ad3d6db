#pragma once
// Weapon-skill rules that a hit box applies on a hit (ricochet, reflection, bounce, split).
#include <cstdint>

enum class WeaponSkillTier : std::int32_t {
    None = 0,
    Katana_Tier_2 = 1,
    Katana_Tier_3 = 2,
    Rifle_Tier_2 = 3,
    Spear_Tier_2 = 4,
    LaserBow_Tier_2 = 5,
    LasetBow_Tier_3 = 6,
    Gatling_Tier_2 = 7,
    DragonGun_Tier_1 = 8,
    DragonGun_Tier_2 = 9,
    Pet_Cosmic_StarBomb = 10,
};
