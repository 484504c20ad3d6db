#pragma once
// Advances every animator (AnimatorClipSet, AnimatorControl, AnimatorControlState, AnimatorPlayback)
// by the frame's scaled time: a start request restarts the clip from its start time, a looping
// clip wraps, a clip that does not loop stops at its end. Each event a playing clip passes makes
// one AnimationEvent entity through the end-of-simulation command buffer (so it exists from the
// end of this frame), in the order the events were passed. An unknown clip stops the playback.
#include "engine/anim/AnimationLibrary.h"
#include "engine/ecs/World.h"

namespace engine {

class AnimationSystem : public SystemBase {
public:
    // Creates the system at the head of the animation group.
    static AnimationSystem& Install(World& world);

    AnimationLibrary& Library() { return library_; }
    const AnimationLibrary& Library() const { return library_; }

protected:
    void OnCreate() override;
    void OnUpdate() override;

private:
    AnimationLibrary library_;
    EntityQuery animators_;
};

}  // namespace engine
