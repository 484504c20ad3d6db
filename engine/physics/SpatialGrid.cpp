#include "engine/physics/SpatialGrid.h"

#include <algorithm>
#include <atomic>
#include <cmath>

namespace engine {

namespace {
constexpr int BodiesPerTask = 512;
constexpr float CellLimit = 1.0e8f;
}  // namespace

int SpatialGrid::Cell(float v) const {
    const float c = std::floor(v * inverse_);
    return static_cast<int>(std::clamp(c, -CellLimit, CellLimit));
}

float SpatialGrid::SuggestCellSize(std::span<const Aabb> bounds, float minimum) {
    if (bounds.empty()) return 1.0f;
    double sum = 0.0;
    for (const Aabb& b : bounds) sum += std::max(b.Max.x - b.Min.x, b.Max.z - b.Min.z);
    return std::max(minimum, static_cast<float>(2.0 * sum / static_cast<double>(bounds.size())));
}

void SpatialGrid::Build(JobScheduler& jobs, std::span<const Aabb> bounds, float cellSize) {
    cellSize_ = cellSize > 0.0f ? cellSize : 1.0f;
    inverse_ = 1.0f / cellSize_;
    const int n = static_cast<int>(bounds.size());
    ranges_.resize(static_cast<size_t>(n));
    const int tasks = (n + BodiesPerTask - 1) / BodiesPerTask;
    std::vector<long long> taskEntries(static_cast<size_t>(tasks), 0);
    jobs.ParallelFor(tasks, [&](int t) {
        long long count = 0;
        const int end = std::min(n, (t + 1) * BodiesPerTask);
        for (int i = t * BodiesPerTask; i < end; ++i) {
            const Aabb& b = bounds[static_cast<size_t>(i)];
            GridCellRange r{Cell(b.Min.x), Cell(b.Min.z), Cell(b.Max.x), Cell(b.Max.z)};
            ranges_[static_cast<size_t>(i)] = r;
            count += static_cast<long long>(r.MaxX - r.MinX + 1) * (r.MaxZ - r.MinZ + 1);
        }
        taskEntries[static_cast<size_t>(t)] = count;
    });
    long long total = 0;
    for (long long c : taskEntries) total += c;
    uint32_t tableSize = 16;
    while (tableSize < static_cast<uint64_t>(total) * 2 && tableSize < (1u << 30)) tableSize <<= 1;
    mask_ = tableSize - 1;
    bucketStart_.assign(tableSize + 1, 0);
    cursor_.assign(tableSize, 0);
    entries_.resize(static_cast<size_t>(total));

    // Count per bucket, fill, then sort each bucket by body so the order never depends on the workers.
    jobs.ParallelFor(tasks, [&](int t) {
        const int end = std::min(n, (t + 1) * BodiesPerTask);
        for (int i = t * BodiesPerTask; i < end; ++i) {
            const GridCellRange& r = ranges_[static_cast<size_t>(i)];
            for (int cx = r.MinX; cx <= r.MaxX; ++cx)
                for (int cz = r.MinZ; cz <= r.MaxZ; ++cz)
                    std::atomic_ref<int>(bucketStart_[Hash(cx, cz) + 1]).fetch_add(1, std::memory_order_relaxed);
        }
    });
    for (uint32_t b = 0; b < tableSize; ++b) {
        bucketStart_[b + 1] += bucketStart_[b];
        cursor_[b] = bucketStart_[b];
    }
    jobs.ParallelFor(tasks, [&](int t) {
        const int end = std::min(n, (t + 1) * BodiesPerTask);
        for (int i = t * BodiesPerTask; i < end; ++i) {
            const GridCellRange& r = ranges_[static_cast<size_t>(i)];
            for (int cx = r.MinX; cx <= r.MaxX; ++cx)
                for (int cz = r.MinZ; cz <= r.MaxZ; ++cz) {
                    const int at = std::atomic_ref<int>(cursor_[Hash(cx, cz)]).fetch_add(1, std::memory_order_relaxed);
                    entries_[static_cast<size_t>(at)] = Entry{i, cx, cz};
                }
        }
    });
    constexpr uint32_t BucketsPerTask = 4096;
    jobs.ParallelFor(static_cast<int>((tableSize + BucketsPerTask - 1) / BucketsPerTask), [&](int t) {
        const uint32_t end = std::min(tableSize, (static_cast<uint32_t>(t) + 1) * BucketsPerTask);
        for (uint32_t b = static_cast<uint32_t>(t) * BucketsPerTask; b < end; ++b) {
            const int lo = bucketStart_[b];
            const int hi = bucketStart_[b + 1];
            if (hi - lo > 1) {
                std::sort(entries_.begin() + lo, entries_.begin() + hi, [](const Entry& x, const Entry& y) {
                    return x.Body != y.Body ? x.Body < y.Body : (x.Cx != y.Cx ? x.Cx < y.Cx : x.Cz < y.Cz);
                });
            }
        }
    });
}

}  // namespace engine
