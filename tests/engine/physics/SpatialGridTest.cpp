#include "engine/physics/SpatialGrid.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "engine/ecs/JobScheduler.h"

using namespace engine;

namespace {

// Every body sharing a cell with `body`, itself left out, in body order and without repeats.
std::vector<int> Neighbours(const SpatialGrid& grid, int body) {
    std::vector<int> out;
    const GridCellRange& r = grid.RangeOf(body);
    for (int cx = r.MinX; cx <= r.MaxX; ++cx)
        for (int cz = r.MinZ; cz <= r.MaxZ; ++cz)
            grid.ForEachInCell(cx, cz, [&](int j) {
                if (j != body && (out.empty() || out.back() < j)) out.push_back(j);
            });
    return out;
}

}  // namespace

// A position that is not a number (a division by a zero length upstream) must not reach an int
// cast, and such bodies must not find each other in one shared cell.
TEST(SpatialGrid, BodiesAtPositionsThatAreNotNumbersMeetNobody) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    const std::vector<Aabb> bounds = {
        Aabb{{0.0f, 0.0f, 0.0f}, {1.0f, 0.0f, 1.0f}},
        Aabb{{0.5f, 0.0f, 0.5f}, {1.5f, 0.0f, 1.5f}},
        Aabb{{nan, 0.0f, nan}, {nan, 0.0f, nan}},
        Aabb{{nan, 0.0f, nan}, {nan, 0.0f, nan}},
        Aabb{{0.2f, 0.0f, nan}, {0.8f, 0.0f, 0.8f}},
        Aabb{{inf, 0.0f, 0.0f}, {inf, 0.0f, 1.0f}},
    };
    for (int workers : {1, 4}) {
        JobScheduler jobs;
        jobs.SetWorkerCount(workers);
        SpatialGrid grid;
        grid.Build(jobs, bounds, 1.0f);
        EXPECT_EQ(Neighbours(grid, 0), std::vector<int>{1}) << workers;
        EXPECT_EQ(Neighbours(grid, 1), std::vector<int>{0}) << workers;
        for (int body : {2, 3, 4}) {
            const GridCellRange& r = grid.RangeOf(body);
            EXPECT_LT(r.MaxX, r.MinX) << body;
            EXPECT_TRUE(Neighbours(grid, body).empty()) << body;
        }
        // An infinite coordinate is a number: clamped onto the far border, where it stays alone.
        EXPECT_TRUE(Neighbours(grid, 5).empty());
    }
}
