#include "engine/physics/TriggerPairFinder.h"

#include <algorithm>
#include <utility>

namespace engine {

namespace {
constexpr int BodiesPerTask = 512;
constexpr int MaxBands = 256;
constexpr int BodiesPerBand = 512;
constexpr int IndicesPerBucket = 512;
constexpr int MaxBuckets = 256;

int CeilLog2(long long v) {
    int s = 0;
    while ((1LL << s) < v) ++s;
    return s;
}

void SortRun(TriggerEvent* first, TriggerEvent* last) {
    auto byB = [](const TriggerEvent& a, const TriggerEvent& b) { return a.EntityB.Index < b.EntityB.Index; };
    if (last - first > 16) {
        std::sort(first, last, byB);
        return;
    }
    for (TriggerEvent* i = first + 1; i < last; ++i) {
        const TriggerEvent v = *i;
        TriggerEvent* j = i;
        for (; j > first && byB(v, *(j - 1)); --j) *j = *(j - 1);
        *j = v;
    }
}
}  // namespace

void TriggerPairFinder::Find(JobScheduler& jobs, std::span<const TriggerBody> bodies, std::span<const float4> footprints,
                             std::span<const WorldShape> shapes, float cellSize,
                             const Aabb& area, int indexCapacity, std::vector<TriggerEvent>& events) {
    const int n = static_cast<int>(bodies.size());
    events.clear();
    if (n == 0) return;
    // An unbounded cell size still maps every number to a cell.
    inverse_ = std::max(1.0f / (cellSize > 0.0f ? cellSize : 1.0f), 1.0e-30f);

    // The grid's extent in cells, from the area of the footprints (Cell is monotonic).
    if (!(area.Min.x <= area.Max.x) || !(area.Min.z <= area.Max.z)) return;  // no footprint is a number
    minX_ = Cell(area.Min.x);
    minZ_ = Cell(area.Min.z);
    width_ = Cell(area.Max.x) - minX_ + 1;
    height_ = Cell(area.Max.z) - minZ_ + 1;
    // Bands of a power-of-two number of rows, so a row finds its band by a shift.
    const int workers = jobs.WorkerCount();
    const int wanted = std::clamp(std::max(4 * workers, n / BodiesPerBand), 1, MaxBands);
    bandShift_ = CeilLog2((static_cast<long long>(height_) + wanted - 1) / wanted);
    bandCount_ = static_cast<int>(((static_cast<long long>(height_) - 1) >> bandShift_) + 1);
    bucketShift_ = CeilLog2(std::max(1, (indexCapacity + MaxBuckets - 1) / MaxBuckets));
    bucketShift_ = std::max(bucketShift_, CeilLog2(IndicesPerBucket));
    bucketCount_ = std::max(1, ((indexCapacity - 1) >> bucketShift_) + 1);

    // Every body filed under the bands it reaches, per block of bodies, so without locks.
    tasks_ = (n + BodiesPerTask - 1) / BodiesPerTask;
    lists_.resize(static_cast<size_t>(tasks_) * static_cast<size_t>(bandCount_));
    taskEntries_.assign(static_cast<size_t>(tasks_), 0);
    jobs.ParallelFor(tasks_, [&](int t) { File(t, footprints); });
    long long total = 0;
    for (long long e : taskEntries_) total += e;
    dense_ = static_cast<long long>(width_) * height_ <= std::max<long long>(4 * total, 4096);

    if (static_cast<int>(bands_.size()) < bandCount_) bands_.resize(static_cast<size_t>(bandCount_));
    jobs.ParallelFor(bandCount_, [&](int b) { RunBand(b, bodies, shapes); });

    // Each range of EntityA's index gets its place in the output, then orders itself there.
    bucketStart_.assign(static_cast<size_t>(bucketCount_) + 1, 0);
    for (int k = 0; k < bucketCount_; ++k) {
        size_t sum = 0;
        for (int b = 0; b < bandCount_; ++b) sum += bands_[static_cast<size_t>(b)].Out[static_cast<size_t>(k)].size();
        bucketStart_[static_cast<size_t>(k) + 1] = bucketStart_[static_cast<size_t>(k)] + static_cast<int>(sum);
    }
    events.resize(static_cast<size_t>(bucketStart_.back()));
    counts_.resize(static_cast<size_t>(bucketCount_) << bucketShift_);
    jobs.ParallelFor(bucketCount_, [&](int k) { Order(k, events); });
}

void TriggerPairFinder::File(int task, std::span<const float4> footprints) {
    const int n = static_cast<int>(footprints.size());
    ReachList* lists = &lists_[static_cast<size_t>(task) * static_cast<size_t>(bandCount_)];
    for (int b = 0; b < bandCount_; ++b) lists[b].Items.clear();
    long long entries = 0;
    const int end = std::min(n, (task + 1) * BodiesPerTask);
    for (int s = task * BodiesPerTask; s < end; ++s) {
        const float4 f = footprints[static_cast<size_t>(s)];
        // A coordinate that is not a number fails every bounds comparison: such a body meets nothing.
        if (!(f.x == f.x && f.y == f.y && f.z == f.z && f.w == f.w)) continue;
        int x0 = Cell(f.x);
        int z0 = Cell(f.y);
        int x1 = Cell(f.z);
        int z1 = Cell(f.w);
        // Bounds inside out (a negative radius) still overlap a box around them: take their cells the right way round.
        if (x1 < x0) std::swap(x0, x1);
        if (z1 < z0) std::swap(z0, z1);
        entries += (static_cast<long long>(x1) - x0 + 1) * (static_cast<long long>(z1) - z0 + 1);
        const Reach reach{s, GridCellRange{x0, z0, x1, z1}};
        const int first = (z0 - minZ_) >> bandShift_;
        const int last = (z1 - minZ_) >> bandShift_;
        for (int b = first; b <= last; ++b) lists[b].Items.push_back(reach);
    }
    taskEntries_[static_cast<size_t>(task)] = entries;
}

void TriggerPairFinder::RunBand(int band, std::span<const TriggerBody> bodies, std::span<const WorldShape> shapes) {
    Band& my = bands_[static_cast<size_t>(band)];
    my.Out.resize(static_cast<size_t>(bucketCount_));
    for (auto& out : my.Out) out.clear();
    const int z0 = minZ_ + (band << bandShift_);
    const int z1 = static_cast<int>(std::min<long long>(static_cast<long long>(minZ_) + height_, static_cast<long long>(z0) + (1LL << bandShift_)));
    const int shift = bucketShift_;

    // A pair of entries of one cell whose bits say it is the lowest cell both touch: there one of
    // them is in its lowest column and one in its lowest row.
    auto consider = [&](uint32_t ea, uint32_t eb) {
        const TriggerBody& a = bodies[ea & SlotMask];
        const TriggerBody& b = bodies[eb & SlotMask];
        if (!a.Bounds.Overlaps(b.Bounds) || !CollisionFilter::CanCollide(a.Filter, b.Filter)) return;
        const bool aFirst = a.Id.Index < b.Id.Index;
        const TriggerBody& lo = aFirst ? a : b;
        const TriggerBody& hi = aFirst ? b : a;
        const uint32_t loSlot = (aFirst ? ea : eb) & SlotMask;
        const uint32_t hiSlot = (aFirst ? eb : ea) & SlotMask;
        bool hit;
        if (lo.IsSphere && hi.IsSphere) {
            hit = WorldShape::SpheresOverlap(lo.Center, lo.Radius, hi.Center, hi.Radius);
        } else {
            const WorldShape sa = lo.IsSphere ? WorldShape::Sphere(lo.Center, lo.Radius) : shapes[loSlot];
            const WorldShape sb = hi.IsSphere ? WorldShape::Sphere(hi.Center, hi.Radius) : shapes[hiSlot];
            hit = WorldShape::Overlap(sa, sb);
        }
        if (hit) my.Out[static_cast<size_t>(lo.Id.Index >> shift)].push_back(TriggerEvent{lo.Id, hi.Id});
    };
    auto entryOf = [](const Reach& r, int cx, int cz) {
        return static_cast<uint32_t>(r.Slot) | (cx == r.Cells.MinX ? LowestColumn : 0u) | (cz == r.Cells.MinZ ? LowestRow : 0u);
    };

    if (dense_) {
        // Counting sort of the band's cells: count, place the runs, fill them. Rows have a spare
        // column and the band a spare row, so a body of at most 2 x 2 cells (nearly all of them)
        // is counted and filed without branches: its second column or row adds nothing when it
        // has none, and its entry goes to a spare slot at the end instead.
        const int w = width_;
        const int rows = z1 - z0;
        const size_t stride = static_cast<size_t>(w) + 1;
        const size_t cells = static_cast<size_t>(rows + 1) * stride;
        my.CellStart.assign(cells + 1, 0);
        int* start = my.CellStart.data();
        for (int t = 0; t < tasks_; ++t) {
            for (const Reach& r : lists_[static_cast<size_t>(t) * static_cast<size_t>(bandCount_) + static_cast<size_t>(band)].Items) {
                const int rz0 = std::max(r.Cells.MinZ, z0) - z0;
                const int rz1 = std::min(r.Cells.MaxZ, z1 - 1) - z0;
                const int x0 = r.Cells.MinX - minX_;
                const int x1 = r.Cells.MaxX - minX_;
                const int dx = x1 - x0;
                const int dz = rz1 - rz0;
                if ((dx | dz) <= 1) {
                    int* p = start + 1 + static_cast<size_t>(rz0) * stride + static_cast<size_t>(x0);
                    p[0] += 1;
                    p[1] += dx;
                    p[stride] += dz;
                    p[stride + 1] += dx & dz;
                    continue;
                }
                for (int rz = rz0; rz <= rz1; ++rz) {
                    int* row = start + 1 + static_cast<size_t>(rz) * stride;
                    for (int x = x0; x <= x1; ++x) ++row[x];
                }
            }
        }
        for (size_t c = 0; c < cells; ++c) start[c + 1] += start[c];
        my.Cursor.assign(my.CellStart.begin(), my.CellStart.end() - 1);
        const int spare = start[cells];
        my.Entries.resize(static_cast<size_t>(spare) + 1);
        int* cursor = my.Cursor.data();
        uint32_t* entries = my.Entries.data();
        for (int t = 0; t < tasks_; ++t) {
            for (const Reach& r : lists_[static_cast<size_t>(t) * static_cast<size_t>(bandCount_) + static_cast<size_t>(band)].Items) {
                const int rz0 = std::max(r.Cells.MinZ, z0) - z0;
                const int rz1 = std::min(r.Cells.MaxZ, z1 - 1) - z0;
                const int x0 = r.Cells.MinX - minX_;
                const int x1 = r.Cells.MaxX - minX_;
                const int dx = x1 - x0;
                const int dz = rz1 - rz0;
                const uint32_t slot = static_cast<uint32_t>(r.Slot);
                __builtin_prefetch(&bodies[slot]);
                const uint32_t firstRow = rz0 + z0 == r.Cells.MinZ ? LowestRow : 0u;
                if ((dx | dz) <= 1) {
                    int* q = cursor + static_cast<size_t>(rz0) * stride + static_cast<size_t>(x0);
                    entries[q[0]++] = slot | firstRow | LowestColumn;
                    const int k1 = q[1];
                    entries[dx ? k1 : spare] = slot | firstRow;
                    q[1] += dx;
                    const int k2 = q[stride];
                    entries[dz ? k2 : spare] = slot | LowestColumn;
                    q[stride] += dz;
                    const int both = dx & dz;
                    const int k3 = q[stride + 1];
                    entries[both ? k3 : spare] = slot;
                    q[stride + 1] += both;
                    continue;
                }
                for (int rz = rz0; rz <= rz1; ++rz) {
                    int* row = cursor + static_cast<size_t>(rz) * stride;
                    const uint32_t rowBit = rz == rz0 ? firstRow : 0u;
                    for (int x = x0; x <= x1; ++x) entries[row[x]++] = slot | rowBit | (x == x0 ? LowestColumn : 0u);
                }
            }
        }
        for (size_t c = 0; c < cells; ++c) {
            const int lo = start[c];
            const int hi = start[c + 1];
            for (int x = lo; x + 1 < hi; ++x) {
                const uint32_t ea = entries[x];
                for (int y = x + 1; y < hi; ++y) {
                    const uint32_t eb = entries[y];
                    if (((ea | eb) & BothLowest) == BothLowest) consider(ea, eb);
                }
            }
        }
        return;
    }

    // A sparse world: the band's entries sorted by cell instead.
    my.Sparse.clear();
    for (int t = 0; t < tasks_; ++t) {
        for (const Reach& r : lists_[static_cast<size_t>(t) * static_cast<size_t>(bandCount_) + static_cast<size_t>(band)].Items) {
            const int rz0 = std::max(r.Cells.MinZ, z0);
            const int rz1 = std::min(r.Cells.MaxZ, z1 - 1);
            for (int cz = rz0; cz <= rz1; ++cz)
                for (int cx = r.Cells.MinX; cx <= r.Cells.MaxX; ++cx)
                    my.Sparse.push_back(SparseEntry{(static_cast<uint64_t>(static_cast<uint32_t>(cz)) << 32) | static_cast<uint32_t>(cx),
                                                    entryOf(r, cx, cz)});
        }
    }
    std::sort(my.Sparse.begin(), my.Sparse.end(),
              [](const SparseEntry& a, const SparseEntry& b) { return a.Cell != b.Cell ? a.Cell < b.Cell : a.Entry < b.Entry; });
    const size_t count = my.Sparse.size();
    for (size_t lo = 0; lo < count;) {
        size_t hi = lo + 1;
        while (hi < count && my.Sparse[hi].Cell == my.Sparse[lo].Cell) ++hi;
        for (size_t x = lo; x < hi; ++x) {
            for (size_t y = x + 1; y < hi; ++y) {
                if (((my.Sparse[x].Entry | my.Sparse[y].Entry) & BothLowest) == BothLowest) consider(my.Sparse[x].Entry, my.Sparse[y].Entry);
            }
        }
        lo = hi;
    }
}

void TriggerPairFinder::Order(int bucket, std::vector<TriggerEvent>& events) {
    // Counting sort by EntityA's index inside the bucket's range, then each A's partners by B.
    const int width = 1 << bucketShift_;
    const int base = bucket << bucketShift_;
    int* count = counts_.data() + (static_cast<size_t>(bucket) << bucketShift_);
    std::fill(count, count + width, 0);
    for (int b = 0; b < bandCount_; ++b)
        for (const TriggerEvent& e : bands_[static_cast<size_t>(b)].Out[static_cast<size_t>(bucket)]) ++count[e.EntityA.Index - base];
    const int first = bucketStart_[static_cast<size_t>(bucket)];
    int at = first;
    for (int i = 0; i < width; ++i) {
        const int c = count[i];
        count[i] = at;
        at += c;
    }
    TriggerEvent* out = events.data();
    for (int b = 0; b < bandCount_; ++b)
        for (const TriggerEvent& e : bands_[static_cast<size_t>(b)].Out[static_cast<size_t>(bucket)]) out[count[e.EntityA.Index - base]++] = e;
    // count[i] is now the end of the run of index base + i.
    int runStart = first;
    for (int i = 0; i < width; ++i) {
        const int runEnd = count[i];
        if (runEnd - runStart > 1) SortRun(out + runStart, out + runEnd);
        runStart = runEnd;
    }
}

}  // namespace engine
