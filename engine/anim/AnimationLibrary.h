#pragma once
// The clip sets of the models, registered once (at bake time) and read by the animation advance.
#include <vector>

#include "engine/anim/AnimationClip.h"

namespace engine {

class AnimationLibrary {
public:
    // Returns the index to put in AnimatorClipSet.
    int AddClipSet(std::vector<AnimationClip> clips);
    int ClipSetCount() const { return static_cast<int>(sets_.size()); }
    // nullptr for an unknown set or clip.
    const AnimationClip* Find(int clipSet, int clip) const;

private:
    std::vector<std::vector<AnimationClip>> sets_;
};

}  // namespace engine
