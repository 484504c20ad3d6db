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
    // Buffers created while playing back (none today) wait for the next playback.
    std::vector<std::unique_ptr<EntityCommandBuffer>> buffers;
    buffers.swap(pending_);
    for (auto& b : buffers) {
        const PlaybackResult r = b->Playback(GetEntityManager());
        last_.Played += r.Played;
        last_.Skipped += r.Skipped;
        last_.NullInstantiates += r.NullInstantiates;
        last_.OutOfOrderPlaceholders += r.OutOfOrderPlaceholders;
    }
    // Handed out again last-played first, so the buffer a system takes each frame tends to be the
    // one that grew to its size.
    for (auto it = buffers.rbegin(); it != buffers.rend(); ++it) spare_.push_back(std::move(*it));
    pending_.reserve(spare_.size());
}

}  // namespace engine
