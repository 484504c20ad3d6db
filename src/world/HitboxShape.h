#pragma once
// The shape of a hit-box template: Capsule is the sphere-like template of bullets and circular
// areas, the other four are box-shaped.
#include <cstdint>

enum class HitboxShape : std::int32_t { None = 0, Capsule = 1, ShotGun = 2, FlameThrower = 3, SwordSlash = 4, SpearNear = 5 };
