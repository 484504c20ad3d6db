/*
 * Maps a particle kind to its text name through a table indexed by the enumeration value. The
 * particle pools use the names for their objects and ResourceManager for its log lines.
 */
#include "flow/ResEntityTypeNames.h"

#include <array>

namespace {

// Entry n must name value n, so a new kind goes in at the same position here as in the
// enumeration. One entry too many does not compile, but a missing one leaves an empty name at the
// end and shifts those after the gap.
constexpr std::array<std::string_view, ResEntityTypeCount> kNames = {
    "None",
    "RushPath",
    "EnemyBombExplosion",
    "EnemyBombAlert",
    "BulletNormal",
    "Explosion_Pistol",
    "Explosion_RailGun",
    "EnemyHit",
    "EnemyDeath",
    "EnemyBullet_Rock",
    "EnemyBullet_Ice",
    "EnemyBullet_Fire",
    "BossBullet_Rock",
    "BossBullet_Ice",
    "BossBullet_Fire",
    "BulletSwordSlash",
    "SE_Frozen",
    "SE_Burning",
    "SE_Electric",
    "SE_Overload",
    "WS_ShotGun_3_Meteor",
    "BulletSpear",
    "BulletElecCore",
    "BulletPlasma",
    "BulletLaserBow",
    "BulletRailGun",
    "WS_RailGun_3_EnergyWave",
    "BulletGatling",
    "WS_Gatling_2_IceBullet",
    "EnemyHit_Frozen",
    "Drop_Exp_S",
    "Drop_Exp_M",
    "Drop_Exp_L",
    "AS_BulletDrone",
    "AS_ElectricTrap",
    "AS_Blade",
    "AS_AggroRobot",
    "AS_AggroRobotExplosion",
    "AS_RocketBullet",
    "AS_RocketRain",
    "AS_LightningStorm",
    "DropBox_Normal",
    "DropBox_Premium",
    "Drop_Gold",
    "Drop_Gem",
    "Drop_Chip",
    "Drop_Posion_S",
    "Drop_Posion_L",
    "BulletDragonGun",
    "WS_DragonGun_2_Bomb",
    "WS_DragonGun_2_Pelllet",
    "Pet_BaseAtk_WindClaw",
    "Pet_BaseAtk_FireBurst",
    "Pet_BaseAtk_StarBomb",
    "Pet_BaseAtk_StarBomb_B",
    "Pet_BaseAtk_StarBomb_P",
    "Pet_BaseAtk_StarBomb_Y",
    "Pet_BaseAtk_StarBomb_Disapear",
    "Pet_BaseAtk_FireBurst_Bomb",
    "Pet_Ultimate_FireWing",
};

}  // namespace

std::string_view ResEntityTypeNames::NameOf(ResEntityType type) {
    const int v = static_cast<int>(type);
    // Value 7 gives "EnemyHit". The views point at string literals and stay valid for the whole
    // run.
    return v >= 0 && v < ResEntityTypeCount ? kNames[static_cast<std::size_t>(v)] : std::string_view();
}
