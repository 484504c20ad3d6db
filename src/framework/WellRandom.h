#pragma once
// WELL512 pseudo-random generator with one process-wide state (16 words and an index), seeded from
// the local clock on first use. Main thread only: the state is shared and unguarded.
#include <array>
#include <cstdint>

class WellRandom {
public:
    static constexpr int StateSize = 16;
    using StateWords = std::array<std::uint32_t, StateSize>;

    // One WELL512 step; returns the new current word.
    static std::uint32_t NextUInt();
    // 0 when n is 0 (the state does not advance); else NextUInt() % n.
    static std::uint32_t NextBelow(std::uint32_t n);
    // min + NextUInt() % (max - min), max excluded. With max equal to min there is no range to draw
    // from: the result is min and the state does not advance.
    static int Range(int min, int max);

    // Reproducible runs and tests: fills the words from a generator seeded with `seed`, index 0.
    static void Seed(std::uint32_t seed);
    static void SetState(const StateWords& words, int index);
    static const StateWords& State();
    static int Index();
};
