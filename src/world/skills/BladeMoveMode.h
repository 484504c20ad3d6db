#pragma once
// Phase of the blade skill's blades.
#include <cstdint>

enum class BladeMoveMode : std::int32_t { None = 0, Spread = 1, Rotate = 2, Gather = 3 };
