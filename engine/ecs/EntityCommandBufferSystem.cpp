#include "engine/ecs/EntityCommandBufferSystem.h"

namespace engine {

EntityCommandBuffer& EntityCommandBufferSystem::CreateCommandBuffer() {
    if (spare_.empty()) {
        pending_.push_back(std::make_unique<EntityCommandBuffer>());
    } else {
        pending_.push_back(std::move(spare_.back()));
        spare_.pop_back();
    }
    return *pending_.back();
}

void EntityCommandBufferSystem::OnUpdate() {
    last_ = PlaybackResult{};
    // Buffers created while playing back (none today) wait for the next playback. The two lists trade
    // places and keep their storage, so a steady frame plays back without allocating.
    playing_.swap(pending_);
    for (auto& b : playing_) {
        const PlaybackResult r = b->Playback(GetEntityManager());
        last_.Played += r.Played;
        last_.Skipped += r.Skipped;
        last_.NullInstantiates += r.NullInstantiates;
        last_.OutOfOrderPlaceholders += r.OutOfOrderPlaceholders;
    }
    // Handed out again last-played first, so the buffer a system takes each frame tends to be the
    // one that grew to its size.
    for (auto it = playing_.rbegin(); it != playing_.rend(); ++it) spare_.push_back(std::move(*it));
    playing_.clear();
}

}  // namespace engine
