// What the attacks make: the thrown bullet, the rush's wind-up and path, and the bomb's detonation.
#include <cmath>

#include "enemies/EnemyHitboxes.h"
#include "enemies/EnemyStateJob.h"
#include "framework/GameTuningConstants.h"

namespace {

struct BulletKind {
    ResEntityType Particle = ResEntityType::None;
    StatusEffectConfig SeConfig;
};

BulletKind KindOf(const EnemyUnitCompData& enemy) {
    const bool boss = enemy.Grade == EnemyGrade::Boss;
    BulletKind k;
    switch (enemy.BulletType) {
        case EnemyBulletType::Rock:
            k.Particle = boss ? ResEntityType::BossBullet_Rock : ResEntityType::EnemyBullet_Rock;
            break;
        case EnemyBulletType::Ice:
            k.Particle = boss ? ResEntityType::BossBullet_Ice : ResEntityType::EnemyBullet_Ice;
            k.SeConfig = StatusEffectConfig{StatusEffectType::Frozen, enemy.BulletSeTime, 0.0f, enemy.BulletSeValue};
            break;
        case EnemyBulletType::Fire:
            k.Particle = boss ? ResEntityType::BossBullet_Fire : ResEntityType::EnemyBullet_Fire;
            // The burn per tick is fixed by the attack at the moment of the throw.
            k.SeConfig = StatusEffectConfig{StatusEffectType::Burning, enemy.BulletSeTime,
                                            enemy.GetAtkDamage() * enemy.BulletSeValue, 0.0f};
            break;
        default:
            break;
    }
    return k;
}

// Normalized in three dimensions; zero when too short to have a direction.
engine::float3 DirectionOf(const engine::float3& v) {
    const float lengthSq = engine::Math::LengthSq(v);
    if (!(lengthSq > engine::Math::MinNormal)) return engine::float3(0.0f);
    return v / std::sqrt(lengthSq);
}

}  // namespace

void EnemyStateJob::CreateBullet(int sortKey, const EnemyUnitCompData& enemy) {
    if (enemy.AttackType != EnemyAttackType::Throw && enemy.CurrAtkPattern != EnemyAttackType::Throw) return;
    const engine::Entity t = EnemyHitboxes::CapsuleTemplate(ResMng);
    if (t.IsNull()) return;
    const bool boss = enemy.Grade == EnemyGrade::Boss;
    const BulletKind kind = KindOf(enemy);
    const float height = boss ? BossBulletHeight : enemy.GetYAtHeight(BulletHeightRatio, true);
    const engine::float3 target = TargetOf(enemy);
    EnemyHitboxes::Bullet b;
    b.Owner = enemy.EnemyEntity;
    b.Particle = kind.Particle;
    b.Start = engine::float3(enemy.Position.x, height, enemy.Position.z);
    b.Direction = DirectionOf(engine::float3(target.x - enemy.Position.x, 0.0f, target.z - enemy.Position.z));
    b.Scale = enemy.BulletScale;
    b.Radius = enemy.BulletHitboxRadius;
    b.Speed = enemy.BulletSpeed;
    b.Distance = GameTuningConstants::DefaultBulletDistance;
    // A boss's bullet also hurts the enemies in its way and is not used up by a hit.
    b.CollisionMask = GameTuningConstants::MakeCollisionMask(boss ? 1 : 0, 1, 1);
    b.DestroyOnHit = !boss;
    b.Damage = enemy.GetAtkDamage() * enemy.MulAtkBullet;
    b.SeConfig = kind.SeConfig;
    EnemyHitboxes::MakeBullet(Ecb.Ecb(), sortKey, t, b);
}

void EnemyStateJob::CreateExplosionHitbox(int sortKey, const EnemyUnitCompData& enemy, const engine::float3& pos) {
    EnemyHitboxes::MakeArea(Ecb.Ecb(), sortKey, EnemyHitboxes::CapsuleTemplate(ResMng), enemy.EnemyEntity,
                            enemy.BombRange, pos, GameTuningConstants::MakeCollisionMask(1, 1, 0),
                            enemy.GetAtkDamage() * enemy.MulAtkBomb);
}

void EnemyStateJob::OnDamageEnemy(int sortKey, float damage, const engine::float3& pos, bool withDeath, EnemyGrade grade,
                                  float hpRatio, int enemyEntityIdx) {
    Ecb.OnDamageEnemy(sortKey, damage, pos, withDeath, grade, hpRatio, enemyEntityIdx);
}

void EnemyStateJob::PrepareRush(engine::LocalTransform& transform, EnemyUnitCompData& enemy, int sortKey) {
    const engine::float3 direction = DirectionOf(TargetOf(enemy) - transform.Position);
    enemy.RushTargetPos = transform.Position + enemy.RushDist * direction;
    transform.Rotation = engine::Math::LookRotationSafe(enemy.RushTargetPos - transform.Position, engine::Math::Up());
    const float width = enemy.Grade == EnemyGrade::Boss ? 2.0f : 1.0f;
    // The path effect lies along its own x axis.
    const engine::quaternion quarterTurn = engine::Math::Quat(0.0f, 0.70710677f, 0.0f, 0.70710677f);
    Ecb.CreateEffect(sortKey, engine::Entity::Null, engine::float3(0.0f), ResEntityType::RushPath,
                     engine::float3(transform.Position.x, RushPathHeight, transform.Position.z),
                     engine::float3(enemy.RushDist, 1.0f, width), false, transform.Rotation * quarterTurn,
                     enemy.EnemyEntity.Index);
}

void EnemyStateJob::Detonate(EnemyUnitCompData& enemy, int sortKey) {
    CreateExplosionHitbox(sortKey, enemy, enemy.Position);
    // A pattern boss with its next entry reserved lives on: its own blast is no death report, or the
    // stage would count the boss as killed while it still fights.
    const bool goesOn = IsEndCurrAtkPatternCool(enemy);
    OnDamageEnemy(sortKey, enemy.GetAtkDamage() * enemy.MulAtkBomb, enemy.GetCenterPos(), !goesOn, enemy.Grade,
                  goesOn ? enemy.GetHpRatio() : 0.0f, enemy.EnemyEntity.Index);
    if (goesOn) {
        SetNextPattern(enemy);
    } else {
        DestroyEnemy(sortKey, enemy);
    }
    ReqDestroyEffectAll(sortKey, enemy.EnemyEntity.Index, EffectDestroyScope::All);
}
