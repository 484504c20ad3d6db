#pragma once
// The one random generator that the entity systems share, on the resource entity. Drawn from only
// through read-write singleton access, so every system advances the same sequence.
#include <cstdint>

#include "engine/math/MathRandom.h"

struct RandomGenerator {
    static constexpr std::uint32_t BakedSeed = 270369u;

    engine::MathRandom Random;
};
