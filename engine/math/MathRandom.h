#pragma once
// The entity world's random generator: a 32-bit xorshift (13, 17, 5). Every draw is computed from
// the state before the step and then advances the state once, so a value of the state fully fixes
// the sequence. Plain data: it can live in a component and be copied into jobs.
#include <cstdint>

#include "engine/math/MathTypes.h"

namespace engine {

struct MathRandom {
    uint32_t state = 0;

    MathRandom() = default;
    // The value is the state itself (not mixed). A zero state would stay zero forever.
    explicit MathRandom(uint32_t initialState) : state(initialState) {}

    // Returns the state before the step, then steps.
    uint32_t NextState();
    // Uniform in [0, 1): the float with 1.0's sign and exponent and the state's top 23 bits as
    // mantissa, minus 1.
    float NextFloat();
    // Uniform in [min, max).
    float NextFloat(float min, float max);
    float2 NextFloat2();
    float3 NextFloat3();
    // Uniform integer in [0, max) (0 when max <= 0) and in [min, max) (min when max <= min).
    int32_t NextInt(int32_t max);
    int32_t NextInt(int32_t min, int32_t max);
    uint32_t NextUInt();
    bool NextBool();
};

}  // namespace engine
