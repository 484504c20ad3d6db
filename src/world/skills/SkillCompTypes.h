/*
 * Lists the skill components as tuple types and offers a loop over them at compile time; no tuple
 * object is ever built. Position carries meaning: tuple indices count from 0 while kinds, weapon
 * types and tiers count from 1, so a weapon component sits at (weapon - 1) * 3 + (tier - 1). Rifle
 * is weapon 3, so its tier 2 is at 2 * 3 + 1 = 7. A component inserted out of order would shift
 * the ones behind it.
 */
#pragma once
// The skill state component types in their fixed orders (ActiveSkillType and PassiveSkillType value
// order; weapon order, then tier order), for code that visits every one of them.
#include <tuple>

#include "world/skills/ActiveSkillComps.h"
#include "world/skills/PassiveSkillComps.h"
#include "world/skills/WeaponSkill_DragonGun.h"
#include "world/skills/WeaponSkill_Gatling.h"
#include "world/skills/WeaponSkill_Katana.h"
#include "world/skills/WeaponSkill_LaserBow.h"
#include "world/skills/WeaponSkill_LuckyRifle.h"
#include "world/skills/WeaponSkill_Pistol.h"
#include "world/skills/WeaponSkill_RailGun.h"
#include "world/skills/WeaponSkill_Rifle.h"
#include "world/skills/WeaponSkill_ShotGun.h"
#include "world/skills/WeaponSkill_Spear.h"

using ActiveSkillCompTypes =
    std::tuple<ActiveSkill_BulletDrone, ActiveSkill_MagneticShield, ActiveSkill_IceDrone, ActiveSkill_Blade,
               ActiveSkill_ElectricTrap, ActiveSkill_FireworksRocket, ActiveSkill_AggroRobot, ActiveSkill_LightningStorm>;

using PassiveSkillCompTypes = std::tuple<PassiveSkill_Exp, PassiveSkill_Atk, PassiveSkill_ActSkillCool, PassiveSkill_ExpRange,
                                         PassiveSkill_Speed, PassiveSkill_Recovery, PassiveSkill_Reload>;

using WeaponSkillCompTypes = std::tuple<
    WeaponSkill_Pistol_1, WeaponSkill_Pistol_2, WeaponSkill_Pistol_3, WeaponSkill_Katana_1, WeaponSkill_Katana_2,
    WeaponSkill_Katana_3, WeaponSkill_Rifle_1, WeaponSkill_Rifle_2, WeaponSkill_Rifle_3, WeaponSkill_ShotGun_1,
    WeaponSkill_ShotGun_2, WeaponSkill_ShotGun_3, WeaponSkill_Spear_1, WeaponSkill_Spear_2, WeaponSkill_Spear_3,
    WeaponSkill_LuckyRifle_1, WeaponSkill_LuckyRifle_2, WeaponSkill_LuckyRifle_3, WeaponSkill_LaserBow_1,
    WeaponSkill_LaserBow_2, WeaponSkill_LaserBow_3, WeaponSkill_RailGun_1, WeaponSkill_RailGun_2, WeaponSkill_RailGun_3,
    WeaponSkill_Gatling_1, WeaponSkill_Gatling_2, WeaponSkill_Gatling_3, WeaponSkill_DragonGun_1, WeaponSkill_DragonGun_2,
    WeaponSkill_DragonGun_3>;

// Calls f.template operator()<T>() for every type of the tuple, in order.
template <class Tuple, class F>
void ForEachSkillCompType(F&& f) {
    // The index pack 0 to size - 1 is expanded in a comma fold, which runs the calls left to right
    // and discards their results. The same f is used throughout, so state it holds carries over
    // from type to type.
    [&]<size_t... I>(std::index_sequence<I...>) {
        (f.template operator()<std::tuple_element_t<I, Tuple>>(), ...);
    }(std::make_index_sequence<std::tuple_size_v<Tuple>>{});
}
