#include "engine/ecs/EntityCommandBufferSystem.h"

namespace engine {

EntityCommandBuffer& EntityCommandBufferSystem::CreateCommandBuffer() {
    pending_.push_back(std::make_unique<EntityCommandBuffer>());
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
    }
}

}  // namespace engine
