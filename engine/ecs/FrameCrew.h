#pragma once
// The workers of one frame, kept awake from the frame's first fork to its end. A pool thread that
// goes to sleep between two forks costs tens of microseconds to wake, which is more than many of a
// frame's loops take; the crew watches for the next posted loop instead, and leaves when the frame
// ends so the workers sleep between frames. Loops are posted from one thread at a time.
// Every runner has a seat (the caller 0, each helper its own) and a share of the items by its seat:
// runners do not meet on one counter per item, and a loop after a loop over the same entities hands
// each runner the part it has just had in its cache. A pool thread takes back the seat it had in
// the crew before, when it is free, so this frame's loops also meet what the same thread wrote in
// the last frame's. A runner done with its share takes from the others', so a late or slow runner
// holds nobody up.
#include <atomic>
#include <cstdint>

#include <tbb/task_arena.h>

namespace engine {

class FrameCrew {
public:
    static constexpr int kMaxRunners = 64;

    // One loop: items [0, count) handed out `grab` at a time to the runners in seats [0, runners).
    struct Spec {
        void (*run)(void* context, int first, int last) = nullptr;
        void* context = nullptr;
        int count = 0;
        int grab = 1;
        int runners = 1;
    };

    FrameCrew() = default;
    FrameCrew(const FrameCrew&) = delete;
    FrameCrew& operator=(const FrameCrew&) = delete;
    ~FrameCrew();

    // Calls `helpers` pool threads of the arena in (at most kMaxRunners - 1); they stay until Dismiss.
    void Assemble(tbb::task_arena& arena, int helpers);
    void Dismiss();
    // Dismisses and waits until every helper called in has left (before the arena goes).
    void Disband();
    bool Assembled() const { return assembled_; }

    // Runs the loop on the calling thread and the crew; returns when every item is done.
    void Run(const Spec& spec);

private:
    // One runner's share, on a line of its own: its owner takes from it undisturbed until done.
    struct alignas(64) Share {
        std::atomic<int> next{0};
        int end = 0;
    };
    // Two slots taken in turn: a helper late to one loop finds the next one in the other slot, and a
    // slot is only filled again once every helper that looked into it has left.
    struct Slot {
        Spec spec;
        std::atomic<std::uint64_t> serial{0};
        alignas(64) std::atomic<int> finished{0};
        alignas(64) std::atomic<int> inside{0};
        Share shares[kMaxRunners];
    };
    void Help(std::uint64_t epoch);
    // A seat of this epoch for the calling thread: the one it had last, when that is free.
    int ClaimSeat(std::uint64_t epoch);
    static void Work(Slot& slot, int seat);
    static int TakeFrom(Slot& slot, Share& share);

    Slot slots_[2];
    std::atomic<std::uint64_t> posted_{0};  // serial of the latest loop
    std::atomic<std::uint64_t> epoch_{0};
    std::atomic<int> alive_{0};  // helpers called in and not yet gone
    std::atomic<int> seats_{0};  // helpers' seats of the current epoch: 1 .. seats_
    // The epoch in which each seat was last taken.
    std::atomic<std::uint64_t> claimed_[kMaxRunners] = {};
    std::uint64_t serial_ = 0;
    bool assembled_ = false;
};

}  // namespace engine
