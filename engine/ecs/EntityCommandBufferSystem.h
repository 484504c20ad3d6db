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
    int PendingBufferCount() const { return static_cast<int>(pending_.size()); }
    // Totals of the last playback.
    const PlaybackResult& LastPlayback() const { return last_; }

protected:
    void OnUpdate() override;

private:
    std::vector<std::unique_ptr<EntityCommandBuffer>> pending_;
    std::vector<std::unique_ptr<EntityCommandBuffer>> spare_;
    std::vector<std::unique_ptr<EntityCommandBuffer>> playing_;
    PlaybackResult last_;
};

}  // namespace engine
