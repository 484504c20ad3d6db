#include "engine/physics/TriggerPairFinder.h"

#include <algorithm>
#include <utility>

namespace engine {

namespace {
constexpr int MaxBands = 256;
constexpr int BodiesPerBand = 1024;
constexpr int MinBodiesPerBand = 64;
// Events gather in a few ranges of index (bodies that meet anything are made together), so on
// several workers the ranges the events are ordered by are narrow enough to spread those over
// all of them; on one, wider ranges cost fewer counts per band.
constexpr int IndicesPerBucket = 512;
constexpr int IndicesPerSharedBucket = 128;
constexpr int MaxBuckets = 512;
// Bands a worker: enough for a runner done early to help with the others' rows, few enough that
// not many bodies reaching over a band's edge are taken into two bands.
constexpr int BandsPerWorker = 3;
constexpr int MaxSlices = 1024;
constexpr int MaxSeats = 64;
// What a band's search costs, as measured: an entry of a cell (filing, copying, counting and
// listing it) and a pair of a cell that passes the bits (its filters and bounds read).
constexpr uint64_t EntryWork = 5;
constexpr uint64_t PairWork = 3;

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

Aabb BoundsOf(const TriggerBody& b, std::span<const PlacedShape> shapes) {
    if (!b.IsSphere()) return shapes[b.Slot()].Bounds;
    return Aabb{b.Center - float3(b.Radius), b.Center + float3(b.Radius)};
}

WorldShape ShapeOf(const TriggerBody& b, std::span<const PlacedShape> shapes) {
    return b.IsSphere() ? WorldShape::Sphere(b.Center, b.Radius) : shapes[b.Slot()].Shape;
}
}  // namespace

void TriggerPairFinder::Plan(const Aabb& area, float cellSize, int bodies, int workers) {
    planned_ = true;
    cellSize_ = cellSize > 0.0f ? cellSize : 1.0f;
    // An unbounded cell size still maps every number to a cell.
    inverse_ = std::max(1.0f / cellSize_, 1.0e-30f);
    // The grid's extent in cells (Cell is monotonic); one cell at the origin for an empty area.
    const bool empty = !(area.Min.x <= area.Max.x && area.Min.z <= area.Max.z);
    minX_ = empty ? 0 : Cell(area.Min.x);
    minZ_ = empty ? 0 : Cell(area.Min.z);
    width_ = empty ? 1 : Cell(area.Max.x) - minX_ + 1;
    height_ = empty ? 1 : Cell(area.Max.z) - minZ_ + 1;
    sliceShift_ = CeilLog2((static_cast<long long>(height_) + MaxSlices - 1) / MaxSlices);
    sliceCount_ = static_cast<int>(((static_cast<long long>(height_) - 1) >> sliceShift_) + 1);
    // A few bands a worker while each holds bodies enough to pay for its lists, and more for a big
    // crowd: a small one is cut no finer on more workers, where its loops run inline anyway.
    const int wanted = std::clamp(std::max(std::min(BandsPerWorker * workers, bodies / MinBodiesPerBand), bodies / BodiesPerBand), 1, MaxBands);
    workers_ = workers;
    CutBands(wanted, workers);
}

void TriggerPairFinder::CutBands(int wanted, int workers) {
    // The last search's work, moved onto this grid by where each measured slice lies; every slice
    // weighs a little, so a grid never searched before is cut into runs of equal rows.
    weights_.assign(static_cast<size_t>(sliceCount_), 1);
    const double rows = static_cast<double>(1LL << measuredShift_);
    for (size_t s = 0; s < measured_.size(); ++s) {
        if (measured_[s] == 0) continue;
        const double z = (static_cast<double>(measuredMinZ_) + static_cast<double>(s) * rows + 0.5 * rows) * measuredCell_;
        if (!(z == z)) continue;  // an endless cell at the origin
        const int row = std::clamp(Cell(static_cast<float>(z)), minZ_, minZ_ + height_ - 1);
        weights_[static_cast<size_t>((row - minZ_) >> sliceShift_)] += measured_[s];
    }
    uint64_t total = 0;
    for (const uint64_t w : weights_) total += w;
    sliceBand_.resize(static_cast<size_t>(sliceCount_));
    bandSlice_.assign(1, 0);
    const int bands = std::min(wanted, sliceCount_);
    uint64_t done = 0;
    int band = 0;
    for (int s = 0; s < sliceCount_; ++s) {
        sliceBand_[static_cast<size_t>(s)] = band;
        done += weights_[static_cast<size_t>(s)];
        // The band closes once it reaches its share of the whole, unless it is the last.
        if (band + 1 < bands && s + 1 < sliceCount_ && done * static_cast<uint64_t>(bands) >= total * static_cast<uint64_t>(band + 1)) {
            bandSlice_.push_back(s + 1);
            ++band;
        }
    }
    bandSlice_.push_back(sliceCount_);
    bandCount_ = band + 1;
    HandOut(workers);
}

void TriggerPairFinder::HandOut(int runners) {
    // A row is never split, so a band of one heavy row can weigh far more than a light one. The
    // crew gives each runner a run of the loop's items by its seat: each run gets bands of about
    // equal work in all, heaviest first, so what is left to take from another run at the end is
    // light and nobody waits behind a heavy band.
    bandWork_.assign(static_cast<size_t>(bandCount_), 0);
    for (int s = 0; s < sliceCount_; ++s) bandWork_[static_cast<size_t>(sliceBand_[static_cast<size_t>(s)])] += weights_[static_cast<size_t>(s)];
    byWork_.resize(static_cast<size_t>(bandCount_));
    for (int b = 0; b < bandCount_; ++b) byWork_[static_cast<size_t>(b)] = b;
    std::sort(byWork_.begin(), byWork_.end(), [&](int a, int b) {
        const uint64_t wa = bandWork_[static_cast<size_t>(a)];
        const uint64_t wb = bandWork_[static_cast<size_t>(b)];
        return wa != wb ? wa > wb : a < b;
    });
    const int seats = std::clamp(runners, 1, std::min(bandCount_, MaxSeats));
    uint64_t load[MaxSeats] = {};
    int next[MaxSeats];
    int end[MaxSeats];
    for (int k = 0; k < seats; ++k) {
        next[k] = static_cast<int>(static_cast<long long>(bandCount_) * k / seats);
        end[k] = static_cast<int>(static_cast<long long>(bandCount_) * (k + 1) / seats);
    }
    bandOrder_.resize(static_cast<size_t>(bandCount_));
    for (const int b : byWork_) {
        int best = -1;
        for (int k = 0; k < seats; ++k)
            if (next[k] < end[k] && (best < 0 || load[k] < load[best])) best = k;
        bandOrder_[static_cast<size_t>(next[best]++)] = b;
        load[best] += bandWork_[static_cast<size_t>(b)];
    }
}

void TriggerPairFinder::KeepWork() {
    measured_.assign(static_cast<size_t>(sliceCount_), 0);
    for (int b = 0; b < bandCount_; ++b) {
        const std::vector<uint64_t>& work = bands_[static_cast<size_t>(b)].Work;
        std::copy(work.begin(), work.end(), measured_.begin() + bandSlice_[static_cast<size_t>(b)]);
    }
    measuredMinZ_ = minZ_;
    measuredShift_ = sliceShift_;
    measuredCell_ = cellSize_;
}

void TriggerPairFinder::BeginFiling(int blocks) {
    blocks_ = blocks;
    const size_t lists = static_cast<size_t>(blocks) * static_cast<size_t>(bandCount_);
    // Lists only grow, so their capacity carries over from step to step.
    if (listStore_.size() < lists) listStore_.resize(lists);
    lists_ = listStore_.data();
    if (tallies_.size() < static_cast<size_t>(blocks)) tallies_.resize(static_cast<size_t>(blocks));
    if (largeLists_.size() < static_cast<size_t>(blocks)) largeLists_.resize(static_cast<size_t>(blocks));
}

void TriggerPairFinder::StartBlock(int block) {
    FiledList* lists = &lists_[static_cast<size_t>(block) * static_cast<size_t>(bandCount_)];
    for (int b = 0; b < bandCount_; ++b) lists[b].Items.clear();
    tallies_[static_cast<size_t>(block)] = BlockTally{};
    largeLists_[static_cast<size_t>(block)].Items.clear();
}

bool TriggerPairFinder::Misfit(int bodies, float cellSize, bool cellFixed) const {
    if (!planned_) return true;
    if (cellFixed ? cellSize != cellSize_ : !(cellSize <= 2.0f * cellSize_ && cellSize_ <= 2.0f * cellSize)) return true;
    long long outside = 0;
    for (int t = 0; t < blocks_; ++t) outside += tallies_[static_cast<size_t>(t)].Outside;
    return outside > bodies / 32 + 8;
}

void TriggerPairFinder::Find(JobScheduler& jobs, std::span<const PlacedShape> shapes, int indexCapacity,
                             std::vector<TriggerEvent>& events) {
    if (!planned_ || indexCapacity <= 0) {
        events.clear();
        return;
    }
    large_.clear();
    for (int t = 0; t < blocks_; ++t) {
        const std::vector<TriggerBody>& items = largeLists_[static_cast<size_t>(t)].Items;
        large_.insert(large_.end(), items.begin(), items.end());
    }
    bucketShift_ = CeilLog2(std::max(1, (indexCapacity + MaxBuckets - 1) / MaxBuckets));
    bucketShift_ = std::max(bucketShift_, CeilLog2(workers_ > 1 ? IndicesPerSharedBucket : IndicesPerBucket));
    bucketCount_ = std::max(1, ((indexCapacity - 1) >> bucketShift_) + 1);
    long long total = 0;
    for (int t = 0; t < blocks_; ++t) total += tallies_[static_cast<size_t>(t)].Entries;
    dense_ = static_cast<long long>(width_) * height_ <= std::max<long long>(4 * total, 4096);

    if (static_cast<int>(bands_.size()) < bandCount_) bands_.resize(static_cast<size_t>(bandCount_));
    bandStart_.resize(static_cast<size_t>(bandCount_) * static_cast<size_t>(bucketCount_ + 1));
    jobs.ParallelFor(bandCount_, [&](int i) { RunBand(bandOrder_[static_cast<size_t>(i)], shapes); });
    KeepWork();

    // Each range of EntityA's index gets its place in the output, then orders itself there.
    bucketStart_.assign(static_cast<size_t>(bucketCount_) + 1, 0);
    for (int b = 0; b < bandCount_; ++b) {
        const int* starts = &bandStart_[static_cast<size_t>(b) * static_cast<size_t>(bucketCount_ + 1)];
        for (int k = 0; k < bucketCount_; ++k) bucketStart_[static_cast<size_t>(k) + 1] += starts[k + 1] - starts[k];
    }
    for (int k = 0; k < bucketCount_; ++k) bucketStart_[static_cast<size_t>(k) + 1] += bucketStart_[static_cast<size_t>(k)];
    // Every element is written by Order: resizing keeps what is there rather than clearing first.
    events.resize(static_cast<size_t>(bucketStart_.back()));
    counts_.resize(static_cast<size_t>(bucketCount_) << bucketShift_);
    HandOutBuckets();
    jobs.ParallelFor(bucketCount_, [&](int i) { Order(bucketOrder_[static_cast<size_t>(i)], events); });
}

void TriggerPairFinder::HandOutBuckets() {
    // The crew hands each runner the same share of a loop's items by its seat, and the loop that
    // reads the events next hands them out in equal shares of events. Each seat's share of this
    // loop is given the ranges that fill its share of the output, in order, and made up with
    // ranges without events (nearly all of them: events lie in a few ranges of index), so each
    // runner mostly writes the events it reads next.
    const int seats = std::clamp(workers_, 1, bucketCount_);
    const long long total = bucketStart_.back();
    bucketOrder_.resize(static_cast<size_t>(bucketCount_));
    int empty = 0;  // the next range without events not yet handed out
    int busy = 0;   // the next range with events not yet handed out
    auto nextEmpty = [&] {
        while (empty < bucketCount_ && bucketStart_[static_cast<size_t>(empty) + 1] != bucketStart_[static_cast<size_t>(empty)]) ++empty;
        return empty;
    };
    for (int s = 0; s < seats; ++s) {
        const int first = static_cast<int>(static_cast<long long>(bucketCount_) * s / seats);
        const int last = static_cast<int>(static_cast<long long>(bucketCount_) * (s + 1) / seats);
        // This seat's events end where its share of the output ends.
        const long long until = s + 1 == seats ? total + 1 : total * (s + 1) / seats;
        int at = first;
        for (; at < last && busy < bucketCount_; ++busy) {
            const int k = busy;
            if (bucketStart_[static_cast<size_t>(k) + 1] == bucketStart_[static_cast<size_t>(k)]) continue;
            if (bucketStart_[static_cast<size_t>(k)] >= until) break;
            bucketOrder_[static_cast<size_t>(at++)] = k;
        }
        // The rest of the share: ranges without events, or, when those ran out, the next with events.
        for (; at < last; ++at) {
            if (nextEmpty() < bucketCount_) {
                bucketOrder_[static_cast<size_t>(at)] = empty++;
                continue;
            }
            while (busy + 1 < bucketCount_ && bucketStart_[static_cast<size_t>(busy) + 1] == bucketStart_[static_cast<size_t>(busy)]) ++busy;
            bucketOrder_[static_cast<size_t>(at)] = busy++;
        }
    }
}

void TriggerPairFinder::CountDense(Band& my, int z0, int z1) const {
    // Counting sort of the band's cells: count, place the runs, fill them. Rows have a spare
    // column and the band a spare row, so a body of at most 2 x 2 cells (nearly all of them)
    // is counted and filed without branches: its second column or row adds nothing when it
    // has none, and its entry goes to a spare slot at the end instead.
    const size_t stride = static_cast<size_t>(width_) + 1;
    const size_t cells = static_cast<size_t>(z1 - z0 + 1) * stride;
    my.CellStart.assign(cells + 1, 0);
    int* start = my.CellStart.data();
    for (const GridCellRange& r : my.Cells) {
        const int rz0 = std::max(r.MinZ, z0) - z0;
        const int rz1 = std::min(r.MaxZ, z1 - 1) - z0;
        const int x0 = r.MinX - minX_;
        const int x1 = r.MaxX - minX_;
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
    for (size_t c = 0; c < cells; ++c) start[c + 1] += start[c];
}

void TriggerPairFinder::FillDense(Band& my, int z0, int z1) const {
    const size_t stride = static_cast<size_t>(width_) + 1;
    my.Cursor.assign(my.CellStart.begin(), my.CellStart.end() - 1);
    const int spare = my.CellStart.back();
    my.Entries.resize(static_cast<size_t>(spare) + 1);
    int* cursor = my.Cursor.data();
    uint32_t* entries = my.Entries.data();
    const int count = static_cast<int>(my.Bodies.size());
    for (int i = 0; i < count; ++i) {
        const GridCellRange& r = my.Cells[static_cast<size_t>(i)];
        const int rz0 = std::max(r.MinZ, z0) - z0;
        const int rz1 = std::min(r.MaxZ, z1 - 1) - z0;
        const int x0 = r.MinX - minX_;
        const int x1 = r.MaxX - minX_;
        const int dx = x1 - x0;
        const int dz = rz1 - rz0;
        const uint32_t slot = static_cast<uint32_t>(i);
        const uint32_t firstRow = rz0 + z0 == r.MinZ ? LowestRow : 0u;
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

void TriggerPairFinder::FillSparse(Band& my, int z0, int z1) const {
    // A sparse world: the band's entries sorted by cell instead.
    my.Sparse.clear();
    const int count = static_cast<int>(my.Bodies.size());
    for (int i = 0; i < count; ++i) {
        const GridCellRange& r = my.Cells[static_cast<size_t>(i)];
        const int rz0 = std::max(r.MinZ, z0);
        const int rz1 = std::min(r.MaxZ, z1 - 1);
        for (int cz = rz0; cz <= rz1; ++cz) {
            for (int cx = r.MinX; cx <= r.MaxX; ++cx) {
                const uint32_t entry =
                    static_cast<uint32_t>(i) | (cx == r.MinX ? LowestColumn : 0u) | (cz == r.MinZ ? LowestRow : 0u);
                my.Sparse.push_back(SparseEntry{(static_cast<uint64_t>(static_cast<uint32_t>(cz)) << 32) | static_cast<uint32_t>(cx), entry});
            }
        }
    }
    std::sort(my.Sparse.begin(), my.Sparse.end(),
              [](const SparseEntry& a, const SparseEntry& b) { return a.Cell != b.Cell ? a.Cell < b.Cell : a.Entry < b.Entry; });
}

void TriggerPairFinder::RunBand(int band, std::span<const PlacedShape> shapes) {
    Band& my = bands_[static_cast<size_t>(band)];
    my.Found.clear();
    TakeBodies(band, my);
    // Their cells again, as the filing found them (the same bounds on the same plan).
    my.Cells.resize(my.Bodies.size());
    my.Bounds.resize(my.Bodies.size());
    for (size_t i = 0; i < my.Bodies.size(); ++i) {
        bool outside = false;
        my.Bounds[i] = BoundsOf(my.Bodies[i], shapes);
        CellsOf(my.Bounds[i], my.Cells[i], outside);
    }
    const int firstSlice = bandSlice_[static_cast<size_t>(band)];
    const int z0 = static_cast<int>(static_cast<long long>(minZ_) + (static_cast<long long>(firstSlice) << sliceShift_));
    const int z1 = static_cast<int>(std::min<long long>(static_cast<long long>(minZ_) + height_,
                                                        static_cast<long long>(minZ_) + (static_cast<long long>(bandSlice_[static_cast<size_t>(band) + 1]) << sliceShift_)));
    my.Work.assign(static_cast<size_t>(bandSlice_[static_cast<size_t>(band) + 1] - firstSlice), 0);
    // The slice of the band a row (from z0) is in.
    auto sliceOf = [&](int rz) { return static_cast<size_t>((z0 - minZ_ + rz) >> sliceShift_) - static_cast<size_t>(firstSlice); };

    // A pair of entries of one cell whose bits say it is the lowest cell both touch: there one of
    // them is in its lowest column and one in its lowest row.
    // The exact test, for a pair whose filters and bounds meet.
    auto meet = [&](const TriggerBody& a, const TriggerBody& b) {
        const bool aFirst = a.Id.Index < b.Id.Index;
        const TriggerBody& lo = aFirst ? a : b;
        const TriggerBody& hi = aFirst ? b : a;
        const bool hit = lo.IsSphere() && hi.IsSphere() ? WorldShape::SpheresOverlap(lo.Center, lo.Radius, hi.Center, hi.Radius)
                                                    : WorldShape::Overlap(ShapeOf(lo, shapes), ShapeOf(hi, shapes));
        if (hit) my.Found.push_back(TriggerEvent{lo.Id, hi.Id});
    };
    auto test = [&](const TriggerBody& a, const TriggerBody& b) {
        if (CollisionFilter::CanCollide(a.Filter, b.Filter) && BoundsOf(a, shapes).Overlaps(BoundsOf(b, shapes))) meet(a, b);
    };
    // Most pairs of a cell fail on their filters or bounds: those checks stay in the cell's loop,
    // on bounds worked out once per body.
    auto consider = [&](uint32_t ea, uint32_t eb) {
        const uint32_t sa = ea & SlotMask;
        const uint32_t sb = eb & SlotMask;
        const TriggerBody& a = my.Bodies[sa];
        const TriggerBody& b = my.Bodies[sb];
        if (CollisionFilter::CanCollide(a.Filter, b.Filter) && my.Bounds[sa].Overlaps(my.Bounds[sb])) meet(a, b);
    };

    if (dense_) {
        CountDense(my, z0, z1);
        FillDense(my, z0, z1);
        const int* start = my.CellStart.data();
        const uint32_t* entries = my.Entries.data();
        const size_t stride = static_cast<size_t>(width_) + 1;
        const FilterGroups& groups = my.Groups;
        // The band's rows and its spare row, which holds no entries.
        const int rows = z1 - z0;
        for (int rz = 0; rz <= rows; ++rz) {
            uint64_t work = 0;
            for (size_t c = static_cast<size_t>(rz) * stride, end = c + stride; c < end; ++c) {
                const int lo = start[c];
                const int hi = start[c + 1];
                work += EntryWork * static_cast<uint64_t>(hi - lo);
                // A cell lists its bodies in band order, so group by group: the pairs of a group that
                // cannot meet itself are skipped whole.
                int group = 0;
                int groupEnd = lo;
                for (int x = lo; x + 1 < hi; ++x) {
                    const uint32_t ea = entries[x];
                    if (x >= groupEnd) {
                        while ((ea & SlotMask) >= groups.Start[group + 1]) ++group;
                        groupEnd = x + 1;
                        while (groupEnd < hi && (entries[groupEnd] & SlotMask) < groups.Start[group + 1]) ++groupEnd;
                    }
                    for (int y = groups.MeetsItself[group] ? x + 1 : groupEnd; y < hi; ++y) {
                        const uint32_t eb = entries[y];
                        if (((ea | eb) & BothLowest) == BothLowest) {
                            work += PairWork;
                            consider(ea, eb);
                        }
                    }
                }
            }
            my.Work[sliceOf(std::min(rz, rows - 1))] += work;
        }
    } else {
        FillSparse(my, z0, z1);
        const size_t count = my.Sparse.size();
        for (size_t lo = 0; lo < count;) {
            size_t hi = lo + 1;
            while (hi < count && my.Sparse[hi].Cell == my.Sparse[lo].Cell) ++hi;
            const int rz = static_cast<int>(static_cast<int32_t>(static_cast<uint32_t>(my.Sparse[lo].Cell >> 32))) - z0;
            uint64_t work = EntryWork * (hi - lo);
            for (size_t x = lo; x < hi; ++x) {
                for (size_t y = x + 1; y < hi; ++y) {
                    if (((my.Sparse[x].Entry | my.Sparse[y].Entry) & BothLowest) == BothLowest) {
                        work += PairWork;
                        consider(my.Sparse[x].Entry, my.Sparse[y].Entry);
                    }
                }
            }
            my.Work[sliceOf(rz)] += work;
            lo = hi;
        }
    }
    // Bodies too large for the grid meet every other body here, each in the band where that body
    // starts, and each other in the first band.
    if (!large_.empty()) {
        for (size_t i = 0; i < my.Bodies.size(); ++i) {
            if (my.Cells[i].MinZ < z0) continue;
            for (const TriggerBody& l : large_) test(my.Bodies[i], l);
        }
        if (band == 0) {
            for (size_t i = 0; i < large_.size(); ++i)
                for (size_t j = i + 1; j < large_.size(); ++j) test(large_[i], large_[j]);
        }
    }
    GroupByBucket(band);
}

int TriggerPairFinder::FilterGroups::Of(const CollisionFilter& f) {
    for (int k = 0; k < Count; ++k) {
        if (Filters[k].BelongsTo == f.BelongsTo && Filters[k].CollidesWith == f.CollidesWith) return k;
    }
    if (Count == kMaxFilters) return kMaxFilters - 1;
    Filters[Count] = f;
    // The last group may gather several filters: its bodies are always tested.
    MeetsItself[Count] = Count == kMaxFilters - 1 || CollisionFilter::CanCollide(f, f);
    return Count++;
}

void TriggerPairFinder::TakeBodies(int band, Band& my) {
    // Copied in so that the pair tests read only this band's lines.
    FilterGroups& groups = my.Groups;
    groups.Count = 0;
    uint32_t counts[kMaxFilters] = {};
    size_t total = 0;
    my.Group.clear();
    int last = -1;
    CollisionFilter lastFilter;
    for (int t = 0; t < blocks_; ++t) {
        const std::vector<TriggerBody>& items = lists_[static_cast<size_t>(t) * static_cast<size_t>(bandCount_) + static_cast<size_t>(band)].Items;
        for (const TriggerBody& b : items) {
            // Bodies of one chunk come together, and mostly share their filter.
            if (last < 0 || b.Filter.BelongsTo != lastFilter.BelongsTo || b.Filter.CollidesWith != lastFilter.CollidesWith) {
                last = groups.Of(b.Filter);
                lastFilter = b.Filter;
            }
            my.Group.push_back(static_cast<uint8_t>(last));
            ++counts[last];
        }
        total += items.size();
    }
    groups.Start[0] = 0;
    for (int k = 0; k < kMaxFilters; ++k) groups.Start[k + 1] = groups.Start[k] + counts[k];
    uint32_t at[kMaxFilters];
    std::copy(groups.Start, groups.Start + kMaxFilters, at);
    my.Bodies.resize(total);
    size_t i = 0;
    for (int t = 0; t < blocks_; ++t) {
        const std::vector<TriggerBody>& items = lists_[static_cast<size_t>(t) * static_cast<size_t>(bandCount_) + static_cast<size_t>(band)].Items;
        for (const TriggerBody& b : items) my.Bodies[at[my.Group[i++]]++] = b;
    }
}

void TriggerPairFinder::GroupByBucket(int band) {
    // A counting sort of the band's events by bucket, while they are still in this worker's cache.
    Band& my = bands_[static_cast<size_t>(band)];
    int* starts = &bandStart_[static_cast<size_t>(band) * static_cast<size_t>(bucketCount_ + 1)];
    std::fill(starts, starts + bucketCount_ + 1, 0);
    for (const TriggerEvent& e : my.Found) ++starts[(e.EntityA.Index >> bucketShift_) + 1];
    for (int k = 0; k < bucketCount_; ++k) starts[k + 1] += starts[k];
    my.Out.resize(my.Found.size());
    my.Cursor.assign(starts, starts + bucketCount_);
    int* at = my.Cursor.data();
    for (const TriggerEvent& e : my.Found) my.Out[static_cast<size_t>(at[e.EntityA.Index >> bucketShift_]++)] = e;
}

void TriggerPairFinder::Order(int bucket, std::vector<TriggerEvent>& events) {
    // Most ranges of index hold no event at all (bodies that meet nothing, such as gems, come in
    // long runs of index): they are passed over at once.
    const int first = bucketStart_[static_cast<size_t>(bucket)];
    if (bucketStart_[static_cast<size_t>(bucket) + 1] == first) return;
    // Counting sort by EntityA's index inside the bucket's range, then each A's partners by B.
    const int width = 1 << bucketShift_;
    const int base = bucket << bucketShift_;
    int* count = counts_.data() + (static_cast<size_t>(bucket) << bucketShift_);
    std::fill(count, count + width, 0);
    const size_t row = static_cast<size_t>(bucketCount_ + 1);
    for (int b = 0; b < bandCount_; ++b) {
        const int* starts = &bandStart_[static_cast<size_t>(b) * row + static_cast<size_t>(bucket)];
        const TriggerEvent* in = bands_[static_cast<size_t>(b)].Out.data();
        for (int i = starts[0]; i < starts[1]; ++i) ++count[in[i].EntityA.Index - base];
    }
    int at = first;
    for (int i = 0; i < width; ++i) {
        const int c = count[i];
        count[i] = at;
        at += c;
    }
    TriggerEvent* out = events.data();
    for (int b = 0; b < bandCount_; ++b) {
        const int* starts = &bandStart_[static_cast<size_t>(b) * row + static_cast<size_t>(bucket)];
        const TriggerEvent* in = bands_[static_cast<size_t>(b)].Out.data();
        for (int i = starts[0]; i < starts[1]; ++i) out[count[in[i].EntityA.Index - base]++] = in[i];
    }
    // count[i] is now the end of the run of index base + i.
    int runStart = first;
    for (int i = 0; i < width; ++i) {
        const int runEnd = count[i];
        if (runEnd - runStart > 1) SortRun(out + runStart, out + runEnd);
        runStart = runEnd;
    }
}

}  // namespace engine
