#include "flow/MapNavSurface.h"

#include <algorithm>

#include "engine/core/Transform.h"

engine::float3 MapNavSurface::NearestPoint(const engine::float3& position) const {
    const engine::float3 centre = transform()->position();
    return {std::clamp(position.x, centre.x - HalfExtent, centre.x + HalfExtent), 0.0f,
            std::clamp(position.z, centre.z - HalfExtent, centre.z + HalfExtent)};
}
