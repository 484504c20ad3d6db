#pragma once
// Direction of the player object's movement relative to its target, which picks the run animation.
#include <cstdint>

enum class MoveDirType : std::int32_t {
    None = 0,
    Forward = 1,
    Backward = 2,
    Left = 3,
    Right = 4,
};
