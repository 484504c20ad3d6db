#pragma once
// A navigation surface of the map: while shown, the walkable area is the square of the block window
// around its position (obstacles do not block). The map manager keeps one shown and moves it with
// the window.
#include "engine/core/Component.h"
#include "engine/math/MathTypes.h"

class MapNavSurface : public engine::Component {
public:
    // Half the side of the walkable square: one and a half blocks.
    float HalfExtent = 90.0f;

    // The walkable point nearest to the position, on the ground (y 0).
    engine::float3 NearestPoint(const engine::float3& position) const;
};
