#pragma once
// Runs the parallel part of jobs on TBB with a chosen number of workers. Work is handed out by
// chunk; whatever a job records is ordered by sort keys and by the job and chunk that recorded it,
// so results do not depend on how many workers ran it or which worker took which chunk.
#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstddef>
#include <deque>
#include <iterator>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

#include <tbb/blocked_range.h>
#include <tbb/parallel_for.h>
#include <tbb/task_arena.h>

#include "engine/ecs/BlockMergeSort.h"
#include "engine/ecs/ForkCost.h"
#include "engine/ecs/FrameCrew.h"
#include "engine/ecs/JobKey.h"

namespace engine {

class JobScheduler {
public:
    JobScheduler();
    ~JobScheduler();

    // 1 runs every job on the calling thread.
    void SetWorkerCount(int workers);
    int WorkerCount() const { return workers_; }

    static JobKey& CurrentKey();

    // A frame of the world: from its first fork that pays to EndFrame the workers stay awake.
    void BeginFrame() { frameOpen_ = true; }
    void EndFrame() {
        frameOpen_ = false;
        crew_.Dismiss();
    }

    // Calls body(i) for i in [0, count), chunk i tagged with its job key; returns when all are done.
    // Each call site (each body type) learns what its items cost and forks only when that pays,
    // onto as many runners as the work is worth.
    template <class F>
    void ParallelFor(int count, F&& body) {
        // A loop inside a loop's body runs there, under the enclosing item's key, on every worker
        // count alike: it takes no job number, which runners side by side would take from the one
        // counter in whatever order they came.
        if (InParallel()) {
            for (int i = 0; i < count; ++i) body(i);
            return;
        }
        const int job = nextJob_++;
        if (count <= 0) return;
        if (workers_ <= 1 || count == 1 || !arena_) {
            RunInline(job, count, body);
            return;
        }
        ForkCost& site = Site(SiteOf<std::remove_cvref_t<F>>());
        const int runners = site.Runners(count, workers_, frameOpen_ && crew_.Assembled());
        if (runners <= 1) {
            if (!site.TimesInline(count)) {
                RunInline(job, count, body);
                return;
            }
            const auto start = Clock::now();
            RunInline(job, count, body);
            site.Learn(Nanoseconds(Clock::now() - start), count, 1);
            return;
        }
        const auto start = Clock::now();
        // Each runner takes its share in pieces, then helps with the others': the load evens out
        // whatever the items cost.
        const int grab = std::max(1, count / (runners * 16));
        if (frameOpen_) {
            RunOnCrew(job, count, grab, runners, body);
        } else {
            RunOnPool(job, count, grab, runners, body);
        }
        site.Learn(Nanoseconds(Clock::now() - start), count, runners);
    }

    // The same, for items the caller knows to be heavy: `expectedItemNs` is what one is thought to
    // cost, taken as the call site's cost until a run of it has been measured.
    template <class F>
    void ParallelFor(int count, F&& body, double expectedItemNs) {
        if (workers_ > 1 && arena_ && !InParallel()) Site(SiteOf<std::remove_cvref_t<F>>()).Expect(expectedItemNs);
        ParallelFor(count, std::forward<F>(body));
    }

    // Sorts [begin, end) with the workers: blocks side by side, then merged in rounds, each step a
    // loop on the frame's crew, so the crew stays awake for the loops after it. Give the comparison
    // a total order (no equal keys) so the result is the same for any worker count.
    // Like a loop, a sort forks only once its measured cost pays.
    template <class It, class Compare>
    void ParallelSort(It begin, It end, Compare compare) {
        const int count = static_cast<int>(end - begin);
        if (workers_ <= 1 || !arena_ || count < 4096 || InParallel()) {
            std::sort(begin, end, compare);
            return;
        }
        ForkCost& site = Site(SiteOf<Compare>());
        const int runners = site.Runners(count, workers_, frameOpen_ && crew_.Assembled());
        if (runners <= 1) {
            const auto start = Clock::now();
            std::sort(begin, end, compare);
            site.Learn(Nanoseconds(Clock::now() - start), count, 1);
            return;
        }
        using T = std::iter_value_t<It>;
        static_assert(std::contiguous_iterator<It> && std::is_trivially_copyable_v<T> &&
                      alignof(T) <= alignof(std::max_align_t), "the merge rounds copy items through raw scratch room");
        sortScratch_.resize((static_cast<std::size_t>(count) * sizeof(T) + sizeof(std::max_align_t) - 1) / sizeof(std::max_align_t));
        // The sort records nothing: its loops take no job numbers, so the loops after it are
        // numbered as on one worker.
        const int job = nextJob_;
        const auto start = Clock::now();
        BlockMergeSort::Sort(std::to_address(begin), reinterpret_cast<T*>(sortScratch_.data()), static_cast<std::size_t>(count),
                             runners, compare, [this](int n, auto&& body) { ParallelFor(n, body); });
        nextJob_ = job;
        site.Learn(Nanoseconds(Clock::now() - start), count, runners);
    }

    // A job number for work recorded from the main thread between jobs.
    int NextJobSerial() { return nextJob_++; }

private:
    using Clock = std::chrono::steady_clock;
    static double Nanoseconds(Clock::duration d) { return std::chrono::duration<double, std::nano>(d).count(); }
    // True on a thread running a loop's items (inline or as a runner): a loop started there runs
    // inline.
    static bool& InParallel();
    // A number per body type names a call site: an index, so finding its costs is no hash look-up.
    static int NextSite();
    template <class F>
    static int SiteOf() {
        static const int site = NextSite();
        return site;
    }
    // A deque keeps the sites in place as it grows: a loop inside a loop's body may add one.
    ForkCost& Site(int site) {
        if (static_cast<std::size_t>(site) >= sites_.size()) sites_.resize(static_cast<std::size_t>(site) + 1);
        return sites_[static_cast<std::size_t>(site)];
    }
    // While a thread runs a loop's items: marks it inside and puts its key back afterwards, even
    // when an item throws (the frame that catches it goes on with later loops).
    struct RunningItems {
        JobKey saved = CurrentKey();
        RunningItems() { InParallel() = true; }
        ~RunningItems() {
            InParallel() = false;
            CurrentKey() = saved;
        }
        RunningItems(const RunningItems&) = delete;
        RunningItems& operator=(const RunningItems&) = delete;
    };
    template <class F>
    struct CrewContext {
        F* body;
        int job;
        static void Run(void* context, int first, int last) {
            const CrewContext& c = *static_cast<const CrewContext*>(context);
            const RunningItems running;
            for (int i = first; i < last; ++i) {
                CurrentKey() = JobKey{c.job, i};
                (*c.body)(i);
            }
        }
    };
    template <class F>
    void RunOnPool(int job, int count, int grab, int runners, F& body) {
        std::atomic<int> next{0};
        arena_->execute([&] {
            tbb::parallel_for(
                0, runners, 1,
                [&](int) {
                    const RunningItems running;
                    for (int first; (first = next.fetch_add(grab, std::memory_order_relaxed)) < count;) {
                        const int last = std::min(count, first + grab);
                        for (int i = first; i < last; ++i) {
                            CurrentKey() = JobKey{job, i};
                            body(i);
                        }
                    }
                },
                tbb::static_partitioner());
        });
    }
    template <class F>
    void RunOnCrew(int job, int count, int grab, int runners, F& body) {
        crew_.Assemble(*arena_, workers_ - 1);
        CrewContext<F> context{&body, job};
        FrameCrew::Spec spec;
        spec.run = &CrewContext<F>::Run;
        spec.context = &context;
        spec.count = count;
        spec.grab = grab;
        spec.runners = runners;
        crew_.Run(spec);
    }
    template <class F>
    static void RunInline(int job, int count, F& body) {
        const RunningItems running;
        for (int i = 0; i < count; ++i) {
            CurrentKey() = JobKey{job, i};
            body(i);
        }
    }

    int workers_ = 1;
    int nextJob_ = 0;
    bool frameOpen_ = false;
    std::unique_ptr<tbb::task_arena> arena_;
    FrameCrew crew_;  // after the arena: its helpers are gone before the arena goes
    std::deque<ForkCost> sites_;
    std::vector<std::max_align_t> sortScratch_;  // kept between sorts: a steady sort allocates nothing
};

}  // namespace engine
