/*
 * Turns a 32-bit state into floats, integers and booleans. Each scalar draw steps the state
 * exactly once, even for an empty integer range, so the arguments never shift later draws. Vector
 * draws take one step per component, x first.
 */
#include "engine/math/MathRandom.h"

#include <cstring>

namespace engine {

uint32_t MathRandom::NextState() {
    const uint32_t before = state;
    state ^= state << 13;
    state ^= state >> 17;
    state ^= state << 5;
    return before;
}

float MathRandom::NextFloat() {
    const uint32_t bits = 0x3f800000u | (NextState() >> 9);
    float f;
    std::memcpy(&f, &bits, sizeof f);
    return f - 1.0f;
}

float MathRandom::NextFloat(float min, float max) { return NextFloat() * (max - min) + min; }

float2 MathRandom::NextFloat2() {
    const float x = NextFloat();
    const float y = NextFloat();
    return {x, y};
}

float3 MathRandom::NextFloat3() {
    const float x = NextFloat();
    const float y = NextFloat();
    const float z = NextFloat();
    return {x, y, z};
}

int32_t MathRandom::NextInt(int32_t max) {
    if (max <= 0) {
        NextState();
        return 0;
    }
    // Scales the draw by its top bits instead of a remainder: 0x80000000 with max 10 gives 5.
    return static_cast<int32_t>((static_cast<uint64_t>(NextState()) * static_cast<uint64_t>(max)) >> 32);
}

int32_t MathRandom::NextInt(int32_t min, int32_t max) {
    if (max <= min) {
        NextState();
        return min;
    }
    // The difference is taken in 64 bits because a range from a negative min can exceed int32_t.
    const uint64_t range = static_cast<uint64_t>(static_cast<int64_t>(max) - static_cast<int64_t>(min));
    return static_cast<int32_t>(static_cast<int64_t>((static_cast<uint64_t>(NextState()) * range) >> 32) + min);
}

uint32_t MathRandom::NextUInt() { return NextState(); }

bool MathRandom::NextBool() { return (NextState() & 1u) != 0; }

}  // namespace engine
