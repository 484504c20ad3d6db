#pragma once
// Scene objects that follow an entity.
#include <cstdint>

enum class FollowUnitType : std::int32_t {
    None = 0,
    BulletDrone = 1,
    MagneticShield = 2,
    IceDrone = 3,
    RedDragon = 4,
    Pet = 5,
    PetElecLine = 6,
    RevivalFx = 7,
};
