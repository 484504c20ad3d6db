/*
 * Sets up the worker arena and holds the per-thread and process-wide state that the scheduler's
 * loops use to tag items and to notice nesting.
 */
#include "engine/ecs/JobScheduler.h"

#include <algorithm>

namespace engine {

JobScheduler::JobScheduler() = default;
JobScheduler::~JobScheduler() = default;

void JobScheduler::SetWorkerCount(int workers) {
    // The crew goes first, because its helpers work in the arena destroyed below.
    crew_.Disband();
    frameOpen_ = false;
    workers_ = std::max(1, workers);
    arena_.reset();
    if (workers_ > 1) {
        arena_ = std::make_unique<tbb::task_arena>(workers_);
    }
}

int JobScheduler::NextSite() {
    static std::atomic<int> next{0};
    return next.fetch_add(1, std::memory_order_relaxed);
}

bool& JobScheduler::InParallel() {
    static thread_local bool inside = false;
    return inside;
}

JobKey& JobScheduler::CurrentKey() {
    static thread_local JobKey key;
    return key;
}

}  // namespace engine
