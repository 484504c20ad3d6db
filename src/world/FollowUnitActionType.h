/*
 * Numbers the requests that switch follow units and their effects on or off, resize them or play a
 * muzzle effect.
 */
#pragma once
// Actions on the follow units and their effects.
#include <cstdint>

enum class FollowUnitActionType : std::int32_t {
    None = 0,
    Active_BulletDrone = 1,
    Deactive_BulletDrone = 2,
    PlayFx_BulletDrone_Muzzle_L = 3,
    PlayFx_BulletDrone_Muzzle_R = 4,
    Active_MagneticShield = 5,
    Deactive_MagneticShield = 6,
    Resize_MagneticShield = 7,
    // In this pair the off value comes before the on value, unlike the other pairs, so never
    // derive one from the other by adding 1.
    Deactive_IceDroneAirGun = 8,
    Active_IceDroneAirGun = 9,
    Active_RedDragon = 10,
    Deactive_RedDragon = 11,
    Resize_RedDragon = 12,
    Active_SuperMagnetic = 13,
    Deactive_SuperMagnetic = 14,
    Active_AttackFx = 15,
    Deactive_AttackFx = 16,
};
