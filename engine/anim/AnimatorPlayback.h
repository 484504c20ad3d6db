#pragma once
namespace engine {

// How far the clip has got: normalized times of this and the previous advance.
struct AnimatorPlayback {
    float Time = 0.0f;
    float PreviousTime = 0.0f;
    bool Stopped = false;
};

}  // namespace engine
