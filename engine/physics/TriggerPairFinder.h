#pragma once
// Finds every overlapping pair of trigger bodies through a uniform grid on the ground plane (X, Z)
// and writes them as events sorted by (EntityA.Index, EntityB.Index), A the lower.
//
// The grid's rows are cut into bands of about equal work, as the last step measured it row by row
// (a crowd closing in on one place makes its rows far costlier than the rest), and the heaviest
// bands are searched first. The gather files each body, as it places it, under every band its
// cells reach, in lists of its own per block of bodies (so without locks); each band then copies
// in its bodies, counts its cells, lists each cell's bodies and tests the pairs of each
// cell on that copy. A pair is tested only in the lowest cell both bodies touch, so once in the
// whole grid: each entry of a cell carries two bits (is this the body's lowest column, its lowest
// row), and a pair counts in the cell where both bits are set by one body or the other. Each band
// files its events by ranges of EntityA's index; each range is then ordered on its own (counting
// by EntityA, then by EntityB) into its place in the output. Every list in between is written by
// one task, and the output is fully sorted, so nothing depends on the number of workers.
//
// Bodies are filed while they are gathered, before this step's extent is known, so the grid is
// planned from the last step's extent and cell size. Cells outside the planned grid are clamped
// onto its border, which keeps every pair (clamping keeps shared cells shared) and only crowds the
// border; when too many bodies fell outside, or the cell size moved too far, the gather files
// again on a grid planned from this step (Misfit). A body that would reach a great many cells
// (a huge trigger, an infinite radius) stays out of the grid and is tested against every body.
#include <algorithm>
#include <cstdint>
#include <span>
#include <vector>

#include "engine/ecs/JobScheduler.h"
#include "engine/physics/Aabb.h"
#include "engine/physics/GridCellRange.h"
#include "engine/physics/PlacedShape.h"
#include "engine/physics/TriggerBody.h"
#include "engine/physics/TriggerEvent.h"

namespace engine {

class TriggerPairFinder {
public:
    // Plans the grid for `bodies` bodies over `area` (the finite footprints) in cells of
    // `cellSize`; an empty area gets one cell at the origin.
    void Plan(const Aabb& area, float cellSize, int bodies, int workers);
    bool HasPlan() const { return planned_; }

    // Makes room for `blocks` blocks of bodies. Then each block, on a worker of its own, empties
    // its lists (StartBlock) and files its bodies (File).
    void BeginFiling(int blocks);
    void StartBlock(int block);
    // Files one body under every band its bounds reach.
    void File(int block, const TriggerBody& body, const Aabb& bounds);
    // Whether the filing served this step badly enough to file again on a new plan: too many bodies
    // outside the planned grid, or a cell size of this step other than a fixed one or more than
    // twice off the plan.
    bool Misfit(int bodies, float cellSize, bool cellFixed) const;

    // Tests the filed bodies. Shapes aside (capsules and boxes) are `shapes[body.Slot]`. Entity
    // indices are below `indexCapacity`.
    void Find(JobScheduler& jobs, std::span<const PlacedShape> shapes, int indexCapacity, std::vector<TriggerEvent>& events);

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
    // A body reaching more cells than this is kept out of the grid and tested against every body.
    static constexpr long long LargeCells = 1 << 14;
    // An entry of a cell: the body's place in its band, and whether the cell is in the body's
    // lowest column and row.
    static constexpr uint32_t LowestColumn = 1u << 30;
    static constexpr uint32_t LowestRow = 1u << 31;
    static constexpr uint32_t BothLowest = LowestColumn | LowestRow;
    static constexpr uint32_t SlotMask = LowestColumn - 1;

    struct alignas(64) FiledList {
        std::vector<TriggerBody> Items;
    };
    struct alignas(64) BlockTally {
        long long Entries = 0;
        int Outside = 0;
    };
    struct SparseEntry {
        uint64_t Cell;
        uint32_t Entry;
    };
    // The band's bodies are kept grouped by filter: bodies of one filter that cannot meet each
    // other (a crowd of gems, of enemies) share cells by the thousand, and their pairs are passed
    // over as a whole. Filters past the first kMaxFilters - 1 share the last group, which is tested
    // pair by pair.
    static constexpr int kMaxFilters = 16;
    struct FilterGroups {
        CollisionFilter Filters[kMaxFilters];
        int Count = 0;
        // Bodies of group k are the band's [Start[k], Start[k + 1]).
        uint32_t Start[kMaxFilters + 1] = {};
        // Whether two bodies of the group may meet.
        bool MeetsItself[kMaxFilters] = {};
        int Of(const CollisionFilter& f);
    };
    struct alignas(64) Band {
        // The work of each slice of rows of the band in its last search: pairs looked at, and
        // entries weighted by what filing and listing one costs against looking at a pair.
        std::vector<uint64_t> Work;
        std::vector<TriggerBody> Bodies;
        std::vector<uint8_t> Group;
        FilterGroups Groups;
        std::vector<GridCellRange> Cells;
        std::vector<Aabb> Bounds;
        std::vector<int> CellStart;
        std::vector<int> Cursor;
        std::vector<uint32_t> Entries;
        std::vector<SparseEntry> Sparse;
        // Events as found, then grouped by range of EntityA's index.
        std::vector<TriggerEvent> Found;
        std::vector<TriggerEvent> Out;
    };

    // The cells of bounds on the planned grid; false when a coordinate is not a number. `outside`
    // tells whether the bounds reach out of the grid.
    bool CellsOf(const Aabb& bounds, GridCellRange& cells, bool& outside) const;
    void RunBand(int band, std::span<const PlacedShape> shapes);
    // Copies in the band's bodies from every block's list, in block order within each filter group.
    void TakeBodies(int band, Band& my);
    void CountDense(Band& my, int z0, int z1) const;
    void FillDense(Band& my, int z0, int z1) const;
    void FillSparse(Band& my, int z0, int z1) const;
    void GroupByBucket(int band);
    // The work measured in the bands of the last search, by slice of the grid it was made on.
    void KeepWork();
    // Cuts the slices into at most `wanted` runs of about equal work, each a band, and orders them
    // for `workers` to take.
    void CutBands(int wanted, int workers);
    void HandOut(int runners);
    // The band of the row z of the planned grid (z already on the grid).
    int BandOfRow(int z) const { return sliceBand_[static_cast<size_t>((z - minZ_) >> sliceShift_)]; }
    void Order(int bucket, std::vector<TriggerEvent>& events);
    void HandOutBuckets();

    bool planned_ = false;
    float cellSize_ = 1.0f;
    float inverse_ = 1.0f;
    int minX_ = 0;
    int minZ_ = 0;
    int width_ = 0;
    int height_ = 0;
    int workers_ = 1;
    int bandCount_ = 0;
    // Rows are grouped in slices of a power-of-two number of rows, so that a tall grid keeps a short
    // table; bands are runs of whole slices.
    int sliceShift_ = 0;
    int sliceCount_ = 0;
    std::vector<int> sliceBand_;
    // Band b is the slices [bandSlice_[b], bandSlice_[b + 1]).
    std::vector<int> bandSlice_;
    // Each band's work as planned, the bands heaviest first, and the order they are searched in.
    std::vector<uint64_t> bandWork_;
    std::vector<int> byWork_;
    std::vector<int> bandOrder_;
    // The work of each slice of the last search, and the grid it was measured on.
    std::vector<uint64_t> measured_;
    std::vector<uint64_t> weights_;
    int measuredMinZ_ = 0;
    int measuredShift_ = 0;
    float measuredCell_ = 0.0f;
    bool dense_ = true;
    int blocks_ = 0;
    int bucketCount_ = 0;
    int bucketShift_ = 0;
    // Block t's list for band b is lists_[t * bandCount_ + b].
    std::vector<FiledList> listStore_;
    FiledList* lists_ = nullptr;
    std::vector<BlockTally> tallies_;
    // Each block's bodies too large for the grid, and all of them in block order.
    std::vector<FiledList> largeLists_;
    std::vector<TriggerBody> large_;
    std::vector<Band> bands_;
    // Band b's events of bucket k are bands_[b].Out from bandStart_[b * (bucketCount_ + 1) + k] up
    // to the next.
    std::vector<int> bandStart_;
    std::vector<int> bucketStart_;
    // The buckets in the order the loop that orders them takes them.
    std::vector<int> bucketOrder_;
    std::vector<int> counts_;
};

// Inline: the gather files every body, so these run in its loop.
[[gnu::always_inline]] inline bool TriggerPairFinder::CellsOf(const Aabb& bounds, GridCellRange& cells, bool& outside) const {
    const float fx0 = bounds.Min.x;
    const float fz0 = bounds.Min.z;
    const float fx1 = bounds.Max.x;
    const float fz1 = bounds.Max.z;
    // A coordinate that is not a number fails every bounds comparison: such a body meets nothing.
    if (!(fx0 == fx0 && fz0 == fz0 && fx1 == fx1 && fz1 == fz1)) return false;
    int x0 = Cell(fx0);
    int z0 = Cell(fz0);
    int x1 = Cell(fx1);
    int z1 = Cell(fz1);
    // Bounds inside out (a negative radius) still overlap a box around them: take their cells the right way round.
    if (x1 < x0) std::swap(x0, x1);
    if (z1 < z0) std::swap(z0, z1);
    // Onto the planned grid: bodies that share a cell still share one after clamping.
    const int maxX = minX_ + width_ - 1;
    const int maxZ = minZ_ + height_ - 1;
    cells = GridCellRange{std::clamp(x0, minX_, maxX), std::clamp(z0, minZ_, maxZ), std::clamp(x1, minX_, maxX), std::clamp(z1, minZ_, maxZ)};
    outside = (cells.MinX != x0) | (cells.MinZ != z0) | (cells.MaxX != x1) | (cells.MaxZ != z1);
    return true;
}

[[gnu::always_inline]] inline void TriggerPairFinder::File(int block, const TriggerBody& body, const Aabb& bounds) {
    GridCellRange cells;
    bool outside = false;
    if (!CellsOf(bounds, cells, outside)) return;
    BlockTally& tally = tallies_[static_cast<size_t>(block)];
    tally.Outside += outside;
    const long long reach = (static_cast<long long>(cells.MaxX) - cells.MinX + 1) * (static_cast<long long>(cells.MaxZ) - cells.MinZ + 1);
    if (reach > LargeCells) {
        largeLists_[static_cast<size_t>(block)].Items.push_back(body);
        return;
    }
    tally.Entries += reach;
    FiledList* lists = &lists_[static_cast<size_t>(block) * static_cast<size_t>(bandCount_)];
    const int first = BandOfRow(cells.MinZ);
    const int last = BandOfRow(cells.MaxZ);
    for (int b = first; b <= last; ++b) {
        // Field by field: a record copied whole would be read back from where it was just built
        // in pieces, which stalls the load.
        TriggerBody& to = lists[b].Items.emplace_back();
        to.Center = body.Center;
        to.Radius = body.Radius;
        to.Filter = body.Filter;
        to.Id = body.Id;
    }
}

}  // namespace engine
