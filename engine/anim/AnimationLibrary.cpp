#include "engine/anim/AnimationLibrary.h"

#include <algorithm>

namespace engine {

int AnimationLibrary::AddClipSet(std::vector<AnimationClip> clips) {
    // Events in time order, so one advance reports them in the order they are passed.
    for (AnimationClip& c : clips) {
        std::stable_sort(c.Events.begin(), c.Events.end(),
                         [](const AnimationClipEvent& a, const AnimationClipEvent& b) { return a.NormalizedTime < b.NormalizedTime; });
    }
    sets_.push_back(std::move(clips));
    return static_cast<int>(sets_.size()) - 1;
}

const AnimationClip* AnimationLibrary::Find(int clipSet, int clip) const {
    if (clipSet < 0 || clipSet >= static_cast<int>(sets_.size())) return nullptr;
    const auto& set = sets_[static_cast<size_t>(clipSet)];
    if (clip < 0 || clip >= static_cast<int>(set.size())) return nullptr;
    return &set[static_cast<size_t>(clip)];
}

}  // namespace engine
