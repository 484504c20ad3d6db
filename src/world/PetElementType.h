#pragma once
// The pet's element; written with the pet row's PET_INDEX.
#include <cstdint>

enum class PetElementType : std::int32_t { None = 0, Base = 1, Elec = 2, Fire = 3, Cosmic = 4 };
