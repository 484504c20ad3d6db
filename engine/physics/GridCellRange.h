#pragma once

namespace engine {

// The cells (inclusive) that a body's bounds touch.
struct GridCellRange {
    int MinX = 0;
    int MinZ = 0;
    int MaxX = 0;
    int MaxZ = 0;
};

}  // namespace engine
