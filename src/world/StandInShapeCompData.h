#pragma once
// How a template entity (and what is instantiated from it) looks from above: a flat shape on the
// ground plane sized in world units before the transform's scale, in one colour. Hidden shapes are
// not drawn (the plain hit boxes; their visible test variants are drawn).
#include <cstdint>

#include "engine/math/MathTypes.h"

enum class StandInShapeKind : std::int32_t { Circle = 0, Box = 1, Ring = 2, Triangle = 3 };

struct StandInShapeCompData {
    StandInShapeKind Kind = StandInShapeKind::Circle;
    engine::float2 Size{1.0f, 1.0f};  // x and z extent
    engine::float4 Color{1.0f, 1.0f, 1.0f, 1.0f};
    bool Visible = true;
};
