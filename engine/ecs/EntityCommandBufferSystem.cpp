#include "engine/ecs/EntityCommandBufferSystem.h"

#include <algorithm>

#include "engine/ecs/Disabled.h"
#include "engine/ecs/EntityManager.h"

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
    ReleaseHeld();
    PlayPending(nullptr);
}

void EntityCommandBufferSystem::PlaybackHoldingCreated() {
    created_.clear();
    PlayPending(&created_);
    // The writers' creations come in the order their threads came; entity order is the same on any
    // number of workers, so the hold (a structural change each) is too.
    std::sort(created_.begin(), created_.end(),
              [](Entity a, Entity b) { return a.Index != b.Index ? a.Index < b.Index : a.Version < b.Version; });
    EntityManager& manager = GetEntityManager();
    for (const Entity e : created_) {
        if (!manager.Exists(e)) continue;  // created and destroyed by the same playback
        manager.AddComponent<Disabled>(e);
        held_.push_back(e);
    }
}

void EntityCommandBufferSystem::ReleaseHeld() {
    EntityManager& manager = GetEntityManager();
    for (const Entity e : held_) {
        if (manager.Exists(e)) manager.RemoveComponent<Disabled>(e);
    }
    held_.clear();
}

void EntityCommandBufferSystem::PlayPending(std::vector<Entity>* created) {
    last_ = PlaybackResult{};
    // Buffers created while playing back (none today) wait for the next playback. The two lists trade
    // places and keep their storage, so a steady frame plays back without allocating.
    playing_.swap(pending_);
    for (auto& b : playing_) {
        const PlaybackResult r = b->Playback(GetEntityManager(), created);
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
