#pragma once
// How long one parallel loop takes on each number of runners, learnt from its own past runs, and so
// how many runners a run of it gets. The loop's wall time is what counts, not its work: handing work
// out and joining costs several microseconds, a memory-bound loop gains little from runners that
// each get a sliver, and a loop over what the runners have just written can be faster on them than
// on the calling thread, which would first have to pull it all out of their caches. So a loop tries
// each choice, keeps to the fastest and now and then tries a neighbour of it, in case the work
// changed. The choice only decides who runs which items, never what they compute, so learning from
// timings keeps results the same.
#include <algorithm>

namespace engine {

class ForkCost {
public:
    // Inline work below which a loop never forks (no choice can beat it), and below which it does
    // not wake sleeping workers.
    static constexpr double kTinyNs = 4'000.0;
    static constexpr double kWakeNs = 150'000.0;

    // 1: run inline. Unknown loops run inline first, to be measured.
    int Runners(int count, int workers, bool workersAwake) {
        if (count <= 1 || workers <= 1 || !choices_[0].known) return 1;
        const double inlineNs = choices_[0].perItemNs * count;
        if (inlineNs < kTinyNs) return 1;
        const int cap = std::min(count, workers);
        const int last = ChoiceOf(cap);
        if (!workersAwake) {
            if (inlineNs < kWakeNs) return 1;
            int best = -1;
            for (int k = 1; k <= last; ++k)
                if (choices_[k].known && (best < 0 || choices_[k].perItemNs < choices_[best].perItemNs)) best = k;
            return best < 0 ? RunnersOf(last, cap) : RunnersOf(best, cap);
        }
        // Each choice is first run twice and the faster run kept: a first fork often wakes the
        // workers or finds the items in other caches, and a choice learnt from that one run alone
        // could be passed over for the whole run of the program.
        for (int k = 1; k <= last; ++k)
            if (choices_[k].samples < 2) return RunnersOf(k, cap);
        const int best = Held(last);
        if (++calls_ < nextProbe_) return RunnersOf(best, cap);
        // A probe that finds the choice standing waits twice as long for the next one, up to a
        // bound: each probe runs a worse choice and hands the runners other items than the loops
        // around it, so a settled loop probes seldom yet still notices when its work changes. A
        // probe that found its neighbour faster than thought is soon repeated, to see whether it
        // stays so.
        probeGap_ = best == probedFrom_ && !again_ ? std::min(kProbeEveryMost, 2 * probeGap_) : kProbeEvery;
        probedFrom_ = best;
        nextProbe_ = calls_ + probeGap_;
        if (!again_) step_ = -step_;
        again_ = false;
        int neighbour = best + step_;
        if (neighbour < 0 || neighbour > last) neighbour = best - step_;
        if (neighbour < 0 || neighbour > last) return RunnersOf(best, cap);
        probed_ = neighbour;
        return RunnersOf(neighbour, cap);
    }

    // Whether a run that goes inline is timed. Reading the clock around a loop far below the fork
    // threshold costs a good share of the loop: such a loop is timed one run in kSampleEvery, enough
    // to notice when it grows.
    bool TimesInline(int count) {
        if (!choices_[0].known || choices_[0].perItemNs * count >= kTinyNs / 2.0) return true;
        return ++untimed_ % kSampleEvery == 0;
    }

    // A caller that knows its items are heavy (work run once a process, which could never be
    // measured before it is done) gives what one item costs inline; the site then starts from that
    // guess instead of running inline once to measure, and learns from its runs as any other.
    void Expect(double perItemNs) {
        Choice& inlined = choices_[0];
        if (inlined.known || !(perItemNs > 0.0)) return;
        inlined.perItemNs = perItemNs;
        inlined.known = true;
    }

    // The wall time of a run on `runners` runners (1: inline).
    void Learn(double ns, int count, int runners) {
        const int k = ChoiceOf(runners);
        Choice& c = choices_[k];
        double sample = ns / std::max(1, count);
        // One run the system took the core away from says little about the loop: it moves the
        // average by a tenth at most, no more than the margin a held choice keeps.
        if (c.samples >= 2) sample = std::min(sample, 1.5 * c.perItemNs);
        if (k == probed_) {
            probed_ = -1;
            if (c.known && sample < (1.0 - kHoldMargin) * c.perItemNs) {
                again_ = true;
                nextProbe_ = calls_ + kProbeEvery;
            }
        }
        if (c.samples == 0) {
            c.perItemNs = sample;
        } else if (c.samples < 2) {
            c.perItemNs = std::min(c.perItemNs, sample);
        } else {
            c.perItemNs = 0.8 * c.perItemNs + 0.2 * sample;
        }
        c.known = true;
        c.samples = std::min(c.samples + 1, 2);
    }

private:
    // Choices: 1, 2, 4, ... runners, the last one every worker.
    static constexpr int kChoices = 8;
    static constexpr unsigned kSampleEvery = 16;
    static constexpr unsigned kProbeEvery = 16;
    static constexpr unsigned kProbeEveryMost = 256;
    // A held choice gives way only to one faster by more than this share: two choices about level
    // would otherwise swap back and forth on noise, each swap handing the runners other items.
    static constexpr double kHoldMargin = 0.1;
    struct Choice {
        double perItemNs = 0.0;
        bool known = false;
        int samples = 0;  // up to 2
    };
    static int RunnersOf(int choice, int cap) { return std::min(cap, 1 << choice); }
    static int ChoiceOf(int runners) {
        int k = 0;
        while (k + 1 < kChoices && (1 << k) < runners) ++k;
        return k;
    }

    // The fastest choice, unless the one held is within the margin of it.
    int Held(int last) {
        int fastest = 0;
        for (int k = 1; k <= last; ++k)
            if (choices_[k].perItemNs < choices_[fastest].perItemNs) fastest = k;
        if (held_ < 0 || held_ > last || choices_[fastest].perItemNs * (1.0 + kHoldMargin) < choices_[held_].perItemNs)
            held_ = fastest;
        return held_;
    }

    Choice choices_[kChoices];
    int held_ = -1;
    int probedFrom_ = -1;
    int probed_ = -1;  // the choice the last probe ran, until its time is learnt
    int step_ = 1;
    bool again_ = false;
    unsigned calls_ = 0;
    unsigned nextProbe_ = kProbeEvery;
    unsigned probeGap_ = kProbeEvery;
    unsigned untimed_ = 0;
};

}  // namespace engine
