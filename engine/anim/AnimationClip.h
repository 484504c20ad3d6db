#pragma once
#include <vector>

namespace engine {

// An event of a clip, at a normalized time in [0, 1].
struct AnimationClipEvent {
    float NormalizedTime = 0.0f;
    int EventId = 0;
};

// A baked clip: its length in seconds at speed 1, whether it loops, its events.
struct AnimationClip {
    float Length = 1.0f;
    bool Loop = true;
    std::vector<AnimationClipEvent> Events;
};

}  // namespace engine
