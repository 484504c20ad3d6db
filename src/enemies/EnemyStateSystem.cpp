/*
 * Prepares each frame's inputs and hands them to the enemy jobs by value, apart from two shared
 * lists. The state job appends its kills to TmpKillCntSumList, which AddPendingKills empties one
 * update later, and it reads the throw indices through a raw pointer into this system's vector.
 * The status pass comes before the state pass and both work on the same EnemyUnitCompData, so Hp
 * or a state set by a status effect is already there when the transitions run.
 */
#include "enemies/EnemyStateSystem.h"

#include <algorithm>

#include "enemies/AnimEventDestroyJob.h"
#include "enemies/EnemyStateJob.h"
#include "enemies/EnemyStatusEffectJob.h"
#include "enemies/ZeroedValue.h"
#include "engine/anim/AnimationEvent.h"
#include "world/ReqOnChangeKillCntBuffer.h"

// The status query asks only for EnemyUnitCompData, while the state query needs the agent and
// animator components too. An enemy that lacks one of those still has its effects aged but gets no
// transitions or movement.
void EnemyStateSystem::OnCreate() {
    statusQuery_ = GetEntityQuery(engine::QueryDesc().With<EnemyUnitCompData>());
    stateQuery_ = GetEntityQuery(engine::QueryDesc()
                                     .With<engine::LocalTransform, EnemyUnitCompData, engine::AgentShape, engine::AgentBody,
                                           engine::AgentLocomotion>()
                                     .With<engine::AnimatorPlayback, engine::AnimatorControl>());
    eventQuery_ = GetEntityQuery(engine::QueryDesc().With<engine::AnimationEvent>());
}

void EnemyStateSystem::ReqOnAddKillCount(engine::EntityCommandBuffer& ecb, int killCnt) const {
    auto r = ZeroedValue<ReqOnChangeKillCntBuffer>();
    r.KillCnt = killCnt;
    ecb.AppendToBuffer(ResMng.GetReqTicket(MonoRequestType::OnChangeKillCnt), r);
}

// Three entries on a player with 40 kills give 43 and a single request that carries 43, not 3. The
// list must be cleared here, or the same kills would count again next update.
void EnemyStateSystem::AddPendingKills(engine::EntityCommandBuffer& ecb) {
    const int kills = TmpKillCntSumList.Count();
    if (kills < 1) return;
    PlayerCompData& player = GetEntityManager().GetSingletonRW<PlayerCompData>();
    player.KillCnt += kills;
    TmpKillCntSumList.Clear();
    ReqOnAddKillCount(ecb, player.KillCnt);
}

void EnemyStateSystem::GatherThrowEvents() {
    throwEnemyEntityIdx_.clear();
    eventQuery_.ForEach([this](const engine::AnimationEvent& e) { throwEnemyEntityIdx_.push_back(e.Source.Index); });
    // Sorted for the state job's look-up; an enemy listed twice stays listed.
    std::sort(throwEnemyEntityIdx_.begin(), throwEnemyEntityIdx_.end());
}

void EnemyStateSystem::OnUpdate() {
    engine::EntityManager& em = GetEntityManager();
    if (!em.HasSingleton<ResourceCompData>()) return;
    if (!ResMng.IsReady()) ResMng = em.GetSingleton<ResourceCompData>();
    PlayerCompData player;
    if (!em.TryGetSingleton(player)) {
        // Without a player the pending kills have no one to count for.
        TmpKillCntSumList.Clear();
        return;
    }
    WeaponCompData weapon;
    // Unlike the missing player above, a missing weapon leaves the pending kills in the list for a
    // later update.
    if (!em.TryGetSingleton(weapon)) return;

    const float dt = DeltaTime();
    engine::EntityCommandBuffer& ecb = CreateBeginSimulationCommandBuffer();
    const engine::EntityCommandBuffer::ParallelWriter writer = ecb.AsParallelWriter();
    AddPendingKills(ecb);
    GatherThrowEvents();

    EnemyStatusEffectJob status;
    status.DeltaTime = dt;
    status.ResMng = ResMng;
    // Read again rather than taken from the player copy above, which dates from before
    // AddPendingKills raised KillCnt.
    status.PlayerData = em.GetSingleton<PlayerCompData>();
    status.WeaponData = weapon;
    // Without the rail gun's tier-2 skill an overload explodes with no radius and no damage.
    status.WsData_RailGun_2 = ZeroedValue<WeaponSkill_RailGun_2>();
    em.TryGetSingleton(status.WsData_RailGun_2);
    status.Ecb = EnemyRequestWriter(ResMng, writer);
    statusQuery_.ScheduleParallel([status](EnemyUnitCompData& e, engine::ForEachIndex i) mutable {
        status.Execute(e, i.EntityInQueryIndex);
    });

    EnemyStateJob state;
    state.ResMng = ResMng;
    state.DeltaTime = dt;
    state.PlayerData = em.GetSingleton<PlayerCompData>();
    // Points into the vector's storage, so nothing may add to or clear the vector until the state
    // job is done.
    state.ThrowEnemyEntityIdxList = throwEnemyEntityIdx_.data();
    state.ThrowEnemyEntityIdxCount = static_cast<int>(throwEnemyEntityIdx_.size());
    state.TmpKillCnt = &TmpKillCntSumList;
    state.Ecb = EnemyRequestWriter(ResMng, writer);
    stateQuery_.ScheduleParallel([state](engine::LocalTransform& t, EnemyUnitCompData& e, const engine::AgentShape& shape,
                                         engine::AgentBody& body, engine::AgentLocomotion& steering,
                                         const engine::AnimatorPlayback& playback, const engine::AnimatorControl& control,
                                         engine::ForEachIndex i) mutable {
        state.Execute(t, e, shape, body, steering, playback, control, i.EntityInQueryIndex);
    });

    // Last, because GatherThrowEvents has to read the events first.
    AnimEventDestroyJob clean{writer};
    eventQuery_.ScheduleParallel([clean](engine::Entity e, const engine::AnimationEvent& ev, engine::ForEachIndex i) mutable {
        clean.Execute(e, ev, i.EntityInQueryIndex);
    });
    throwEnemyEntityIdx_.clear();
}
