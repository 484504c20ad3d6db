#pragma once
// The values of a material that a status tint replaces and gives back: its surface kind (0 opaque,
// 1 transparent) and base colour.
#include "engine/render/Material.h"

struct MaterialBaseValues {
    float Surface = 0.0f;
    engine::Color BaseColor{1.0f, 1.0f, 1.0f, 1.0f};
};
