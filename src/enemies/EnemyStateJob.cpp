/*
 * Runs one enemy's update in a fixed order: death checks, the transition for its attack kind,
 * movement, then the copy of its position into the record. TriageDeath notices that HP has run out
 * and sets Die, and AwaitDeathClip holds the enemy there in later updates until it can go. Either
 * one ends the update early, so a dying enemy neither attacks nor moves. The pattern, target and
 * range helpers at the end serve the transitions and attacks.
 */
#include "enemies/EnemyStateJob.h"

#include <algorithm>

#include "engine/ecs/EntityCommandBuffer.h"
#include "engine/crowd/AgentCollider.h"
#include "world/EnemyClipId.h"

void EnemyStateJob::Execute(engine::LocalTransform& transform, EnemyUnitCompData& enemy,
                            const engine::AgentShape& shape, engine::AgentBody& body,
                            engine::AgentLocomotion& steering, const engine::AnimatorPlayback& animState,
                            const engine::AnimatorControl& animator, int sortKey) {
    // Zero marks a height not yet filled in. A shape height of 2 at scale 1.5 gives 3; later scale
    // changes are not followed.
    if (enemy.Height == 0.0f) enemy.Height = shape.Height * transform.Scale;
    if (TriageDeath(enemy, body, transform, sortKey)) return;
    if (AwaitDeathClip(enemy, transform, animState, animator, sortKey)) return;

    // A pattern boss runs the transitions of its current entry, so the same boss may be handled as
    // Throw now and as Bomb later.
    const EnemyAttackType kind = enemy.AttackType == EnemyAttackType::Pattern ? enemy.CurrAtkPattern : enemy.AttackType;
    switch (kind) {
        case EnemyAttackType::Melee:
            ChangeState_Melee(enemy, animState, animator);
            break;
        case EnemyAttackType::Throw:
            ChangeState_Throw(transform, enemy, animState, animator, sortKey);
            break;
        case EnemyAttackType::Rush:
            ChangeState_Rush(transform, enemy, animState, animator, sortKey);
            break;
        case EnemyAttackType::Bomb:
            ChangeState_Bomb(enemy, animState, animator, sortKey);
            break;
        default:
            // A pattern boss without an entry (its list holds none) still enters and chases like
            // any boss, so it can die; it only never attacks.
            ChangeState_Common(enemy, animState, animator);
            break;
    }
    Move(transform, enemy, body, steering);
    // Copied after Move, so the attacks of the next update, such as CreateBullet, start from where
    // this one ended.
    enemy.Position = transform.Position;
}

bool EnemyStateJob::TriageDeath(EnemyUnitCompData& enemy, engine::AgentBody& body,
                                const engine::LocalTransform& transform, int sortKey) {
    // An enemy still in None goes through its entry first. Skipping Die keeps OnEnemyDied from
    // running again while the destruction waits for playback.
    if (enemy.Hp > 0.0f || enemy.State == EnemyState::None || enemy.State == EnemyState::Die) return false;
    // An armed bomb goes on to its detonation unless it is frozen or overloaded.
    const bool armedBomb = enemy.AttackType == EnemyAttackType::Bomb &&
                           (enemy.State == EnemyState::AttackDelay || enemy.State == EnemyState::BombReady) &&
                           !enemy.HasStatusEffect(StatusEffectType::Overload) &&
                           !enemy.HasStatusEffect(StatusEffectType::Frozen);
    // AwaitDeathClip lets it pass too, since its state is not Die, and so it reaches
    // ChangeState_Bomb with no HP left.
    if (armedBomb) return false;
    enemy.State = EnemyState::Die;
    if (enemy.Grade == EnemyGrade::Elite || enemy.Grade == EnemyGrade::Boss) {
        // The body stays for its death clip, out of the crowd's way.
        body.IsStopped = true;
        Ecb.Ecb().RemoveComponent<engine::AgentCollider>(sortKey, enemy.EnemyEntity);
    } else {
        OnEnemyDied(transform, enemy, sortKey);
    }
    return true;
}

bool EnemyStateJob::AwaitDeathClip(const EnemyUnitCompData& enemy, const engine::LocalTransform& transform,
                                   const engine::AnimatorPlayback& animState, const engine::AnimatorControl& animator,
                                   int sortKey) {
    if (enemy.Hp > 0.0f || enemy.State != EnemyState::Die) return false;
    const bool eliteOrBoss = enemy.Grade == EnemyGrade::Elite || enemy.Grade == EnemyGrade::Boss;
    if (!eliteOrBoss) return true;  // already recorded for destruction
    // Both tests are needed: a stopped playback alone could belong to an earlier clip that ran
    // out.
    if (animator.ClipIndex != static_cast<int>(EnemyClipId::die) || !animState.Stopped) return true;
    CreateDeathEffect(sortKey, enemy, transform.Scale);
    // Effects are kept by entity index, so destroying the entity alone would leave them in the
    // scene.
    ReqDestroyEffectAll(sortKey, enemy.EnemyEntity.Index, EffectDestroyScope::All);
    DestroyEnemy(sortKey, enemy);
    return true;
}

bool EnemyStateJob::IsEndCurrAtkPatternCool(const EnemyUnitCompData& enemy) {
    return enemy.AttackType == EnemyAttackType::Pattern && enemy.CurrAtkPattern != EnemyAttackType::None &&
           enemy.NextAtkPattern != EnemyAttackType::None;
}

// Uses up the reservation: with Bomb current and Throw next, Throw becomes current, next becomes
// None and the boss chases again with its timer at 0. Without a reservation nothing changes.
void EnemyStateJob::SetNextPattern(EnemyUnitCompData& enemy) {
    if (enemy.NextAtkPattern == EnemyAttackType::None) return;
    enemy.CurrAtkPattern = enemy.NextAtkPattern;
    enemy.NextAtkPattern = EnemyAttackType::None;
    enemy.StateTimer = 0.0f;
    enemy.State = EnemyState::Chase;
}

bool EnemyStateJob::IsThrowNow(int entityIndex) const {
    if (ThrowEnemyEntityIdxList == nullptr) return false;
    // Binary search gives right answers only on a list sorted in ascending order.
    return std::binary_search(ThrowEnemyEntityIdxList, ThrowEnemyEntityIdxList + ThrowEnemyEntityIdxCount, entityIndex);
}

engine::float3 EnemyStateJob::TargetOf(const EnemyUnitCompData& enemy) const {
    return enemy.IsAggro ? enemy.AggroTargetPos : PlayerData.Position;
}

bool EnemyStateJob::IsInRange(const engine::float3& position, const EnemyUnitCompData& enemy) const {
    // Measured in three dimensions, so a height difference counts; a distance equal to AtkRange is
    // in range.
    return engine::Math::Distance(position, TargetOf(enemy)) <= enemy.AtkRange;
}
