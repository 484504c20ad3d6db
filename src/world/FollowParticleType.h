#pragma once
// Effects switched on and off by kind.
#include <cstdint>

enum class FollowParticleType : std::int32_t {
    None = 0,
    BulletDrone_Activation = 1,
    BulletDrone_Muzzle_L = 2,
    BulletDrone_Muzzle_R = 3,
    MagneticShield = 4,
    IceDrone_AirGun = 5,
    RedDragon = 6,
    SuperMagnetic = 7,
    PetActivation = 8,
};
