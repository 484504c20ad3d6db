#pragma once
#include "engine/math/MathTypes.h"

namespace engine {

// An axis-aligned box; touching boxes overlap.
struct Aabb {
    float3 Min{0.0f};
    float3 Max{0.0f};

    bool Overlaps(const Aabb& o) const {
        return Min.x <= o.Max.x && o.Min.x <= Max.x && Min.y <= o.Max.y && o.Min.y <= Max.y && Min.z <= o.Max.z &&
               o.Min.z <= Max.z;
    }
};

}  // namespace engine
