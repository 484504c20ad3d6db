// Movement after the transitions: elites and bosses that chase steer through their crowd agent;
// everyone else stops its agent and walks (or rushes) straight by game code.
#include <cmath>

#include "enemies/EnemyStateJob.h"

namespace {

// Tells Move whether the state walks at all. An enemy waiting in AttackDelay after a throw or a
// rush keeps walking, either by its own attack type or, for a pattern boss, by its current
// pattern. A bomb walks only while it has Hp, so one that AddDamageToEnemy killed and set to
// BombReady counts down on the spot.
bool MovesIn(const EnemyUnitCompData& e) {
    switch (e.State) {
        case EnemyState::Chase:
        case EnemyState::Rush:
            return true;
        case EnemyState::AttackDelay:
            if (e.AttackType == EnemyAttackType::Throw || e.AttackType == EnemyAttackType::Rush) return true;
            if (e.AttackType == EnemyAttackType::Bomb) return e.Hp > 0.0f;
            return e.CurrAtkPattern == EnemyAttackType::Throw || e.CurrAtkPattern == EnemyAttackType::Rush;
        case EnemyState::BombReady:
            return e.Hp > 0.0f;
        default:
            return false;
    }
}

}  // namespace

void EnemyStateJob::Move(engine::LocalTransform& transform, EnemyUnitCompData& enemy, engine::AgentBody& body,
                         engine::AgentLocomotion& steering) {
    bool moves = MovesIn(enemy);
    // Going Idle here, before rushing is read, also ends a running rush when the player dies.
    if (moves && PlayerData.IsDead()) {
        enemy.State = EnemyState::Idle;
        moves = false;
    }
    const bool rushing = enemy.State == EnemyState::Rush;
    const bool held = enemy.HasStatusEffect(StatusEffectType::Overload) ||
                      (enemy.HasStatusEffect(StatusEffectType::Frozen) && enemy.Grade == EnemyGrade::Normal);
    const engine::float3 target = TargetOf(enemy);
    const bool steered = enemy.Grade == EnemyGrade::Elite || enemy.Grade == EnemyGrade::Boss;
    if (steered && moves && !rushing) {
        steering.Speed = enemy.GetMoveSpeed();
        body.Destination = target;
        body.IsStopped = false;
        return;
    }
    // Reached also by elites and bosses that rush or stand, so their agent does not pull against
    // the position written below.
    body.IsStopped = true;
    if (!moves || held) return;
    const engine::float3 aim = rushing ? enemy.RushTargetPos : target;
    const engine::float3 delta = aim - transform.Position;
    const float lengthSq = engine::Math::LengthSq(delta);
    // The length check avoids dividing by zero on the target itself. A delta of (3, 0, 4) has
    // lengthSq 25 and gives (0.6, 0, 0.8).
    const engine::float3 direction = lengthSq > engine::Math::MinNormal ? delta / std::sqrt(lengthSq) : engine::float3(0.0f);
    // A rush without speed stands rather than running backwards.
    const float speed = rushing ? (enemy.RushSpeed > 0.0f ? enemy.RushSpeed : 0.0f) : enemy.GetMoveSpeed();
    transform.Position += DeltaTime * speed * direction;
    transform.Rotation = engine::Math::LookRotationSafe(direction, engine::Math::Up());
}
