#pragma once
// Clips the drawing and the pointer hits of everything below it to its rectangle (scroll views).
#include "engine/core/Component.h"

namespace engine {

class RectMask2D : public Component {};

}  // namespace engine
