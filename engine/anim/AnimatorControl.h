#pragma once
namespace engine {

// Which clip plays, and how.
struct AnimatorControl {
    int ClipIndex = 0;
    float Blend = 0.0f;
    float Speed = 1.0f;
    // Normalized time the clip starts from when it is (re)started.
    float StartTime = 0.0f;
    float TransitionSpeed = 0.0f;
};

}  // namespace engine
