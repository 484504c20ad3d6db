#pragma once
// Drives every enemy once a frame: adds the kills of its previous update to the player's count and
// reports the total, gathers the frame's animation events, then runs the status-effect job, the
// state job and the event clean-up one after another, each in parallel over its query and completed
// before the next, all recording through one begin-simulation command buffer of this update.
// Runs its jobs only while the resource, player and weapon singletons exist.
#include <vector>

#include "engine/ecs/ParallelList.h"
#include "engine/ecs/EntityCommandBuffer.h"
#include "engine/ecs/SystemBase.h"
#include "world/ResourceCompData.h"

class EnemyStateSystem : public engine::SystemBase {
public:
    ResourceCompData ResMng;
    // One entry per enemy the state job destroyed since the last update; it grows as needed, so
    // no kill is lost however many die in a frame.
    engine::ParallelList<int> TmpKillCntSumList;

    // Appends a kill-count request with the total.
    void ReqOnAddKillCount(engine::EntityCommandBuffer& ecb, int killCnt) const;

protected:
    void OnCreate() override;
    void OnUpdate() override;

private:
    void AddPendingKills(engine::EntityCommandBuffer& ecb);
    void GatherThrowEvents();

    engine::EntityQuery statusQuery_;
    engine::EntityQuery stateQuery_;
    engine::EntityQuery eventQuery_;
    // ThrowEnemyEntityIdxList of the state job: rebuilt every update, its storage kept.
    std::vector<int> throwEnemyEntityIdx_;
};
