/*
 * Works in two stages: one parallel pass runs both jobs on each gem, with the earning job given
 * three shared atomic counters, and Earn then turns those counters into the player's experience.
 * The counters outlive the frame: returning early for missing or unready resources keeps them,
 * while a missing or dead player empties them. Both jobs write their requests to the same command
 * buffer.
 */
#include "combat/CollectDropItemSystem.h"

#include "combat/DropExpDrawingJob.h"
#include "combat/DropExpEarningJob.h"
#include "combat/DropViewWindow.h"
#include "engine/ecs/LocalTransform.h"
#include "world/PetCompData.h"
#include "world/PlayerCompData.h"
#include "world/skills/PassiveSkillComps.h"

void CollectDropItemSystem::OnCreate() {
    gems_ = GetEntityQuery(engine::QueryDesc().With<ItemExpCompData, engine::LocalTransform>());
}

std::int32_t CollectDropItemSystem::PendingCount(DropExpSize size) const {
    switch (size) {
        case DropExpSize::Small:
            return EarnExpCnt_S.load();
        case DropExpSize::Midium:
            return EarnExpCnt_M.load();
        case DropExpSize::Large:
            return EarnExpCnt_L.load();
        default:
            return 0;
    }
}

void CollectDropItemSystem::ClearCounts() {
    EarnExpCnt_S.store(0);
    EarnExpCnt_M.store(0);
    EarnExpCnt_L.store(0);
}

void CollectDropItemSystem::OnUpdate() {
    engine::EntityManager& em = GetEntityManager();
    if (!em.HasSingleton<ResourceCompData>()) return;
    PlayerCompData* player = em.TryGetSingletonRW<PlayerCompData>();
    // Without a player there is nobody to pay, so counts left from earlier frames are dropped too.
    if (player == nullptr) {
        ClearCounts();
        return;
    }
    const ResourceCompData resMng = em.GetSingleton<ResourceCompData>();
    // Until the dispatcher has made the tickets the requests would have nowhere to go.
    if (!resMng.IsReady()) return;
    engine::EntityCommandBuffer& ecb = CreateBeginSimulationCommandBuffer();

    DropExpDrawingJob drawing;
    drawing.PosPlayer = player->Position;
    drawing.NormalizedCamRight = DropViewWindow::NormalizedCamRight;
    drawing.NormalizedCamForward = DropViewWindow::NormalizedCamForward;
    drawing.ResMng = resMng;
    drawing.Ecb = ecb.AsParallelWriter();
    DropExpEarningJob earning;
    earning.DeltaTime = DeltaTime();
    earning.PosPlayer = player->Position;
    earning.PlayerSpeed = player->MoveSpeed;
    PetCompData pet{};
    // With no pet in the world the job sees a value-initialized one.
    if (!em.TryGetSingleton(pet)) pet = PetCompData{};
    earning.PetData = pet;
    earning.ResMng = resMng;
    // Passed as pointers because the lambda copies the job: every copy must reach the same
    // counters.
    earning.EarnExpCnt_S = &EarnExpCnt_S;
    earning.EarnExpCnt_M = &EarnExpCnt_M;
    earning.EarnExpCnt_L = &EarnExpCnt_L;
    earning.Ecb = ecb.AsParallelWriter();
    // One pass over the gems: each is drawn, then moved and collected, as two passes over all of
    // them did (their requests are ordered by the gem's sort key either way), at one reading.
    gems_.ScheduleParallel([drawing, earning](ItemExpCompData& item, engine::LocalTransform& localTrans, engine::ForEachIndex at) {
        drawing.Execute(item, localTrans, at.EntityInQueryIndex);
        earning.Execute(item, localTrans, at.EntityInQueryIndex);
    });

    // Leaves IsExpChanged alone on frames with nothing to pay.
    if (EarnExpCnt_S.load() == 0 && EarnExpCnt_M.load() == 0 && EarnExpCnt_L.load() == 0) return;
    // Gems taken while the player is dead give nothing.
    if (player->IsDead()) {
        // This also drops small and medium gems still waiting behind an earlier large one.
        ClearCounts();
        return;
    }
    PassiveSkill_Exp expSkill{};
    const float bonus = em.TryGetSingleton(expSkill) ? expSkill.GetValue() : 0.0f;
    Earn(*player, bonus);
}

void CollectDropItemSystem::Earn(PlayerCompData& player, float bonus) {
    float gain = 0.0f;
    if (EarnExpCnt_L.load() >= 1) {
        gain = player.NextLevelExp;
        EarnExpCnt_L.store(0);
    } else {
        gain = static_cast<float>(EarnExpCnt_S.load()) * player.ExpS + static_cast<float>(EarnExpCnt_M.load()) * player.ExpM;
        EarnExpCnt_S.store(0);
        EarnExpCnt_M.store(0);
    }
    // The bonus is a fraction: 3 small at ExpS 2 and 1 medium at ExpM 5 gain 11, and a bonus of
    // 0.2 makes it 13.2. It raises a large gem's gain as well, so a NextLevelExp of 100 pays 120.
    gain = gain + gain * bonus;
    player.Exp = player.Exp + gain;
    player.IsExpChanged = true;
}
