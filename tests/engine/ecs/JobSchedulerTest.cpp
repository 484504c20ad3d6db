// Loops of one frame on the crew that stays awake between them: every item runs once with its own
// job key, back-to-back loops of very different sizes and a sort between them come out as on one
// worker, a sort gives std::sort's order on any worker count, in a frame or outside one, a loop
// inside an item runs under its key, a scheduler dropped mid-frame lets its crew go, and a loop said
// to be heavy forks at once.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <mutex>
#include <numeric>
#include <set>
#include <thread>
#include <vector>

#include "engine/ecs/JobScheduler.h"

using namespace engine;

namespace {

// Enough work an item that the bigger loops are worth forking once they have been measured.
int Churn(int i) {
    unsigned x = static_cast<unsigned>(i) * 2654435761u + 1u;
    for (int k = 0; k < 400; ++k) x = x * 1664525u + 1013904223u;
    return static_cast<int>(x >> 8);
}

struct LoopRecord {
    std::vector<int> values;
    std::vector<JobKey> keys;
};

// Three loops a frame (small, large, large again) and a sort, over several frames.
std::vector<LoopRecord> RunFrames(JobScheduler& jobs, int frames) {
    std::vector<LoopRecord> out;
    for (int frame = 0; frame < frames; ++frame) {
        jobs.BeginFrame();
        for (int count : {3, 2000, 700}) {
            LoopRecord r;
            r.values.assign(static_cast<std::size_t>(count), 0);
            r.keys.assign(static_cast<std::size_t>(count), JobKey{});
            jobs.ParallelFor(count, [&](int i) {
                r.values[static_cast<std::size_t>(i)] += Churn(i + frame);
                r.keys[static_cast<std::size_t>(i)] = JobScheduler::CurrentKey();
            });
            out.push_back(std::move(r));
        }
        std::vector<int> sorted(5000);
        for (int i = 0; i < 5000; ++i) sorted[static_cast<std::size_t>(i)] = Churn(i * 7 + frame);
        jobs.ParallelSort(sorted.begin(), sorted.end(), [](int a, int b) { return a < b; });
        out.push_back(LoopRecord{sorted, {}});
        jobs.EndFrame();
    }
    return out;
}

bool SameKeys(const std::vector<JobKey>& a, const std::vector<JobKey>& b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (a[i].Job != b[i].Job || a[i].Chunk != b[i].Chunk) return false;
    return true;
}

}  // namespace

TEST(JobScheduler, FrameLoopsOnTheCrewMatchOneWorker) {
    JobScheduler one;
    const std::vector<LoopRecord> expected = RunFrames(one, 6);
    for (int workers : {2, 8}) {
        JobScheduler many;
        many.SetWorkerCount(workers);
        const std::vector<LoopRecord> got = RunFrames(many, 6);
        ASSERT_EQ(got.size(), expected.size());
        for (std::size_t l = 0; l < got.size(); ++l) {
            EXPECT_EQ(got[l].values, expected[l].values) << workers << " workers, loop " << l;
            EXPECT_TRUE(SameKeys(got[l].keys, expected[l].keys)) << workers << " workers, loop " << l;
        }
    }
}

TEST(JobScheduler, ASortGivesStdSortsOrderOnAnyWorkerCount) {
    struct Pair {
        int key;
        int tie;
    };
    for (int workers : {1, 3, 8}) {
        JobScheduler jobs;
        jobs.SetWorkerCount(workers);
        std::atomic<bool> onWorker{false};
        const std::thread::id caller = std::this_thread::get_id();
        // Sorts of one call site learn what they cost: the later rounds are worth forking.
        for (int round = 0; round < 4; ++round) {
            for (const int count : {4096, 30011, 120011}) {
                std::vector<Pair> values(static_cast<std::size_t>(count));
                for (int i = 0; i < count; ++i) values[static_cast<std::size_t>(i)] = Pair{Churn(i + round) % 97, i};
                std::vector<Pair> expected = values;
                auto less = [](const Pair& a, const Pair& b) { return a.key != b.key ? a.key < b.key : a.tie < b.tie; };
                std::sort(expected.begin(), expected.end(), less);
                const bool inFrame = round % 2 == 1;
                if (inFrame) jobs.BeginFrame();
                jobs.ParallelSort(values.begin(), values.end(), [&](const Pair& a, const Pair& b) {
                    if (std::this_thread::get_id() != caller) onWorker.store(true, std::memory_order_relaxed);
                    return less(a, b);
                });
                if (inFrame) jobs.EndFrame();
                bool same = true;
                for (std::size_t i = 0; i < values.size() && same; ++i)
                    same = values[i].key == expected[i].key && values[i].tie == expected[i].tie;
                EXPECT_TRUE(same) << workers << " workers, " << count << " items, round " << round;
            }
        }
        EXPECT_EQ(onWorker.load(), workers > 1) << workers << " workers";
    }
}

TEST(JobScheduler, DroppedMidFrameItsCrewLeaves) {
    for (int round = 0; round < 3; ++round) {
        JobScheduler jobs;
        jobs.SetWorkerCount(8);
        jobs.BeginFrame();
        std::vector<int> v(3000, 0);
        for (int pass = 0; pass < 3; ++pass) jobs.ParallelFor(3000, [&](int i) { v[static_cast<std::size_t>(i)] += Churn(i) & 1; });
        int expected = 0;
        for (int i = 0; i < 3000; ++i) expected += 3 * (Churn(i) & 1);
        EXPECT_EQ(std::accumulate(v.begin(), v.end(), 0), expected);
        // No EndFrame: the scheduler goes with its crew still called in.
    }
}

// A loop started inside a loop's item runs there, under that item's key, and takes no job number:
// side by side on several workers the inner loops would otherwise number themselves in whatever
// order they ran.
TEST(JobScheduler, ALoopInsideAnItemRunsUnderTheItemsKeyOnAnyWorkerCount) {
    auto run = [](int workers) {
        JobScheduler jobs;
        jobs.SetWorkerCount(workers);
        std::vector<JobKey> inner(2000 * 2);
        std::vector<JobKey> after;
        for (int frame = 0; frame < 4; ++frame) {
            jobs.BeginFrame();
            jobs.ParallelFor(2000, [&](int i) {
                Churn(i);
                jobs.ParallelFor(2, [&](int k) { inner[static_cast<std::size_t>(i * 2 + k)] = JobScheduler::CurrentKey(); });
            });
            jobs.ParallelFor(1, [&](int) { after.push_back(JobScheduler::CurrentKey()); });
            jobs.EndFrame();
        }
        return std::make_pair(inner, after);
    };
    const auto [inner, after] = run(1);
    for (int i = 0; i < 2000; ++i) {
        EXPECT_EQ(inner[static_cast<std::size_t>(i * 2)].Chunk, i);
        EXPECT_EQ(inner[static_cast<std::size_t>(i * 2 + 1)].Chunk, i);
    }
    const auto [innerMany, afterMany] = run(8);
    EXPECT_TRUE(SameKeys(innerMany, inner));
    EXPECT_TRUE(SameKeys(afterMany, after));
}

namespace {

struct OnceRun {
    std::vector<JobKey> keys;
    std::set<std::thread::id> threads;
    int nextJob = 0;
};

// A loop that runs once, its items said to cost `expectedNs` each (0: nothing said), then a plain
// loop to read the job number that follows.
OnceRun RunOnce(JobScheduler& jobs, double expectedNs) {
    OnceRun run;
    run.keys.resize(16);
    std::mutex mutex;
    const auto body = [&](int i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
        const std::lock_guard lock(mutex);
        run.keys[static_cast<std::size_t>(i)] = JobScheduler::CurrentKey();
        run.threads.insert(std::this_thread::get_id());
    };
    if (expectedNs > 0.0) {
        jobs.ParallelFor(16, body, expectedNs);
    } else {
        jobs.ParallelFor(16, body);
    }
    jobs.ParallelFor(1, [&](int) { run.nextJob = JobScheduler::CurrentKey().Job; });
    return run;
}

}  // namespace

// Work done once a process can never be measured before it runs: said to be heavy, it forks on its
// first run, with the keys and job numbers of one worker; unsaid, it runs inline once.
TEST(JobScheduler, ALoopSaidToBeHeavyForksOnItsFirstRun) {
    JobScheduler one;
    const OnceRun expected = RunOnce(one, 5'000'000.0);
    EXPECT_EQ(expected.threads.size(), 1u);
    for (double said : {5'000'000.0, 0.0}) {
        JobScheduler eight;
        eight.SetWorkerCount(8);
        const OnceRun got = RunOnce(eight, said);
        EXPECT_TRUE(SameKeys(got.keys, expected.keys)) << said;
        EXPECT_EQ(got.nextJob, expected.nextJob) << said;
        if (said > 0.0) {
            EXPECT_GT(got.threads.size(), 1u);
        } else {
            EXPECT_EQ(got.threads, std::set<std::thread::id>{std::this_thread::get_id()});
        }
    }
}
