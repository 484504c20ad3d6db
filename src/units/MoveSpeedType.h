#pragma once
// Walk or run, from how far the stick is pushed.
#include <cstdint>

enum class MoveSpeedType : std::int32_t {
    None = 0,
    Walk = 1,
    Run = 2,
};
