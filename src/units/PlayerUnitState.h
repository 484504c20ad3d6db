#pragma once
// What the player object is doing: None until it is reset for a stage (it ignores the stick), then
// Idle or Run with the stick, and Die after a deadly hit until the next reset.
#include <cstdint>

enum class PlayerUnitState : std::int32_t {
    None = 0,
    Idle = 1,
    Run = 2,
    Die = 3,
};
