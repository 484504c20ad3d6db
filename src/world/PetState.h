#pragma once
// States of the pet's state machine.
#include <cstdint>

enum class PetState : std::int32_t { None = 0, Idle = 1, Follow = 2, Attack = 3, SuperMagnet = 4 };
