#pragma once
// A playback point: systems take command buffers from it during the frame; its update plays them
// back in the order they were created. Played buffers are handed out again later, keeping the
// storage they grew, so a steady frame records without allocating.
#include <memory>
#include <vector>

#include "engine/ecs/EntityCommandBuffer.h"
#include "engine/ecs/SystemBase.h"

namespace engine {

class EntityCommandBufferSystem : public SystemBase {
public:
    // Valid until this system's next playback.
    EntityCommandBuffer& CreateCommandBuffer();
    // Plays back as an update does, but what the playback creates is held out of every query
    // (Disabled) until this system's next update, which lets it in before it plays. Between two fixed
    // steps of a frame, so what a step creates acts from the next frame on, as with one step a frame,
    // while what it changes and destroys is seen by the next step.
    void PlaybackHoldingCreated();
    int HeldCount() const { return static_cast<int>(held_.size()); }
    int PendingBufferCount() const { return static_cast<int>(pending_.size()); }
    // Totals of the last playback.
    const PlaybackResult& LastPlayback() const { return last_; }

protected:
    void OnUpdate() override;

private:
    void PlayPending(std::vector<Entity>* created);
    void ReleaseHeld();

    std::vector<std::unique_ptr<EntityCommandBuffer>> pending_;
    std::vector<std::unique_ptr<EntityCommandBuffer>> spare_;
    std::vector<std::unique_ptr<EntityCommandBuffer>> playing_;
    PlaybackResult last_;
    // Held entities in the order they are let in; scratch of one playback's creations.
    std::vector<Entity> held_;
    std::vector<Entity> created_;
};

}  // namespace engine
