#pragma once
// A uniform grid over the ground plane (X, Z) for finding nearby bodies. Each body is entered in
// every cell its bounds touch; cells are found through a hash table sized to the entries, so the
// world may be unbounded. Built in parallel; what it answers does not depend on the workers.
#include <cstdint>
#include <span>
#include <vector>

#include "engine/ecs/JobScheduler.h"
#include "engine/physics/WorldShape.h"

namespace engine {

struct GridCellRange {
    int MinX = 0;
    int MinZ = 0;
    int MaxX = 0;
    int MaxZ = 0;
};

class SpatialGrid {
public:
    void Build(JobScheduler& jobs, std::span<const Aabb> bounds, float cellSize);

    float CellSize() const { return cellSize_; }
    int Cell(float v) const;
    const GridCellRange& RangeOf(int body) const { return ranges_[static_cast<size_t>(body)]; }

    // Calls f(body) for every body entered in cell (cx, cz).
    template <class F>
    void ForEachInCell(int cx, int cz, F&& f) const {
        if (bucketStart_.empty()) return;
        const uint32_t b = Hash(cx, cz);
        for (int k = bucketStart_[b]; k < bucketStart_[b + 1]; ++k) {
            const Entry& e = entries_[static_cast<size_t>(k)];
            if (e.Cx == cx && e.Cz == cz) f(e.Body);
        }
    }

    // A cell size twice the mean horizontal extent of the bounds (at least `minimum`).
    static float SuggestCellSize(std::span<const Aabb> bounds, float minimum = 0.01f);

private:
    struct Entry {
        int Body;
        int Cx;
        int Cz;
    };
    uint32_t Hash(int cx, int cz) const {
        return ((static_cast<uint32_t>(cx) * 73856093u) ^ (static_cast<uint32_t>(cz) * 19349663u)) & mask_;
    }

    float cellSize_ = 1.0f;
    float inverse_ = 1.0f;
    uint32_t mask_ = 0;
    std::vector<GridCellRange> ranges_;
    std::vector<int> bucketStart_;
    std::vector<int> cursor_;
    std::vector<Entry> entries_;
};

}  // namespace engine
