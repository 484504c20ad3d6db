#pragma once
// The enemy state machine, once a frame per enemy: fills the body height on the first update,
// decides whether a dead enemy dies now or waits for its death clip, advances State through the
// transitions of its attack kind (a pattern boss: of its current pattern entry), makes what the
// attacks make (bullets, the rush and its path, the bomb's alert, explosion and detonation), ends
// dead enemies with their drop and kill entry, and moves them: elites and bosses that chase are
// steered by their crowd agent, every other enemy walks straight at its target, a rush runs
// straight at its rush point. The target is the player, or the decoy while the enemy is drawn to it.
//
// Everything outside the enemy's own components is recorded through the writer with the enemy's
// sort key (its index in the query); kills go to a list that grows, so none is lost.
#include "engine/anim/AnimatorControl.h"
#include "engine/anim/AnimatorPlayback.h"
#include "engine/crowd/AgentBody.h"
#include "engine/crowd/AgentLocomotion.h"
#include "engine/crowd/AgentShape.h"
#include "engine/ecs/LocalTransform.h"
#include "engine/ecs/ParallelList.h"
#include "enemies/EnemyRequestWriter.h"
#include "world/EnemyUnitCompData.h"
#include "world/PlayerCompData.h"
#include "world/ResourceCompData.h"

struct EnemyStateJob {
    static constexpr float RushDelayFloor = 0.2f;
    static constexpr float BombCountdownFloor = 1.0f;
    static constexpr float DetonationDelay = 0.32f;
    static constexpr float RushEndShare = 0.02f;
    static constexpr float RushPathHeight = 0.3f;
    static constexpr float BombAlertHeight = 0.2f;
    static constexpr float ExplosionEffectHeight = 0.2f;
    static constexpr float BossBulletHeight = 0.1f;
    static constexpr float BulletHeightRatio = 0.6f;

    ResourceCompData ResMng;
    float DeltaTime = 0.0f;
    PlayerCompData PlayerData;
    // Entity indexes of this frame's animation-event sources, sorted.
    const int* ThrowEnemyEntityIdxList = nullptr;
    int ThrowEnemyEntityIdxCount = 0;
    engine::ParallelList<int>* TmpKillCnt = nullptr;
    EnemyRequestWriter Ecb;

    void Execute(engine::LocalTransform& transform, EnemyUnitCompData& enemy, const engine::AgentShape& shape,
                 engine::AgentBody& body, engine::AgentLocomotion& steering, const engine::AnimatorPlayback& animState,
                 const engine::AnimatorControl& animator, int sortKey);

    // --- transitions
    void ChangeState_Melee(EnemyUnitCompData& enemy, const engine::AnimatorPlayback& animState,
                           const engine::AnimatorControl& animator);
    void ChangeState_Throw(const engine::LocalTransform& transform, EnemyUnitCompData& enemy,
                           const engine::AnimatorPlayback& animState, const engine::AnimatorControl& animator, int sortKey);
    void ChangeState_Rush(engine::LocalTransform& transform, EnemyUnitCompData& enemy,
                          const engine::AnimatorPlayback& animState, const engine::AnimatorControl& animator, int sortKey);
    void ChangeState_Bomb(EnemyUnitCompData& enemy, const engine::AnimatorPlayback& animState,
                          const engine::AnimatorControl& animator, int sortKey);
    // The pattern system has reserved the next entry of a pattern boss.
    static bool IsEndCurrAtkPatternCool(const EnemyUnitCompData& enemy);
    static void SetNextPattern(EnemyUnitCompData& enemy);
    bool IsThrowNow(int entityIndex) const;

    // --- attacks
    void CreateBullet(int sortKey, const EnemyUnitCompData& enemy);
    void CreateExplosionHitbox(int sortKey, const EnemyUnitCompData& enemy, const engine::float3& pos);
    void OnDamageEnemy(int sortKey, float damage, const engine::float3& pos, bool withDeath, EnemyGrade grade,
                       float hpRatio, int enemyEntityIdx);

    // --- death
    void OnEnemyDied(const engine::LocalTransform& transform, const EnemyUnitCompData& enemy, int sortKey);
    void CreateDeathEffect(int sortKey, const EnemyUnitCompData& enemy, float scale);
    void ReqDestroyEffectAll(int sortKey, int key, EffectDestroyScope scope);
    void DestroyEnemy(int sortKey, const EnemyUnitCompData& enemy);

    // The point the enemy chases and measures its attack range to.
    engine::float3 TargetOf(const EnemyUnitCompData& enemy) const;

private:
    // Both return true when the update of this enemy ends there.
    bool TriageDeath(EnemyUnitCompData& enemy, engine::AgentBody& body, const engine::LocalTransform& transform,
                     int sortKey);
    bool AwaitDeathClip(const EnemyUnitCompData& enemy, const engine::LocalTransform& transform,
                        const engine::AnimatorPlayback& animState, const engine::AnimatorControl& animator, int sortKey);
    // None and Spawn, the same for every attack kind; true when the state was one of them.
    static bool ChangeState_Common(EnemyUnitCompData& enemy, const engine::AnimatorPlayback& animState,
                                   const engine::AnimatorControl& animator);
    bool IsInRange(const engine::float3& position, const EnemyUnitCompData& enemy) const;
    void AttackDelayThenChase(EnemyUnitCompData& enemy);
    void PrepareRush(engine::LocalTransform& transform, EnemyUnitCompData& enemy, int sortKey);
    void Detonate(EnemyUnitCompData& enemy, int sortKey);
    void Move(engine::LocalTransform& transform, EnemyUnitCompData& enemy, engine::AgentBody& body,
              engine::AgentLocomotion& steering);
};
