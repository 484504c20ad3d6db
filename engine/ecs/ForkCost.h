#pragma once
// What the items of one parallel loop cost, learnt from its own past runs, and so how many runners
// a run of it pays for. Forking is only worth it above a few tens of microseconds of work: handing
// work to the workers and joining them costs several microseconds even when they are awake, and a
// memory-bound loop gains little from runners that each get only a sliver. The choice only decides
// who runs which items, never what they compute, so learning from timings keeps results the same.
#include <algorithm>

namespace engine {

class ForkCost {
public:
    // Total work below which the loop runs on the calling thread (while the workers are awake, and
    // when they must first be woken), and the least each runner gets.
    static constexpr double kForkNs = 40'000.0;
    static constexpr double kWakeNs = 150'000.0;
    static constexpr double kRunnerNs = 20'000.0;

    // 1: run inline. Unknown loops run inline once, to be measured.
    int Runners(int count, int workers, bool workersAwake) const {
        if (!known_ || count <= 1) return 1;
        const double work = perItemNs_ * count;
        if (work < (workersAwake ? kForkNs : kWakeNs)) return 1;
        return std::clamp(static_cast<int>(work / kRunnerNs), 2, std::min(workers, count));
    }

    // Whether a run that goes inline is timed. Reading the clock around a loop far below the fork
    // threshold costs a good share of the loop: such a loop is timed one run in kSampleEvery, enough
    // to notice when it grows.
    bool TimesInline(int count) {
        if (!known_ || perItemNs_ * count >= kForkNs / 4.0) return true;
        return ++untimed_ % kSampleEvery == 0;
    }

    // A caller that knows its items are heavy (work run once a process, which could never be
    // measured before it is done) gives what one item costs; the site then starts from that guess
    // instead of running inline once to measure, and learns from its runs as any other.
    void Expect(double perItemNs) {
        if (known_ || !(perItemNs > 0.0)) return;
        perItemNs_ = perItemNs;
        known_ = true;
    }

    // `ns` is the busy time of every runner together: the work as one thread would have done it.
    void Learn(double ns, int count) {
        const double sample = ns / std::max(1, count);
        perItemNs_ = known_ ? 0.75 * perItemNs_ + 0.25 * sample : sample;
        known_ = true;
    }

private:
    static constexpr unsigned kSampleEvery = 16;
    double perItemNs_ = 0.0;
    unsigned untimed_ = 0;
    bool known_ = false;
};

}  // namespace engine
