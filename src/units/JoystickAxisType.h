#pragma once
// The axes a joystick reports.
#include <cstdint>

enum class JoystickAxisType : std::int32_t {
    Both = 0,
    Horizontal = 1,
    Vertical = 2,
};
