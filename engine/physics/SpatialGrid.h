#pragma once
// A uniform grid over the ground plane (X, Z) for finding nearby bodies. Each body is entered in
// every cell its bounds touch; a cell's bodies are one contiguous run of entries in body order, and
// nothing depends on how many workers built it. Cells of a compact area are counted into a dense
// table; a sparse world (bodies far apart) is sorted by cell instead, so the world may be unbounded.
#include <cstdint>
#include <span>
#include <vector>

#include "engine/ecs/JobScheduler.h"
#include "engine/physics/GridCellRange.h"
#include "engine/physics/WorldShape.h"

namespace engine {

class SpatialGrid {
public:
    void Build(JobScheduler& jobs, std::span<const Aabb> bounds, float cellSize);

    float CellSize() const { return cellSize_; }
    int Cell(float v) const;
    const GridCellRange& RangeOf(int body) const { return ranges_[static_cast<size_t>(body)]; }

    // Calls f(body) for every body entered in cell (cx, cz), in body order.
    template <class F>
    void ForEachInCell(int cx, int cz, F&& f) const {
        size_t lo;
        size_t hi;
        if (dense_) {
            if (cx < minX_ || cz < minZ_ || cx >= minX_ + width_ || cz >= minZ_ + height_) return;
            const size_t cell = static_cast<size_t>(cz - minZ_) * static_cast<size_t>(width_) + static_cast<size_t>(cx - minX_);
            lo = static_cast<size_t>(cellStart_[cell]);
            hi = static_cast<size_t>(cellStart_[cell + 1]);
        } else {
            const uint64_t key = CellKey(cx, cz);
            lo = 0;
            hi = entries_.size();
            while (lo < hi) {
                const size_t mid = (lo + hi) / 2;
                if (entries_[mid].Cell < key) {
                    lo = mid + 1;
                } else {
                    hi = mid;
                }
            }
            hi = lo;
            while (hi < entries_.size() && entries_[hi].Cell == key) ++hi;
        }
        for (size_t k = lo; k < hi; ++k) f(bodies_[k]);
    }

    // A cell size twice the mean horizontal extent of the bounds (at least `minimum`), summed by
    // blocks on the workers, the blocks in order: the same for any worker count.
    float SuggestCellSize(JobScheduler& jobs, std::span<const Aabb> bounds, float minimum = 0.01f);

private:
    // A sparse grid's entry: a cell and one body it holds.
    struct Entry {
        uint64_t Cell;
        int Body;
    };
    static uint64_t CellKey(int cx, int cz) {
        return (static_cast<uint64_t>(static_cast<uint32_t>(cx)) << 32) | static_cast<uint32_t>(cz);
    }
    // What one task of bodies found: entries, and the cells its bodies reach.
    struct TaskSums {
        long long Entries = 0;
        GridCellRange Reach;
    };
    void BuildDense(JobScheduler& jobs);
    // Each band's bodies in body order, listed by each task for its own bodies.
    void ListBandBodies(JobScheduler& jobs, int bands, int rowsPerBand);
    template <class F>
    void ForEachBandBody(int band, F&& f) const {
        for (int t = 0; t < tasks_; ++t)
            for (int i : bandBodies_[static_cast<size_t>(t) * static_cast<size_t>(bands_) + static_cast<size_t>(band)]) f(i);
    }

    float cellSize_ = 1.0f;
    float inverse_ = 1.0f;
    std::vector<GridCellRange> ranges_;
    std::vector<long long> taskOffsets_;
    std::vector<TaskSums> taskSums_;
    std::vector<double> extentSums_;
    std::vector<Entry> entries_;  // a sparse grid's, sorted by cell
    // Each cell's bodies, one contiguous run per cell in cell order: all that a search of the cells
    // reads, a quarter of the entries' size.
    std::vector<int> bodies_;
    bool dense_ = false;
    int minX_ = 0;
    int minZ_ = 0;
    int width_ = 0;
    int height_ = 0;
    std::vector<int> cellStart_;
    std::vector<int> cursor_;
    std::vector<long long> bandTotals_;
    int tasks_ = 0;
    int bands_ = 0;
    // Task t's bodies in band b: bandBodies_[t * bands_ + b].
    std::vector<std::vector<int>> bandBodies_;
};

}  // namespace engine
