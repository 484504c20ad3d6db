#pragma once
namespace engine {

// The model (clip set in the AnimationLibrary) whose clips an entity plays.
struct AnimatorClipSet {
    int Index = 0;
};

}  // namespace engine
