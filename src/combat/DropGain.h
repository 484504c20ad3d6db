#pragma once
// Amounts that picked-up and pulled drops add to the player's stage totals: gold scaled by the
// stage's multiplier, and totals that neither wrap around nor go below 0.
#include <cstdint>

class DropGain {
public:
    // goldVar × count in single precision, rounded to the nearest integer with ties to even
    // (2.5 → 2, 3.5 → 4); 0 when it is not a number, and within the int range.
    static std::int32_t Gold(float goldVar, std::int32_t count);
    static std::int32_t AddClamped(std::int32_t total, std::int64_t gain);
};
