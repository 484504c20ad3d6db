/*
 * Edits an entity's animator components in place; playback changes only when a later animation
 * advance reads them.
 */
#include "engine/anim/VertexAnimation.h"

namespace engine {

void VertexAnimation::PlayClip(AnimatorControl& control, AnimatorControlState& state, int clip, float blend, float speed,
                        float startTime, float transitionSpeed) {
    // A repeated clip also drops new blend or speed values, so calling this every frame does not
    // restart it.
    if (control.ClipIndex == clip) return;
    control.ClipIndex = clip;
    control.Blend = blend;
    control.Speed = speed;
    control.StartTime = startTime;
    control.TransitionSpeed = transitionSpeed;
    state.Request = AnimatorRequest::Start;
}

void VertexAnimation::SetSpeed(AnimatorControl& control, float speed, float currentNormalizedTime) {
    if (control.Speed == speed) return;
    control.Speed = speed;
    control.StartTime = currentNormalizedTime;
}

}  // namespace engine
