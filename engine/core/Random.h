#pragma once
// The engine random used by scene code (reward rolls, shuffles, ring points). Seedable; one stream.
#include <cstdint>

#include <glm/vec2.hpp>

namespace engine {

class Random {
public:
    static void InitState(std::uint32_t seed);
    static int Range(int minInclusive, int maxExclusive);  // returns min when max <= min
    static float Range(float minInclusive, float maxInclusive);
    static float value();  // [0, 1]
    static glm::vec2 insideUnitCircle();
    static std::uint32_t NextUInt();

    struct State {
        std::uint32_t s[4];
    };
    static State GetState();
    static void SetState(const State& state);
};

}  // namespace engine
