#include "engine/core/Random.h"

#include <cmath>

namespace engine {
namespace {

Random::State& S() {
    static Random::State state{{123456789u, 362436069u, 521288629u, 88675123u}};
    return state;
}

}  // namespace

void Random::InitState(std::uint32_t seed) {
    // Spread the seed over the four words (a linear congruential walk), never all zero.
    State& s = S();
    std::uint32_t x = seed;
    for (auto& w : s.s) {
        x = 1812433253u * (x ^ (x >> 30)) + 1u;
        w = x;
    }
    if ((s.s[0] | s.s[1] | s.s[2] | s.s[3]) == 0) s.s[0] = 1;
}

std::uint32_t Random::NextUInt() {
    // xorshift128
    State& s = S();
    std::uint32_t t = s.s[0] ^ (s.s[0] << 11);
    s.s[0] = s.s[1];
    s.s[1] = s.s[2];
    s.s[2] = s.s[3];
    s.s[3] = s.s[3] ^ (s.s[3] >> 19) ^ t ^ (t >> 8);
    return s.s[3];
}

int Random::Range(int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive) return minInclusive;
    std::uint64_t span = static_cast<std::uint64_t>(static_cast<std::int64_t>(maxExclusive) - minInclusive);
    return static_cast<int>(minInclusive + static_cast<std::int64_t>(NextUInt() % span));
}

float Random::value() {
    // 24 random bits over [0, 1] inclusive of both ends.
    return static_cast<float>(NextUInt() >> 8) / static_cast<float>(0xFFFFFF);
}

float Random::Range(float minInclusive, float maxInclusive) {
    float t = value();
    return minInclusive + (maxInclusive - minInclusive) * t;
}

glm::vec2 Random::insideUnitCircle() {
    // Uniform over the disc: sqrt of a uniform radius fraction.
    float angle = value() * 6.28318530717958647692f;
    float radius = std::sqrt(value());
    return {radius * std::cos(angle), radius * std::sin(angle)};
}

Random::State Random::GetState() { return S(); }
void Random::SetState(const State& state) { S() = state; }

}  // namespace engine
