#include "engine/ecs/FrameCrew.h"

#include <chrono>
#include <thread>

#if defined(__x86_64__) || defined(__i386__)
#include <immintrin.h>
#endif

namespace engine {
namespace {

// A short busy wait, then the core is offered to others between looks.
void Backoff(int& spins) {
    if (++spins < 4096) {
#if defined(__x86_64__) || defined(__i386__)
        _mm_pause();
#endif
    } else {
        std::this_thread::yield();
    }
}

}  // namespace

FrameCrew::~FrameCrew() { Disband(); }

void FrameCrew::Disband() {
    Dismiss();
    // Helpers reference this crew: wait until every one called in has come and gone.
    while (alive_.load(std::memory_order_acquire) > 0) std::this_thread::yield();
}

void FrameCrew::Assemble(tbb::task_arena& arena, int helpers) {
    if (assembled_) return;
    assembled_ = true;
    const std::uint64_t epoch = epoch_.fetch_add(1, std::memory_order_acq_rel) + 1;
    for (int i = 0; i < helpers; ++i) {
        alive_.fetch_add(1, std::memory_order_acq_rel);
        arena.enqueue([this, epoch] { Help(epoch); });
    }
}

void FrameCrew::Dismiss() {
    if (!assembled_) return;
    assembled_ = false;
    // Helpers of this epoch leave at their next look; late arrivals leave at once.
    epoch_.fetch_add(1, std::memory_order_acq_rel);
}

long long FrameCrew::Run(const Spec& spec) {
    const std::uint64_t serial = ++serial_;
    Slot& slot = slots_[serial & 1];
    // Closed first, so a helper that comes in from here on sees it is not its loop.
    slot.serial.store(0, std::memory_order_seq_cst);
    for (int spins = 0; slot.inside.load(std::memory_order_seq_cst) != 0;) Backoff(spins);
    slot.spec = spec;
    slot.next.store(0, std::memory_order_relaxed);
    slot.joined.store(1, std::memory_order_relaxed);  // the caller
    slot.finished.store(0, std::memory_order_relaxed);
    slot.busyNs.store(0, std::memory_order_relaxed);
    slot.serial.store(serial, std::memory_order_seq_cst);
    posted_.store(serial, std::memory_order_release);
    Work(slot);
    for (int spins = 0; slot.finished.load(std::memory_order_acquire) < spec.count;) Backoff(spins);
    return slot.busyNs.load(std::memory_order_relaxed);
}

void FrameCrew::Help(std::uint64_t epoch) {
    std::uint64_t last = 0;
    int spins = 0;
    while (epoch_.load(std::memory_order_acquire) == epoch) {
        const std::uint64_t serial = posted_.load(std::memory_order_acquire);
        if (serial == last) {
            Backoff(spins);
            continue;
        }
        last = serial;
        spins = 0;
        Slot& slot = slots_[serial & 1];
        slot.inside.fetch_add(1, std::memory_order_seq_cst);
        if (slot.serial.load(std::memory_order_seq_cst) == serial &&
            slot.joined.fetch_add(1, std::memory_order_relaxed) < slot.spec.runners) {
            Work(slot);
        }
        slot.inside.fetch_sub(1, std::memory_order_seq_cst);
    }
    alive_.fetch_sub(1, std::memory_order_acq_rel);
}

void FrameCrew::Work(Slot& slot) {
    const auto start = std::chrono::steady_clock::now();
    const Spec& spec = slot.spec;
    for (int first; (first = slot.next.fetch_add(spec.grab, std::memory_order_relaxed)) < spec.count;) {
        const int last = first + spec.grab < spec.count ? first + spec.grab : spec.count;
        spec.run(spec.context, first, last);
        slot.finished.fetch_add(last - first, std::memory_order_release);
    }
    const auto ns = std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now() - start);
    slot.busyNs.fetch_add(static_cast<long long>(ns.count()), std::memory_order_relaxed);
}

}  // namespace engine
