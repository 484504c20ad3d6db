// What a bullet does after a hit (piercing, the laser bow's electric chain, the rifle's ricochet,
// the spear's split) and the katana's slashes against enemy bullets.
#include <algorithm>
#include <cstring>

#include "combat/HitboxDamageJob.h"
#include "combat/LaserBowElecTargetPriorityComparer.h"
#include "engine/ecs/LocalTransform.h"
#include "framework/GameTuningConstants.h"
#include "world/CommandRecorder.h"
#include "world/HitboxFactory.h"

using engine::Entity;
using engine::Math;

namespace {

// ReflectSwordSlash puts this mask on a bullet it sends back, and the side copies take it over
// from that bullet.
constexpr std::uint32_t EnemyOnlyMask = GameTuningConstants::MakeCollisionMask(1, 0, 0);

// q turned by degrees about the up axis, in its own frame.
engine::quaternion Turned(const engine::quaternion& q, float degrees) { return q * Math::RotateY(degrees * Math::Deg2Rad); }

}  // namespace

// Returns true exactly when this call ended the bullet, and false when it flies on or its type has
// no rule here. Counters, positions and sizes change in the caller's copies, so they last only if
// the caller stores them.
bool HitboxDamageJob::ReflectOnEnemy(HitboxCompData& hData, EnemyUnitCompData& eData, bool withDeath) {
    switch (hData.ReflectType) {
        case WeaponSkillTier::LaserBow_Tier_2:
        case WeaponSkillTier::LasetBow_Tier_3:
        case WeaponSkillTier::Gatling_Tier_2:
        case WeaponSkillTier::DragonGun_Tier_1:
            // Piercing: the hit after the last allowed one still deals its damage, then ends the bullet.
            if (hData.CurrReflectCnt >= hData.MaxReflectCnt) {
                DestroyHitbox(hData);
                return true;
            }
            // With MaxReflectCnt 2, the first two hits raise the count to 1 and 2 and the third
            // ends the bullet. The chain below therefore does not run on that last hit.
            hData.CurrReflectCnt += 1;
            if (hData.ReflectType == WeaponSkillTier::LasetBow_Tier_3) ChainElectric(hData, eData);
            return false;

        case WeaponSkillTier::Rifle_Tier_2: {
            // A ricochet needs a kill: an enemy that survives ends the bullet even with bounces
            // left.
            if (!withDeath || hData.CurrReflectCnt >= hData.MaxReflectCnt) {
                DestroyHitbox(hData);
                return true;
            }
            hData.CurrReflectCnt += 1;
            // The bonus adds up over the ricochets: with a ReflectValue of 0.2, two of them add
            // 0.4.
            if (hData.ReflectValue > 0.0f) hData.AtkBonus += hData.ReflectValue;
            hData.PosStart = hData.PosCurr;
            const float minAngle = GameTuningConstants::BounceMinAngle;
            // Keeps the new heading at least minAngle away from BulletRot on either side. If
            // minAngle were 30, a draw of 0.5 would give 30 + 0.5 * 300 = 180 degrees, straight
            // back.
            const float yaw = minAngle + Rand.NextFloat() * (360.0f - 2.0f * minAngle);
            const engine::quaternion turned = Turned(hData.BulletRot, yaw);
            // The movement flies along the transform, so the new heading goes there (at the end of
            // this frame); the bullet's own rotation stays the one it was fired with.
            EcbOnEnd.SetComponent(SortKey, hData.EntSelf,
                                  engine::LocalTransform::FromPositionRotationScale(hData.PosCurr, turned,
                                                                                    HitboxFactory::TransformScale(hData)));
            ReqSetEffectRotation(hData.MngKey, turned, hData.BulletParticle);
            return false;
        }

        case WeaponSkillTier::Spear_Tier_2: {
            // A spear with no splits left is not ended here; it simply passes without splitting.
            if (hData.CurrReflectCnt >= hData.MaxReflectCnt) return false;
            hData.CurrReflectCnt += 1;
            hData.PosStart = hData.PosCurr;
            // The halves part evenly around the old heading: with a ReflectValue of 30, this
            // bullet turns by -15 degrees and the new one by +15.
            const engine::quaternion q1 = Turned(hData.BulletRot, -hData.ReflectValue / 2.0f);
            const engine::quaternion q2 = Turned(hData.BulletRot, hData.ReflectValue / 2.0f);
            // Shrinking and counting come before CreateReflectBullet copies hData, so both halves
            // have the smaller size and the raised count.
            hData.BulletScale *= GameTuningConstants::BounceSizeFactor;
            hData.HitboxRadius *= GameTuningConstants::BounceSizeFactor;
            EcbOnBegin.SetComponent(SortKey, hData.EntSelf,
                                    engine::LocalTransform::FromPositionRotationScale(hData.PosCurr, q1,
                                                                                      HitboxFactory::TransformScale(hData)));
            ReqSetEffectRotation(hData.MngKey, q1, hData.BulletParticle);
            ReqSetEffectScale(hData.MngKey, hData.BulletScale, hData.BulletParticle);
            CreateReflectBullet(hData, eData, Math::NormalizeSafe(Math::Forward(q2)));
            return false;
        }

        default:
            return false;
    }
}

// Shocks up to ElectricTargetCount living enemies around the bullet. The enemy just hit is not
// excluded, so it can take one of the places.
void HitboxDamageJob::ChainElectric(const HitboxCompData& hData, EnemyUnitCompData& eData) {
    if (EnemyList.empty() || ChainCandidates == nullptr) return;
    std::vector<ChainEnemy>& candidates = *ChainCandidates;
    // The list is shared scratch space, so entries of an earlier chain must go first.
    candidates.clear();
    const float range = WSData_LaserBow_3.ElectricRadius;
    const engine::float3 from = hData.GetFlatPos();
    for (const ChainEnemy& e : EnemyList) {
        // Squares are compared to spare a root, and the edge counts as inside: a range of 3
        // accepts squared distances up to 9.
        if (e.Alive && Math::DistanceSq(e.FlatPos, from) <= range * range) candidates.push_back(e);
    }
    const int count = WSData_LaserBow_3.ElectricTargetCount;
    // Order matters only when some candidates must be left out; otherwise they are all taken.
    if (static_cast<int>(candidates.size()) > count) {
        std::sort(candidates.begin(), candidates.end(), [](const ChainEnemy& a, const ChainEnemy& b) {
            return LaserBowElecTargetPriorityComparer::Compare(a.Clean, a.Grade, b.Clean, b.Grade) < 0;
        });
    }
    const StatusEffectConfig shock{StatusEffectType::Electric, WSData_LaserBow_3.ElectricTime, 0.0f, 0.0f};
    // With a count of 3, five candidates give three targets and two give two.
    const int chosen = std::min(count, static_cast<int>(candidates.size()));
    for (int i = 0; i < chosen; ++i) {
        const Entity target = candidates[static_cast<size_t>(i)].Enemy;
        // The hit enemy's copy is written back by the hit itself; any other gets the status on
        // its current component, so none of its other changes of this step is undone.
        if (target == eData.EnemyEntity) {
            OnGetStatusEffect(eData, shock);
            continue;
        }
        EnemyUnitCompData* current = EnemyLookup.GetPtr(target);
        // An enemy from the list may have no component to write to; it is passed over, but its
        // place is not given to another.
        if (current == nullptr) continue;
        EnemyUnitCompData changed;
        std::memcpy(static_cast<void*>(&changed), current, sizeof changed);
        OnGetStatusEffect(changed, shock);
        std::memcpy(static_cast<void*>(current), &changed, sizeof changed);
    }
}

// Copies the whole bullet, then resets what belongs to a fresh launch. Both halves start from the
// same point, so only dir parts them.
void HitboxDamageJob::CreateReflectBullet(const HitboxCompData& hData, const EnemyUnitCompData& eData,
                                          const engine::float3& dir) {
    HitboxCompData h;
    std::memcpy(static_cast<void*>(&h), &hData, sizeof h);
    h.SpawnSound = static_cast<SoundType>(0);
    h.UsePrefabRot = false;
    h.CollisionDelay = 0.0f;
    // The new half never hits the enemy of the split.
    h.InheritedCollEntity = eData.EnemyEntity;
    h.Time2Destroy = 0.0f;
    HitboxSpawnOptions options;
    options.CapsuleOnly = true;
    CommandRecorder out(EcbOnBegin, SortKey);
    HitboxFactory::CreateBullet(out, ResMng, h, hData.PosCurr, dir, options);
}

void HitboxDamageJob::OnCollideWithHitboxAndHitbox(Entity hitboxEntityA, Entity hitboxEntityB) {
    HitboxCompData a;
    Load(HitboxLookup, hitboxEntityA, a);
    HitboxCompData b;
    Load(HitboxLookup, hitboxEntityB, b);
    if (!IsValidHit(a, b)) return;
    // When A is not a slash, B is taken to be one without a further check, so this relies on
    // IsValidHit having accepted the pair. The references let the stores below write both back
    // under their own entities.
    const bool aIsSlash = a.BulletParticle == ResEntityType::BulletSwordSlash;
    HitboxCompData& slash = aIsSlash ? a : b;
    HitboxCompData& bullet = aIsSlash ? b : a;

    // Recorded on the slash's side for every tier, even one that neither branch below handles.
    AddCollisionRecord(slash.EntSelf, bullet.EntSelf);
    if (slash.ReflectType == WeaponSkillTier::Katana_Tier_2) {
        ReqDestroyEffectAll(bullet.EntSelf.Index, EffectDestroyScope::All);
        DestroyHitbox(bullet);
    } else if (slash.ReflectType == WeaponSkillTier::Katana_Tier_3) {
        ReflectSwordSlash(slash, bullet);
    }

    Store(HitboxLookup, hitboxEntityA, a);
    Store(HitboxLookup, hitboxEntityB, b);
}

// Turns the bullet itself into the slash's forward direction and adds up to two copies beside it.
// All changes to the bullet must precede the copies, which read its new size, rotation, mask and
// status.
void HitboxDamageJob::ReflectSwordSlash(HitboxCompData& slash, HitboxCompData& bullet) {
    const float s = slash.ReflectValue;
    const engine::float3 f = Math::NormalizeSafe(Math::Forward(slash.BulletRot));
    PlayerCompData owner;
    Load(PlayerLookup, slash.EntOwner, owner);
    const EnemyGrade shooterGrade = EnemyLookup.Get(bullet.EntOwner).Grade;
    const engine::quaternion newRot = Math::LookRotationSafe(f, Math::Up());

    bullet.BulletScale *= s;
    bullet.HitboxRadius *= s;
    bullet.BulletRot = newRot;
    bullet.PosStart = bullet.PosCurr;
    bullet.PosDest = bullet.PosCurr + Math::NormalizeSafe(Math::Forward(newRot)) * GameTuningConstants::DefaultBulletDistance;
    // Sent back: it hurts enemies now, never the player; its owner stays the shooter, which it never hits.
    bullet.CollisionMask = EnemyOnlyMask;
    // A boss's bullet, once sent back, is not used up by its first hit.
    bullet.DestroyOnHit = shooterGrade != EnemyGrade::Boss;
    const StatusEffectType kind = bullet.SeConfig.SeType;
    // These two kinds keep their duration but take their damage from the player's stats and
    // weapon. Other effects stay as the shooter set them.
    if (kind == StatusEffectType::Burning || kind == StatusEffectType::Electric) {
        bullet.SeConfig = StatusEffectConfig{kind, bullet.SeConfig.SeTime, owner.GetStatusEffectDamage(kind, WeaponData.Atk), 0.0f};
    }
    ReqSetEffectRotation(bullet.MngKey, newRot, bullet.BulletParticle);
    if (s != 1.0f) ReqSetEffectScale(bullet.MngKey, s, bullet.BulletParticle);
    // The transform's scale is the diameter: a radius of 0.5 enlarged by an s of 2 becomes 1,
    // giving a scale of 2.
    EcbOnBegin.SetComponent(SortKey, bullet.EntSelf,
                            engine::LocalTransform::FromPositionRotationScale(bullet.PosStart, newRot, 2.0f * bullet.HitboxRadius));

    // Drawn for every reflected bullet, so the sequence does not depend on the copies.
    const float r = Rand.NextFloat();
    // The draw picks the side of the first copy: 0.7 gives +5 degrees, 0.2 gives -5. The second
    // copy takes the opposite side, and a MaxReflectCnt above 2 adds no more.
    const float angle = r >= 0.5f ? 5.0f : -5.0f;
    if (slash.MaxReflectCnt >= 1) CreateKatanaReflectionHitbox(bullet, angle);
    if (slash.MaxReflectCnt >= 2) CreateKatanaReflectionHitbox(bullet, -angle);
}

// Starts from a blank hit box, unlike CreateReflectBullet, so a field not listed here, such as
// ReflectType or the reflect count, keeps its default. A new field that copies need must be added
// by hand.
void HitboxDamageJob::CreateKatanaReflectionHitbox(const HitboxCompData& hData, float angle) {
    const engine::float3 dir =
        Math::Rotate(Math::RotateY(angle * Math::Deg2Rad), Math::NormalizeSafe(Math::Forward(hData.BulletRot)));
    HitboxCompData h = HitboxCompData();
    h.EntOwner = hData.EntOwner;
    h.BulletParticle = hData.BulletParticle;
    h.UsePrefabRot = hData.UsePrefabRot;
    h.BulletScale = hData.BulletScale;
    h.HitboxRadius = hData.HitboxRadius;
    h.AtkDist = hData.AtkDist;
    h.MoveSpeed = hData.MoveSpeed;
    h.CollisionMask = hData.CollisionMask;
    h.DestroyOnHit = hData.DestroyOnHit;
    h.BaseAtkDam = hData.BaseAtkDam;
    h.AtkBonus = hData.AtkBonus;
    h.CriticalRate = hData.CriticalRate;
    h.Critical = hData.Critical;
    h.SeConfig = hData.SeConfig;
    // From where the bullet was sent back (its start is its current point by now).
    HitboxSpawnOptions options;
    options.CapsuleOnly = true;
    // The same distance that sets the reflected bullet's PosDest, so the copies are given an equal
    // reach.
    options.EndDistance = GameTuningConstants::DefaultBulletDistance;
    CommandRecorder out(EcbOnBegin, SortKey);
    HitboxFactory::CreateBullet(out, ResMng, h, hData.PosStart, dir, options);
}
