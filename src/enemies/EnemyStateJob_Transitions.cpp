// The transitions of each attack kind. A timer that counts down changes the state in the frame
// after (the throw's and the rush's waits), except the rush run, the bomb countdown and the
// detonation, which act in the frame the timer runs out.
#include <cmath>

#include "enemies/EnemyStateJob.h"
#include "world/EnemyClipId.h"

namespace {

// The larger of the value and the floor; the floor for a value that is not a number.
float Clamp(float value, float floor) {
    return value >= floor ? value : floor;
}

}  // namespace

bool EnemyStateJob::ChangeState_Common(EnemyUnitCompData& enemy, const engine::AnimatorPlayback& animState,
                                       const engine::AnimatorControl& animator) {
    if (enemy.State == EnemyState::None) {
        enemy.State = enemy.Grade == EnemyGrade::Boss ? EnemyState::Spawn : EnemyState::Chase;
        return true;
    }
    if (enemy.State == EnemyState::Spawn) {
        if (animator.ClipIndex == static_cast<int>(EnemyClipId::spawn) && animState.Stopped) enemy.State = EnemyState::Chase;
        return true;
    }
    return false;
}

void EnemyStateJob::ChangeState_Melee(EnemyUnitCompData& enemy, const engine::AnimatorPlayback& animState,
                                      const engine::AnimatorControl& animator) {
    if (ChangeState_Common(enemy, animState, animator)) return;
    // A melee enemy hurts by touching the player; only a pattern boss leaves the entry.
    if (enemy.State == EnemyState::Chase && IsEndCurrAtkPatternCool(enemy)) SetNextPattern(enemy);
}

void EnemyStateJob::AttackDelayThenChase(EnemyUnitCompData& enemy) {
    if (enemy.StateTimer > 0.0f) {
        enemy.StateTimer -= DeltaTime;
    } else if (IsEndCurrAtkPatternCool(enemy)) {
        SetNextPattern(enemy);
    } else {
        enemy.StateTimer = 0.0f;
        enemy.State = EnemyState::Chase;
    }
}

void EnemyStateJob::ChangeState_Throw(const engine::LocalTransform& transform, EnemyUnitCompData& enemy,
                                      const engine::AnimatorPlayback& animState, const engine::AnimatorControl& animator,
                                      int sortKey) {
    if (ChangeState_Common(enemy, animState, animator)) return;
    switch (enemy.State) {
        case EnemyState::Chase:
            if (IsEndCurrAtkPatternCool(enemy) || IsInRange(transform.Position, enemy)) enemy.State = EnemyState::Attack;
            break;
        case EnemyState::Attack:
            // One bullet per throw event of the attack clip; the wait starts when the clip has ended.
            if (IsThrowNow(enemy.EnemyEntity.Index)) CreateBullet(sortKey, enemy);
            if (animState.Stopped) {
                enemy.IsAtkPatternDone = true;
                enemy.State = EnemyState::AttackDelay;
                enemy.StateTimer = Clamp(enemy.AtkDelay, 0.0f);
            }
            break;
        case EnemyState::AttackDelay:
            AttackDelayThenChase(enemy);
            break;
        default:
            break;
    }
}

void EnemyStateJob::ChangeState_Rush(engine::LocalTransform& transform, EnemyUnitCompData& enemy,
                                     const engine::AnimatorPlayback& animState, const engine::AnimatorControl& animator,
                                     int sortKey) {
    if (ChangeState_Common(enemy, animState, animator)) return;
    switch (enemy.State) {
        case EnemyState::Chase:
            if (IsEndCurrAtkPatternCool(enemy) || IsInRange(transform.Position, enemy)) {
                enemy.State = EnemyState::RushDelay;
                enemy.StateTimer = Clamp(enemy.RushDelay, RushDelayFloor);
                enemy.IsAtkPatternDone = true;
                PrepareRush(transform, enemy, sortKey);
            }
            break;
        case EnemyState::AttackDelay:
            AttackDelayThenChase(enemy);
            break;
        case EnemyState::Rush: {
            if (enemy.StateTimer > 0.0f) enemy.StateTimer -= DeltaTime;
            const float left = engine::Math::Distance(transform.Position, enemy.RushTargetPos);
            if (!(enemy.StateTimer > 0.0f && left > RushEndShare * enemy.RushDist)) {
                enemy.State = EnemyState::AttackDelay;
                enemy.StateTimer = enemy.AtkDelay;
            }
            break;
        }
        case EnemyState::RushDelay:
            if (enemy.StateTimer <= 0.0f) {
                enemy.State = EnemyState::Rush;
                // No speed, or a time that is not a number, is a rush that ends at once.
                const float time = enemy.RushSpeed > 0.0f ? enemy.RushDist / enemy.RushSpeed : 0.0f;
                enemy.StateTimer = std::isfinite(time) ? time : 0.0f;
                ReqDestroyEffectAll(sortKey, enemy.EnemyEntity.Index, EffectDestroyScope::All);
            } else {
                enemy.StateTimer -= DeltaTime;
            }
            break;
        default:
            break;
    }
}

void EnemyStateJob::ChangeState_Bomb(EnemyUnitCompData& enemy, const engine::AnimatorPlayback& animState,
                                     const engine::AnimatorControl& animator, int sortKey) {
    if (ChangeState_Common(enemy, animState, animator)) return;
    switch (enemy.State) {
        case EnemyState::Chase:
            // Only a pattern boss arms itself; other bombs are armed by the damage they take.
            if (IsEndCurrAtkPatternCool(enemy)) {
                enemy.State = EnemyState::BombReady;
                enemy.StateTimer = Clamp(enemy.BombCntdown, BombCountdownFloor);
                Ecb.CreateEffect(sortKey, enemy.EnemyEntity, engine::float3(0.0f, BombAlertHeight, 0.0f),
                                 ResEntityType::EnemyBombAlert, engine::float3(0.0f), engine::float3(2.0f * enemy.BombRange),
                                 true, engine::Math::Quat(0.0f, 0.0f, 0.0f, 0.0f), enemy.EnemyEntity.Index);
            }
            break;
        case EnemyState::BombReady:
            // A countdown armed at 0 or below (a table countdown of 0) runs out now rather than never.
            if (enemy.StateTimer > 0.0f) enemy.StateTimer -= DeltaTime;
            if (enemy.StateTimer <= 0.0f) {
                enemy.StateTimer = DetonationDelay;
                enemy.State = EnemyState::AttackDelay;
                const engine::float3 at(enemy.Position.x, ExplosionEffectHeight, enemy.Position.z);
                Ecb.CreateEffect(sortKey, engine::Entity::Null, engine::float3(0.0f), ResEntityType::EnemyBombExplosion, at,
                                 engine::float3(2.0f * enemy.BombRange), false,
                                 engine::Math::Quat(0.0f, 0.0f, 0.0f, 0.0f), 0);
            }
            break;
        case EnemyState::AttackDelay:
            if (enemy.StateTimer > 0.0f) {
                enemy.StateTimer -= DeltaTime;
                if (enemy.StateTimer <= 0.0f) Detonate(enemy, sortKey);
            }
            break;
        default:
            break;
    }
}
