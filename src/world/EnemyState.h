#pragma once
// States of the enemy state machine.
#include <cstdint>

enum class EnemyState : std::int32_t {
    None = 0,
    Spawn = 1,
    Idle = 2,
    Chase = 3,
    Attack = 4,
    AttackDelay = 5,
    Rush = 6,
    RushDelay = 7,
    BombReady = 8,
    Die = 9,
};
