#pragma once
// The three tickets of the damage system's hit-record bookkeeping.
#include <cstdint>

enum class CollRecdRequestType : std::int32_t { Base = 0, Copy = 1, Reset = 2 };
