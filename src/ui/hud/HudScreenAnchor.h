#pragma once
// Places a HUD control over a point of the game world: the world camera takes the point to the
// screen and the UI camera takes that screen point back into the canvas. The canvas is flat, so the
// control keeps its depth on the canvas plane.
#include "engine/math/MathTypes.h"

namespace engine {
class Transform;
}

class HudScreenAnchor {
public:
    // False, and the control left where it is, without a world camera.
    static bool Place(engine::Transform& control, const engine::float3& worldPoint);
};
