#pragma once
// Finds every overlapping pair of gathered trigger bodies through a uniform grid on the ground
// plane (X, Z) and writes them as events sorted by (EntityA.Index, EntityB.Index), A the lower.
//
// The grid's rows are cut into bands. Bodies are first filed, per block of bodies, under every
// band their cells reach; each band then counts its cells, lists each cell's bodies and tests the
// pairs of each cell. A pair is tested only in the lowest cell both bodies touch, so once in the
// whole grid: each entry of a cell carries two bits (is this the body's lowest column, its lowest
// row), and a pair counts in the cell where both bits are set by one body or the other. Each band
// files its events by ranges of EntityA's index; each range is then ordered on its own (counting
// by EntityA, then by EntityB) into its place in the output. Every list in between is written by
// one task, and the output is fully sorted, so nothing depends on the number of workers.
#include <cstdint>
#include <span>
#include <vector>

#include "engine/ecs/Entity.h"
#include "engine/ecs/JobScheduler.h"
#include "engine/math/MathTypes.h"
#include "engine/physics/Aabb.h"
#include "engine/physics/GridCellRange.h"
#include "engine/physics/TriggerBody.h"
#include "engine/physics/TriggerEvent.h"
#include "engine/physics/WorldShape.h"

namespace engine {

class TriggerPairFinder {
public:
    // Slot s is bodies[s], its ground footprint footprints[s] (min x, min z,
    // max x, max z of its bounds) and, unless a sphere, its shape shapes[s]. `area` covers every
    // footprint coordinate that is a number. Entity indices are below `indexCapacity`.
    void Find(JobScheduler& jobs, std::span<const TriggerBody> bodies, std::span<const float4> footprints,
              std::span<const WorldShape> shapes, float cellSize, const Aabb& area,
              int indexCapacity, std::vector<TriggerEvent>& events);

    // The grid cell of a coordinate that is a number: floor of v / cell size, clamped.
    int Cell(float v) const {
        float c = v * inverse_;
        c = c < -CellLimit ? -CellLimit : c;
        c = c > CellLimit ? CellLimit : c;
        const int t = static_cast<int>(c);  // towards zero; one less for a negative fraction
        return static_cast<float>(t) > c ? t - 1 : t;
    }

private:
    static constexpr float CellLimit = 1.0e8f;
    // An entry of a cell: the slot, and whether the cell is in the body's lowest column and row.
    static constexpr uint32_t LowestColumn = 1u << 30;
    static constexpr uint32_t LowestRow = 1u << 31;
    static constexpr uint32_t BothLowest = LowestColumn | LowestRow;
    static constexpr uint32_t SlotMask = LowestColumn - 1;

    // A body filed under a band: its slot and all its cells.
    struct Reach {
        int Slot;
        GridCellRange Cells;
    };
    struct alignas(64) ReachList {
        std::vector<Reach> Items;
    };
    struct SparseEntry {
        uint64_t Cell;
        uint32_t Entry;
    };
    struct alignas(64) Band {
        std::vector<int> CellStart;
        std::vector<int> Cursor;
        std::vector<uint32_t> Entries;
        std::vector<SparseEntry> Sparse;
        // Events by range of EntityA's index.
        std::vector<std::vector<TriggerEvent>> Out;
    };

    void File(int task, std::span<const float4> footprints);
    void RunBand(int band, std::span<const TriggerBody> bodies, std::span<const WorldShape> shapes);
    void Order(int bucket, std::vector<TriggerEvent>& events);

    float inverse_ = 1.0f;
    int minX_ = 0;
    int minZ_ = 0;
    int width_ = 0;
    int height_ = 0;
    bool dense_ = true;
    int tasks_ = 0;
    int bandCount_ = 0;
    int bandShift_ = 0;
    int bucketCount_ = 0;
    int bucketShift_ = 0;
    std::vector<ReachList> lists_;
    std::vector<long long> taskEntries_;
    std::vector<Band> bands_;
    std::vector<int> bucketStart_;
    std::vector<int> counts_;
};

}  // namespace engine
