#pragma once
// Once a frame, in this order: opens the reward boxes that were hit (a burst, the experience gem,
// one dropped item per goods kind, the box destroyed), throws new items along their arc
// (DropItemJob), shows and hides the boxes' effects (DropBoxDrawJob), lets the pet pull and earn
// items and reports what was earned (DropItemEarningJob, only while there is a pet), and shows and
// hides the items' effects (DropItemDrawJob). Everything it changes outside the entities it runs
// over is recorded in one begin-simulation command buffer and takes effect at the next frame's
// start.
#include <atomic>
#include <cstdint>

#include "engine/ecs/EntityCommandBuffer.h"
#include "engine/ecs/EntityQuery.h"
#include "engine/ecs/SystemBase.h"
#include "engine/math/MathTypes.h"
#include "tables/TableEnums.h"
#include "world/ResourceCompData.h"

struct DropBoxCompData;
struct PlayerCompData;

class DropRewardBoxSystem : public engine::SystemBase {
public:
    // Where the burst of an opened box goes off, whatever the box's height.
    static constexpr float BurstHeight = 0.7f;

    ResourceCompData ResMng;

    void ReqDestroyDropBox(engine::EntityCommandBuffer& ecb, int mngKey, const engine::float3& pos) const;
    void CreateExp(engine::EntityCommandBuffer& ecb, DropExpSize expType, const engine::float3& pos) const;
    void ReqCreateDropItem(engine::EntityCommandBuffer& ecb, GoodsType type, std::int32_t cnt,
                           const engine::float3& spawnPos, bool withThrow) const;
    void ReqOnGainDrop(engine::EntityCommandBuffer& ecb, GoodsType itemType, std::int32_t gain, std::int32_t sum) const;

protected:
    void OnCreate() override;
    void OnUpdate() override;

private:
    void UpdateBoxes(engine::EntityCommandBuffer& ecb, float dt);
    void OpenBox(engine::EntityCommandBuffer& ecb, const DropBoxCompData& box, const engine::float3& pos) const;
    void EarnItems(engine::EntityCommandBuffer& ecb, PlayerCompData& player);
    void ReportGain(engine::EntityCommandBuffer& ecb, GoodsType type, std::int64_t gain, std::int32_t& total) const;
    void ClearEarnings();

    engine::EntityQuery boxes_;
    engine::EntityQuery drawnBoxes_;
    engine::EntityQuery items_;
    // Sums of the amounts earned this update that are at least 1.
    std::atomic<std::int64_t> EarnGold{0};
    std::atomic<std::int64_t> EarnGem{0};
    std::atomic<std::int64_t> EarnChip{0};
};
