/*
 * Runs parallel loops on the calling thread and on helper threads that keep polling between loops.
 * Assemble opens an epoch and enqueues the helpers; each claims a seat and watches posted_ until
 * Dismiss moves the epoch on. Run fills one of two slots, publishes its serial, works as seat 0
 * and waits until the finished count covers the items. Caller and helpers go through the same
 * Work, taking ranges from the slot's shares by atomic counters.
 */
#include "engine/ecs/FrameCrew.h"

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
    const int seats = helpers < kMaxRunners - 1 ? helpers : kMaxRunners - 1;
    seats_.store(seats, std::memory_order_relaxed);
    for (int k = 0; k < seats; ++k) {
        // Counted before the task is queued, so Disband cannot see zero while a helper has yet to
        // start.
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

void FrameCrew::Run(const Spec& spec) {
    const std::uint64_t serial = ++serial_;
    Slot& slot = slots_[serial & 1];
    // Closed first, so a helper that comes in from here on sees it is not its loop.
    slot.serial.store(0, std::memory_order_seq_cst);
    // Run clears serial and then reads inside, while a helper raises inside and then reads serial.
    // With sequentially consistent order at least one sees the other, so the spec is not rewritten
    // under a helper that is using it.
    for (int spins = 0; slot.inside.load(std::memory_order_seq_cst) != 0;) Backoff(spins);
    slot.spec = spec;
    slot.spec.runners = spec.runners < 1 ? 1 : spec.runners < kMaxRunners ? spec.runners : kMaxRunners;
    const int runners = slot.spec.runners;
    for (int seat = 0; seat < runners; ++seat) {
        Share& share = slot.shares[seat];
        // Ten items on three runners split into [0,3), [3,6) and [6,10). The product is taken in
        // 64 bits because count times seat can overflow an int.
        share.next.store(static_cast<int>(static_cast<long long>(spec.count) * seat / runners), std::memory_order_relaxed);
        share.end = static_cast<int>(static_cast<long long>(spec.count) * (seat + 1) / runners);
    }
    slot.finished.store(0, std::memory_order_relaxed);
    // Published only after the spec, shares and finished count are set, since a matching serial
    // lets helpers in.
    slot.serial.store(serial, std::memory_order_seq_cst);
    posted_.store(serial, std::memory_order_release);
    Work(slot, 0);
    // Waits for items, not helpers: one may still be inside the slot, but finds nothing left to
    // take.
    for (int spins = 0; slot.finished.load(std::memory_order_acquire) < spec.count;) Backoff(spins);
}

int FrameCrew::ClaimSeat(std::uint64_t epoch) {
    struct Last {
        const FrameCrew* crew = nullptr;
        int seat = 0;
    };
    thread_local Last last;
    auto take = [&](int seat) {
        // A seat is free while its mark is below this epoch, so seats need no release; the
        // exchange lets one thread win.
        std::uint64_t was = claimed_[seat].load(std::memory_order_relaxed);
        return was < epoch && claimed_[seat].compare_exchange_strong(was, epoch, std::memory_order_acq_rel);
    };
    const int seats = seats_.load(std::memory_order_relaxed);
    int seat = 0;
    if (last.crew == this && last.seat >= 1 && last.seat <= seats && take(last.seat)) {
        seat = last.seat;
    } else {
        for (int s = 1; s <= seats && seat == 0; ++s)
            if (take(s)) seat = s;
    }
    if (seat != 0) last = Last{this, seat};
    return seat;
}

void FrameCrew::Help(std::uint64_t epoch) {
    const int seat = epoch_.load(std::memory_order_acquire) == epoch ? ClaimSeat(epoch) : 0;
    if (seat == 0) {
        alive_.fetch_sub(1, std::memory_order_acq_rel);
        return;
    }
    // Serials start at 1, so 0 means no loop seen yet.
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
        if (slot.serial.load(std::memory_order_seq_cst) == serial && seat < slot.spec.runners) Work(slot, seat);
        slot.inside.fetch_sub(1, std::memory_order_seq_cst);
    }
    alive_.fetch_sub(1, std::memory_order_acq_rel);
}

int FrameCrew::TakeFrom(Slot& slot, Share& share) {
    const Spec& spec = slot.spec;
    int done = 0;
    // The counter may run past the end. With share [6,10) and grab 3, takers get [6,9) and [9,10),
    // and the next reads 12 and stops.
    for (int first; (first = share.next.fetch_add(spec.grab, std::memory_order_relaxed)) < share.end;) {
        const int last = first + spec.grab < share.end ? first + spec.grab : share.end;
        spec.run(spec.context, first, last);
        done += last - first;
    }
    return done;
}

void FrameCrew::Work(Slot& slot, int seat) {
    const int runners = slot.spec.runners;
    // Its own share first, then the others' in seat order from its own.
    int done = 0;
    for (int k = 0; k < runners; ++k) done += TakeFrom(slot, slot.shares[(seat + k) % runners]);
    // Added once, after this runner's last item; the release pairs with the acquire in Run, making
    // the items' writes visible to the caller.
    if (done > 0) slot.finished.fetch_add(done, std::memory_order_release);
}

}  // namespace engine
