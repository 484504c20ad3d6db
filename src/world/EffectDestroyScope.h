#pragma once
// Which particles of a ticket key a destroy-all request releases.
#include <cstdint>

enum class EffectDestroyScope : std::int32_t { All = 0, StatusEffect = 1 };
