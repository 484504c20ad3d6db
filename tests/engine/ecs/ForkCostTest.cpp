#include "engine/ecs/ForkCost.h"

#include <gtest/gtest.h>

#include <map>

using engine::ForkCost;

namespace {

constexpr int kItems = 1000;
constexpr int kWorkers = 8;

// A loop whose nanoseconds per item on each runner count are given: runs it as the site chooses and
// feeds back what that took, as the scheduler does.
struct SimulatedLoop {
    std::map<int, double> perItemNs;
    ForkCost site;

    int Step(double disturbance = 1.0) {
        const int runners = site.Runners(kItems, kWorkers, true);
        site.Learn(perItemNs.at(runners) * kItems * disturbance, kItems, runners);
        return runners;
    }
    // How many of the next `calls` runs went elsewhere than `runners`.
    int Astray(int calls, int runners) {
        int astray = 0;
        for (int i = 0; i < calls; ++i) astray += Step() != runners;
        return astray;
    }
};

}  // namespace

// All workers a little ahead of half of them: one run the system disturbed must not send the loop
// to the slower choice for the runs after it.
TEST(ForkCost, OneDisturbedRunKeepsTheChoice) {
    SimulatedLoop loop{{{1, 100.0}, {2, 55.0}, {4, 30.0}, {8, 27.0}}, {}};
    for (int i = 0; i < 300; ++i) loop.Step();
    for (int i = 0; i < 64 && loop.Step(10.0) != 8; ++i) {
    }
    EXPECT_LE(loop.Astray(20, 8), 1);
}

// The first fork on all workers often wakes them or finds the items in other caches: that run alone
// must not keep the loop on fewer workers.
TEST(ForkCost, ADisturbedFirstForkDoesNotDecideTheChoice) {
    SimulatedLoop loop{{{1, 100.0}, {2, 55.0}, {4, 30.0}, {8, 20.0}}, {}};
    bool first = true;
    for (int i = 0; i < 10; ++i) {
        const int runners = loop.site.Runners(kItems, kWorkers, true);
        const double disturbance = runners == 8 && first ? 5.0 : 1.0;
        if (runners == 8) first = false;
        loop.site.Learn(loop.perItemNs.at(runners) * kItems * disturbance, kItems, runners);
    }
    EXPECT_LE(loop.Astray(60, 8), 3);
}

// A settled loop tries other choices seldom, yet still finds one that has become faster.
TEST(ForkCost, ProbesThinOutButStillFindAChangedLoop) {
    SimulatedLoop loop{{{1, 100.0}, {2, 55.0}, {4, 40.0}, {8, 20.0}}, {}};
    for (int i = 0; i < 300; ++i) loop.Step();
    EXPECT_LE(loop.Astray(2000, 8), 12);
    // The work changes so that half the workers now beat all of them; only a probe can tell.
    loop.perItemNs[4] = 10.0;
    for (int i = 0; i < 600; ++i) loop.Step();
    EXPECT_LE(loop.Astray(100, 4), 2);
}
