#include "world/WeaponCompData.h"

#include <cmath>

namespace {

// A skill rate of -1 or less would stop the weapon altogether; the floor keeps it usable.
float Scaled(float base, float rate, float floor) {
    const float value = base + base * rate;
    if (std::isnan(value) || value < floor) return floor;
    return value;
}

}  // namespace

float WeaponCompData::GetTargetRange() const { return Scaled(AtkRange, AddAtkRange, 0.1f); }
float WeaponCompData::GetAtkDist() const { return Scaled(AtkDist, AddAtkDist, 0.1f); }
float WeaponCompData::GetShotInterval() const { return Scaled(AtkDelay, AddAtkDelay, 0.05f); }
float WeaponCompData::GetBulletSize() const { return Scaled(FireRange, AddFireRange, 0.1f); }
