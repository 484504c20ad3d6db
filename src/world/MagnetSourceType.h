#pragma once
// The collector that pulls a drop towards it.
#include <cstdint>

enum class MagnetSourceType : std::int32_t { None = 0, Player = 1, PetMag = 2, PetMagSuper = 3 };
