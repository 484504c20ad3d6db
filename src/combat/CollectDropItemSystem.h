#pragma once
// Once a frame: shows and hides the experience gems' effects by the view window (DropExpDrawingJob),
// pulls magnetized gems in and counts those that arrive (DropExpEarningJob), then turns the counts
// into the player's experience, raised by the Exp passive skill. A large gem is worth one whole
// level however many came in together, and the small and medium gems of that frame wait for a
// frame without one. The level itself is checked elsewhere: this only sets isExpChanged.
#include <atomic>
#include <cstdint>

#include "engine/ecs/EntityQuery.h"
#include "engine/ecs/SystemBase.h"
#include "tables/TableEnums.h"
#include "world/ResourceCompData.h"

struct PlayerCompData;

class CollectDropItemSystem : public engine::SystemBase {
public:
    // Gems of each size collected and not yet turned into experience.
    std::int32_t PendingCount(DropExpSize size) const;

protected:
    void OnCreate() override;
    void OnUpdate() override;

private:
    void ClearCounts();
    void Earn(PlayerCompData& player, float bonus);

    engine::EntityQuery gems_;
    std::atomic<std::int32_t> EarnExpCnt_S{0};
    std::atomic<std::int32_t> EarnExpCnt_M{0};
    std::atomic<std::int32_t> EarnExpCnt_L{0};
};
