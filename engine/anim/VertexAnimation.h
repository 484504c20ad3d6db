#pragma once
// The two control operations of the vertex-animation stand-in on an entity's animator components
// (the scene objects' state-machine animator is engine::Animator of engine/render).
#include "engine/anim/AnimatorComponents.h"

namespace engine {

class VertexAnimation {
public:
    // Nothing when the clip is already the current one; otherwise stores all five values and asks
    // for the clip to start.
    static void PlayClip(AnimatorControl& control, AnimatorControlState& state, int clip, float blend, float speed,
                         float startTime, float transitionSpeed);
    // Nothing when the speed is already set; otherwise keeps clip, blend and transition, stores the
    // speed and the current normalized time as start time, so the clip goes on from where it is.
    static void SetSpeed(AnimatorControl& control, float speed, float currentNormalizedTime);
};

}  // namespace engine
