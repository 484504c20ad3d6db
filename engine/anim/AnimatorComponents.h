#pragma once
// The per-entity state of the vertex-animation stand-in. A model's clips are numbered by their
// place in its clip set (AnimationLibrary); an entity names its set in AnimatorClipSet.
#include <cstdint>

#include "engine/ecs/Entity.h"

namespace engine {

struct AnimatorClipSet {
    int Index = 0;
};

// Which clip plays, and how.
struct AnimatorControl {
    int ClipIndex = 0;
    float Blend = 0.0f;
    float Speed = 1.0f;
    // Normalized time the clip starts from when it is (re)started.
    float StartTime = 0.0f;
    float TransitionSpeed = 0.0f;
};

enum class AnimatorRequest : uint8_t { None, Start, Stop };

struct AnimatorControlState {
    AnimatorRequest Request = AnimatorRequest::Start;
};

// How far the clip has got: normalized times of this and the previous advance.
struct AnimatorPlayback {
    float Time = 0.0f;
    float PreviousTime = 0.0f;
    bool Stopped = false;
};

// Made, one entity per crossing, when a playing clip passes one of its events.
struct AnimationEvent {
    Entity Source;
    int ClipIndex = 0;
    int EventId = 0;
};

}  // namespace engine
