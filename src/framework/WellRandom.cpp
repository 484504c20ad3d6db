/*
 * Draws numbers from one shared state that Shared() builds on first use. NextUInt advances that
 * state, NextBelow and Range reduce a single draw by remainder, and Seed or SetState replaces it
 * so that the draws that follow can be repeated.
 */
#include "framework/WellRandom.h"

#include <random>

#include "engine/core/Clock.h"

namespace {

struct WellState {
    WellRandom::StateWords words{};
    int index = 0;
};

void Fill(WellState& s, std::uint32_t seed) {
    std::mt19937 source(seed);
    for (auto& w : s.words) w = source() >> 1;  // non-negative 31-bit draws
    s.index = 0;
}

WellState& Shared() {
    static WellState state = [] {
        WellState s;
        const auto ticks = engine::Clock::LocalNow().Ticks();
        Fill(s, static_cast<std::uint32_t>(static_cast<std::uint64_t>(ticks) & 0xFFFFFFFFu));
        return s;
    }();
    return state;
}

}  // namespace

std::uint32_t WellRandom::NextUInt() {
    WellState& s = Shared();
    auto& st = s.words;
    int i = s.index;
    std::uint32_t a = st[i];
    // The mask with 15 wraps the offset around the 16 words.
    std::uint32_t c = st[(i + 13) & 15];
    const std::uint32_t b = a ^ c ^ (a << 16) ^ (c << 15);
    c = st[(i + 9) & 15];
    c ^= c >> 11;
    a = b ^ c;
    st[i] = a;
    const std::uint32_t d = a ^ ((a << 5) & 0xDA442D20u);
    // Steps the index back by one without going negative: 15 becomes 14 and 0 becomes 15.
    i = (i + 15) & 15;
    s.index = i;
    a = st[i];
    st[i] = a ^ b ^ d ^ (a << 2) ^ (b << 18) ^ (c << 28);
    return st[i];
}

std::uint32_t WellRandom::NextBelow(std::uint32_t n) {
    if (n == 0) return 0;
    return NextUInt() % n;
}

int WellRandom::Range(int min, int max) {
    if (max == min) return min;
    // 64-bit because the distance between two ints can exceed an int, as from -2147483648 to
    // 2147483647.
    const std::int64_t span = static_cast<std::int64_t>(max) - static_cast<std::int64_t>(min);
    const std::int64_t draw = static_cast<std::int64_t>(NextUInt());
    // The remainder keeps the sign of the non-negative draw, so a reversed range (max < min) yields
    // values from min up to min + |span| - 1.
    return static_cast<int>(static_cast<std::int64_t>(min) + draw % span);
}

void WellRandom::Seed(std::uint32_t seed) {
    Fill(Shared(), seed);
}

void WellRandom::SetState(const StateWords& words, int index) {
    WellState& s = Shared();
    s.words = words;
    // Folds any index, negative ones included, into 0 to 15: 16 becomes 0 and -1 becomes 15.
    s.index = ((index % StateSize) + StateSize) % StateSize;
}

// Refers to the live words, which later draws change; a snapshot needs a copy together with
// Index().
const WellRandom::StateWords& WellRandom::State() {
    return Shared().words;
}

int WellRandom::Index() {
    return Shared().index;
}
