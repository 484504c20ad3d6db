#pragma once
// The opening of one chest model: the lids swing open and the chest pops. Stopping it puts the chest
// back as it stood. Sits on the object of its chest model.
#include <vector>

#include "engine/core/Component.h"

namespace engine {
class Transform;
}

class GachaChestAnimation : public engine::Component {
public:
    static constexpr float OpenSeconds = 0.6f;
    // The lids this animation swings open; the chest itself pops.
    std::vector<engine::Transform*> Lids;

    void Play();
    void Stop();
    bool IsPlaying() const { return playing_; }
    int PlayCount() const { return plays_; }

private:
    bool playing_ = false;
    int plays_ = 0;
};
