/*
 * Enters bodies into a horizontal grid of cells on x and z, so that the bodies touching a cell lie
 * together in one array. Build turns each bounding box into an inclusive cell range, totals the
 * entries, then picks one of two layouts: a start table over the whole covered rectangle when that
 * is small for the number of entries, or a sorted list of cell and body pairs when bodies are
 * scattered. Both leave each cell's bodies in ascending body order. The parallel passes write to
 * disjoint slots sized beforehand, so the order of the passes matters.
 */
#include "engine/physics/SpatialGrid.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>

namespace engine {

namespace {
// A fixed block size, so block borders, and sums added up in block order, do not depend on the
// worker count.
constexpr int BodiesPerTask = 512;
constexpr int BodiesPerBand = 256;
// Keeps cell coordinates well inside int: the widest span is 200,000,001 cells, which still fits,
// while products of two spans need 64 bits.
constexpr float CellLimit = 1.0e8f;
// The range of a body entered in no cell: every loop over it is empty.
constexpr GridCellRange NoCells{0, 0, -1, -1};
}  // namespace

void SpatialGrid::BuildDense(JobScheduler& jobs) {
    // Counting sort by cell, banded by rows: each task owns whole rows of the table and the bodies
    // that reach them (listed in body order), counts and fills only those rows, so every run comes
    // out in body order without atomics.
    const int n = static_cast<int>(ranges_.size());
    const size_t cells = static_cast<size_t>(width_) * static_cast<size_t>(height_);
    cellStart_.assign(cells + 1, 0);
    // Two bands a worker while every band has bodies enough to be worth its bookkeeping: a small
    // crowd is not cut finer on more workers, where its loops run inline anyway.
    const int bands = std::min(height_, std::max(1, std::min(jobs.WorkerCount() * 2, n / BodiesPerBand)));
    // Rounded up, so trailing bands can be empty: 5 rows in 4 bands give 2 rows each, and the last
    // band has none. Such a band returns early and its total stays 0 from the assign above.
    const int rowsPerBand = (height_ + bands - 1) / bands;
    bandTotals_.assign(static_cast<size_t>(bands) + 1, 0);
    ListBandBodies(jobs, bands, rowsPerBand);
    auto cellOf = [&](int cx, int cz) {
        return static_cast<size_t>(cz - minZ_) * static_cast<size_t>(width_) + static_cast<size_t>(cx - minX_);
    };
    jobs.ParallelFor(bands, [&](int band) {
        const int z0 = minZ_ + band * rowsPerBand;
        const int z1 = std::min(minZ_ + height_, z0 + rowsPerBand);
        if (z1 <= z0) return;
        ForEachBandBody(band, [&](int i) {
            const GridCellRange& r = ranges_[static_cast<size_t>(i)];
            const int lo = std::max(r.MinZ, z0);
            const int hi = std::min(r.MaxZ, z1 - 1);
            // The count of cell c goes to slot c + 1, so that the running sum turns slot c into
            // the start of cell c. A band therefore writes slots c0 + 1 to c1, which no other band
            // touches.
            for (int cz = lo; cz <= hi; ++cz)
                for (int cx = r.MinX; cx <= r.MaxX; ++cx) ++cellStart_[cellOf(cx, cz) + 1];
        });
        const size_t c0 = cellOf(minX_, z0);
        const size_t c1 = cellOf(minX_, z1 - 1) + static_cast<size_t>(width_);
        long long sum = 0;
        for (size_t c = c0; c < c1; ++c) {
            sum += cellStart_[c + 1];
            cellStart_[c + 1] = static_cast<int>(sum);  // prefix inside the band for now
        }
        bandTotals_[static_cast<size_t>(band) + 1] = sum;
    });
    // Turns band totals into starting offsets: totals 5, 0, 7 become 0, 5, 5, 12, and entry b is
    // where band b begins in bodies_.
    for (int b = 0; b < bands; ++b) bandTotals_[static_cast<size_t>(b) + 1] += bandTotals_[static_cast<size_t>(b)];
    jobs.ParallelFor(bands, [&](int band) {
        const int z0 = minZ_ + band * rowsPerBand;
        const int z1 = std::min(minZ_ + height_, z0 + rowsPerBand);
        if (z1 <= z0) return;
        const size_t c0 = cellOf(minX_, z0);
        const size_t c1 = cellOf(minX_, z1 - 1) + static_cast<size_t>(width_);
        const int base = static_cast<int>(bandTotals_[static_cast<size_t>(band)]);
        for (size_t c = c0; c < c1; ++c) cellStart_[c + 1] += base;
        // cellStart_[c0] belongs to the previous band; the band's first cell starts at `base`.
        for (size_t c = c0; c < c1; ++c) cursor_[c] = (c == c0 ? base : cellStart_[c]);
        ForEachBandBody(band, [&](int i) {
            const GridCellRange& r = ranges_[static_cast<size_t>(i)];
            const int lo = std::max(r.MinZ, z0);
            const int hi = std::min(r.MaxZ, z1 - 1);
            for (int cz = lo; cz <= hi; ++cz)
                for (int cx = r.MinX; cx <= r.MaxX; ++cx) {
                    const size_t c = cellOf(cx, cz);
                    // Each cell has its own cursor, advanced from its start. Since bodies arrive
                    // in ascending order, the run comes out sorted without a sort.
                    bodies_[static_cast<size_t>(cursor_[c]++)] = i;
                }
        });
    });
    cellStart_[0] = 0;
}

int SpatialGrid::Cell(float v) const {
    const float c = std::floor(v * inverse_);
    return static_cast<int>(std::clamp(c, -CellLimit, CellLimit));
}

// Twice the mean of each body's larger horizontal side, but at least minimum; sides of 1 and 3
// give 2 * 4 / 2 = 4. A body of mean size then spans at most two cells on each axis. Empty input
// returns 1 before the division by the count.
float SpatialGrid::SuggestCellSize(JobScheduler& jobs, std::span<const Aabb> bounds, float minimum) {
    if (bounds.empty()) return 1.0f;
    const int n = static_cast<int>(bounds.size());
    const int blocks = (n + BodiesPerTask - 1) / BodiesPerTask;
    extentSums_.resize(static_cast<size_t>(blocks));
    jobs.ParallelFor(blocks, [&](int t) {
        double sum = 0.0;
        const int end = std::min(n, (t + 1) * BodiesPerTask);
        for (int i = t * BodiesPerTask; i < end; ++i) {
            const Aabb& b = bounds[static_cast<size_t>(i)];
            sum += std::max(b.Max.x - b.Min.x, b.Max.z - b.Min.z);
        }
        extentSums_[static_cast<size_t>(t)] = sum;
    });
    double sum = 0.0;
    for (const double s : extentSums_) sum += s;
    return std::max(minimum, static_cast<float>(2.0 * sum / static_cast<double>(n)));
}

// Gives each task its own list per band, at t * bands + b, so tasks append without locks. Reading
// a band's lists by ascending task yields its bodies in ascending order. A body is listed in every
// band its rows reach: with minZ_ = -4 and 3 rows a band, rows -2 to 0 go to bands 0 and 1.
void SpatialGrid::ListBandBodies(JobScheduler& jobs, int bands, int rowsPerBand) {
    const int n = static_cast<int>(ranges_.size());
    bands_ = bands;
    const size_t lists = static_cast<size_t>(tasks_) * static_cast<size_t>(bands);
    // Lists only grow, so their capacity carries over from build to build.
    if (bandBodies_.size() < lists) bandBodies_.resize(lists);
    jobs.ParallelFor(tasks_, [&](int t) {
        std::vector<int>* mine = &bandBodies_[static_cast<size_t>(t) * static_cast<size_t>(bands)];
        for (int b = 0; b < bands; ++b) mine[b].clear();
        const int end = std::min(n, (t + 1) * BodiesPerTask);
        for (int i = t * BodiesPerTask; i < end; ++i) {
            const GridCellRange& r = ranges_[static_cast<size_t>(i)];
            // Bodies without cells must be skipped here, as their placeholder rows did not count
            // towards minZ_ and could give a band index outside the lists.
            if (r.MaxX < r.MinX) continue;
            const int first = (r.MinZ - minZ_) / rowsPerBand;
            const int last = (r.MaxZ - minZ_) / rowsPerBand;
            for (int b = first; b <= last; ++b) mine[b].push_back(i);
        }
    });
}

void SpatialGrid::Build(JobScheduler& jobs, std::span<const Aabb> bounds, float cellSize) {
    // The comparison is also false for NaN, so that falls back to 1 like zero and negative sizes.
    cellSize_ = cellSize > 0.0f ? cellSize : 1.0f;
    inverse_ = 1.0f / cellSize_;
    const int n = static_cast<int>(bounds.size());
    ranges_.resize(static_cast<size_t>(n));
    const int tasks = (n + BodiesPerTask - 1) / BodiesPerTask;
    tasks_ = tasks;
    taskOffsets_.assign(static_cast<size_t>(tasks) + 1, 0);
    taskSums_.resize(static_cast<size_t>(tasks));
    jobs.ParallelFor(tasks, [&](int t) {
        TaskSums sums{0, GridCellRange{INT32_MAX, INT32_MAX, INT32_MIN, INT32_MIN}};
        const int end = std::min(n, (t + 1) * BodiesPerTask);
        for (int i = t * BodiesPerTask; i < end; ++i) {
            const Aabb& b = bounds[static_cast<size_t>(i)];
            // A coordinate that is not a number has no cell: such a body is entered nowhere and
            // meets nothing.
            const bool placed = b.Min.x == b.Min.x && b.Min.z == b.Min.z && b.Max.x == b.Max.x && b.Max.z == b.Max.z;
            const GridCellRange r = placed ? GridCellRange{Cell(b.Min.x), Cell(b.Min.z), Cell(b.Max.x), Cell(b.Max.z)}
                                           : NoCells;
            ranges_[static_cast<size_t>(i)] = r;
            // For a body without cells both factors are 0, so it adds no entries. The cast makes
            // the product 64-bit.
            sums.Entries += static_cast<long long>(r.MaxX - r.MinX + 1) * (r.MaxZ - r.MinZ + 1);
            if (r.MaxX < r.MinX) continue;
            sums.Reach = GridCellRange{std::min(sums.Reach.MinX, r.MinX), std::min(sums.Reach.MinZ, r.MinZ),
                                       std::max(sums.Reach.MaxX, r.MaxX), std::max(sums.Reach.MaxZ, r.MaxZ)};
        }
        taskSums_[static_cast<size_t>(t)] = sums;
    });
    long long minX = INT32_MAX, minZ = INT32_MAX, maxX = INT32_MIN, maxZ = INT32_MIN;
    for (int t = 0; t < tasks; ++t) {
        const TaskSums& sums = taskSums_[static_cast<size_t>(t)];
        // Offsets where each task's entries start: 700 and 300 entries give 0, 700, 1000. The last
        // one is the total.
        taskOffsets_[static_cast<size_t>(t) + 1] = taskOffsets_[static_cast<size_t>(t)] + sums.Entries;
        minX = std::min<long long>(minX, sums.Reach.MinX);
        minZ = std::min<long long>(minZ, sums.Reach.MinZ);
        maxX = std::max<long long>(maxX, sums.Reach.MaxX);
        maxZ = std::max<long long>(maxZ, sums.Reach.MaxZ);
    }
    const long long total = taskOffsets_.back();
    bodies_.resize(static_cast<size_t>(total));
    // Resetting the untouched extremes makes the cell count below 0 instead of overflowing the
    // product, and the build goes on with empty arrays.
    if (maxX < minX) minX = minZ = 0, maxX = maxZ = -1;  // no body has a cell
    const long long cells = (maxX - minX + 1) * (maxZ - minZ + 1);
    // The table may have up to four cells per entry, or 4096 if that is more: 5000 entries allow
    // 20000 cells. Beyond that, clearing and summing mostly empty cells would outweigh the sort.
    dense_ = n > 0 && cells > 0 && cells <= std::max<long long>(4 * total, 4096);
    if (dense_) {
        minX_ = static_cast<int>(minX);
        minZ_ = static_cast<int>(minZ);
        width_ = static_cast<int>(maxX - minX + 1);
        height_ = static_cast<int>(maxZ - minZ + 1);
        cursor_.resize(static_cast<size_t>(cells));
        // Relies on the extents, cursor_ and bodies_ set above, since BuildDense sizes only the
        // start table and the band data.
        BuildDense(jobs);
        return;
    }
    cellStart_.clear();
    entries_.resize(static_cast<size_t>(total));
    jobs.ParallelFor(tasks, [&](int t) {
        // Each task fills exactly the slots counted for it in the first pass, so both passes must
        // cut the bodies into the same blocks.
        size_t at = static_cast<size_t>(taskOffsets_[static_cast<size_t>(t)]);
        const int end = std::min(n, (t + 1) * BodiesPerTask);
        for (int i = t * BodiesPerTask; i < end; ++i) {
            const GridCellRange& r = ranges_[static_cast<size_t>(i)];
            for (int cx = r.MinX; cx <= r.MaxX; ++cx)
                for (int cz = r.MinZ; cz <= r.MaxZ; ++cz) entries_[at++] = Entry{CellKey(cx, cz), i};
        }
    });
    // Brings the entries of a cell together; the tie on body index gives the same order within a
    // cell as the dense layout.
    jobs.ParallelSort(entries_.begin(), entries_.end(), [](const Entry& a, const Entry& b) {
        return a.Cell != b.Cell ? a.Cell < b.Cell : a.Body < b.Body;
    });
    const int blocks = static_cast<int>((total + BodiesPerTask - 1) / BodiesPerTask);
    jobs.ParallelFor(blocks, [&](int b) {
        const size_t end = std::min(static_cast<size_t>(total), static_cast<size_t>(b + 1) * BodiesPerTask);
        for (size_t k = static_cast<size_t>(b) * BodiesPerTask; k < end; ++k) bodies_[k] = entries_[k].Body;
    });
}

}  // namespace engine
