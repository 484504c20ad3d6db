#pragma once
// Runs the parallel part of jobs on TBB with a chosen number of workers. Work is handed out by
// chunk; whatever a job records is ordered by sort keys and by the job and chunk that recorded it,
// so results do not depend on how many workers ran it or which worker took which chunk.
#include <algorithm>
#include <atomic>
#include <memory>

#include <tbb/blocked_range.h>
#include <tbb/parallel_for.h>
#include <tbb/parallel_sort.h>
#include <tbb/task_arena.h>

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

    // Calls body(i) for i in [0, count), chunk i tagged with its job key; returns when all are done.
    template <class F>
    void ParallelFor(int count, F&& body) {
        const int job = nextJob_++;
        if (count <= 0) return;
        if (workers_ <= 1 || count == 1 || !arena_) {
            const JobKey saved = CurrentKey();
            for (int i = 0; i < count; ++i) {
                CurrentKey() = JobKey{job, i};
                body(i);
            }
            CurrentKey() = saved;
            return;
        }
        // One runner per worker, each taking the next chunks from a shared counter: a few
        // microseconds to start, and the load evens out whatever the chunks cost.
        const int runners = std::min(count, workers_);
        const int grab = std::max(1, count / (runners * 16));
        std::atomic<int> next{0};
        arena_->execute([&] {
            tbb::parallel_for(
                0, runners, 1,
                [&](int) {
                    const JobKey saved = CurrentKey();
                    for (int first; (first = next.fetch_add(grab, std::memory_order_relaxed)) < count;) {
                        const int last = std::min(count, first + grab);
                        for (int i = first; i < last; ++i) {
                            CurrentKey() = JobKey{job, i};
                            body(i);
                        }
                    }
                    CurrentKey() = saved;
                },
                tbb::static_partitioner());
        });
    }

    // Sorts [begin, end) with the workers. Give the comparison a total order (no equal keys) so
    // the result is the same for any worker count.
    template <class It, class Compare>
    void ParallelSort(It begin, It end, Compare compare) {
        if (workers_ <= 1 || !arena_ || end - begin < 4096) {
            std::sort(begin, end, compare);
            return;
        }
        arena_->execute([&] { tbb::parallel_sort(begin, end, compare); });
    }

    // A job number for work recorded from the main thread between jobs.
    int NextJobSerial() { return nextJob_++; }

private:
    int workers_ = 1;
    int nextJob_ = 0;
    std::unique_ptr<tbb::task_arena> arena_;
};

}  // namespace engine
