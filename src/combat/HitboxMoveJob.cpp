/*
 * Takes a hit box through its life with state kept in the component itself: MngKey of -1 means not
 * yet announced, then it flies, then IsArrived starts the countdown to destruction. Execute
 * handles one of these stages per call and returns early, so the order of its checks matters.
 * OnArrive runs once, at the change from flight to countdown, and decides on blasts, pet effects
 * and fragments. New hit boxes, effect requests and destruction are only recorded in the command
 * buffer, so none of them exists yet while the job runs.
 */
#include "combat/HitboxMoveJob.h"

#include <cstdlib>

#include "framework/GameTuningConstants.h"
#include "world/CommandRecorder.h"
#include "world/HitboxFactory.h"
#include "world/PlasmaBallTag.h"
#include "world/RedDragonTag.h"
#include "world/ReqParticleDestroyAllBuffer.h"
#include "world/ReqParticleSpawnBuffer.h"

namespace {

using engine::Math;

constexpr std::uint32_t EnemyOnlyMask = GameTuningConstants::MakeCollisionMask(1, 0, 0);

}  // namespace

void HitboxMoveJob::Execute(HitboxCompData& hitbox, engine::LocalTransform& localTrans, int sortKey) const {
    const float dt = DeltaTime;
    // Runs ahead of the stage checks, so the delay also shrinks in the announcing frame and after
    // arrival. It may end slightly below zero.
    if (hitbox.CollisionDelay > 0.0f) hitbox.CollisionDelay -= dt;

    // The countdown begins in the frame after arrival, because the arriving call does not reach
    // this branch. Even a Time2Destroy of 0 therefore leaves the hit box in place until the next
    // call.
    if (hitbox.IsArrived) {
        hitbox.Time2Destroy -= dt;
        if (hitbox.Time2Destroy <= 0.0f) Destroy(hitbox, sortKey);
        return;
    }

    // The entity's own index becomes the effect key, which lets Destroy find the flight effect
    // later from the entity alone.
    if (hitbox.MngKey == -1) {
        hitbox.MngKey = hitbox.EntSelf.Index;
        CreateEffect(sortKey, hitbox, hitbox.MngKey, hitbox.SpawnSound);
        return;
    }

    const engine::float3 next = localTrans.Position + Math::Forward(localTrans.Rotation) * dt * hitbox.MoveSpeed;
    hitbox.PosCurr = next;
    localTrans.Position = next;

    // Squared lengths spare a square root: with AtkDist 10, arrival comes once the squared
    // distance from PosStart reaches 100. The position is not clamped, so a hit box can overshoot
    // by up to one frame's movement, and an AtkDist of 0 arrives on its first moving frame.
    const bool arrived = hitbox.PosCurr.y <= ArrivalFloorY ||
                         Math::DistanceSq(hitbox.PosStart, hitbox.PosCurr) >= hitbox.AtkDist * hitbox.AtkDist;
    if (!arrived) return;
    // Set before anything is spawned; the next call then takes the countdown branch and the
    // arrival effects cannot repeat.
    hitbox.IsArrived = true;
    OnArrive(hitbox, localTrans, sortKey);
}

void HitboxMoveJob::Destroy(const HitboxCompData& hitbox, int sortKey) const {
    // By the entity index rather than MngKey: effects keyed by the entity (an energy wave's) go too.
    const engine::Entity self = hitbox.EntSelf;
    DestroyEffectAll(sortKey, self.Index, EffectDestroyScope::All);
    // The removals are recorded ahead of DestroyEntity because they name an entity that is gone
    // after it. They are requested whether or not this hit box carries the tags.
    Ecb.RemoveComponent<HitboxCompData>(sortKey, self);
    Ecb.RemoveComponent<PlasmaBallTag>(sortKey, self);
    Ecb.RemoveComponent<EnergyWaveTag>(sortKey, self);
    Ecb.RemoveComponent<RedDragonTag>(sortKey, self);
    Ecb.DestroyEntity(sortKey, self);
}

void HitboxMoveJob::OnArrive(const HitboxCompData& hitbox, const engine::LocalTransform& localTrans, int sortKey) const {
    const bool isRailGun = hitbox.BombParticle == ResEntityType::Explosion_RailGun;
    // All three conditions are needed, and the energy wave sits inside them: a rail gun shot with
    // no FireRange gives neither blast nor wave.
    if (hitbox.IsBombOnArrive && hitbox.FireRange > 0.0f && hitbox.BombParticle != ResEntityType::None) {
        StatusEffectConfig status{};
        if (isRailGun && WSData_RailGun_2.IsActive) status = StatusEffectConfig{StatusEffectType::Overload, 0.0f, 0.0f, 0.0f};
        CommandRecorder out(Ecb, sortKey);
        HitboxFactory::CreateArea(out, ResMng, HitboxFactory::Blast(hitbox, hitbox.FireRange, status));
        CreateExplosionEffect(sortKey, localTrans.Position, hitbox.BombScale, hitbox.BombParticle);
        if (isRailGun && WSData_RailGun_3.IsActive) {
            // Wave damage comes from the weapon's Atk at arrival, not from the hit box's
            // BaseAtkDam: Atk 200 with a rate of 0.5 gives 100.
            HitboxFactory::CreateEnergyWave(out, ResMng, hitbox.PosCurr, WSData_RailGun_3.WaveRadius,
                                            WSData_RailGun_3.WaveLifeTime, WeaponData.Atk * WSData_RailGun_3.WaveDamageRate,
                                            PlayerData.DotDamageInterval);
        }
    }

    // Independent of the blast above, so one hit box can do both.
    switch (hitbox.BulletParticle) {
        case ResEntityType::Pet_BaseAtk_StarBomb_B:
        case ResEntityType::Pet_BaseAtk_StarBomb_P:
        case ResEntityType::Pet_BaseAtk_StarBomb_Y:
            CreateExplosionEffect(sortKey, hitbox.PosCurr, hitbox.BulletScale, ResEntityType::Pet_BaseAtk_StarBomb_Disapear);
            break;
        case ResEntityType::Pet_BaseAtk_FireBurst:
            // The pet's skill data is read at arrival, so a burst already in flight does nothing
            // here if the skill type has changed meanwhile.
            if (PetAtkData.SkillType == PetSkillType::FireBurst) {
                const StatusEffectConfig burn{StatusEffectType::Burning, PetAtkData.Value1, 0.0f, 0.0f};
                CommandRecorder out(Ecb, sortKey);
                HitboxFactory::CreateArea(out, ResMng, HitboxFactory::Blast(hitbox, PetAtkData.Value3, burn, false));
                CreateExplosionEffect(sortKey, localTrans.Position, PetAtkData.Value2, ResEntityType::Pet_BaseAtk_FireBurst_Bomb);
            }
            break;
        case ResEntityType::Pet_BaseAtk_StarBomb:
            SplitStarBomb(hitbox, localTrans, sortKey);
            break;
        default:
            break;
    }
}

float HitboxMoveJob::StarBombStartAngle(std::int32_t entityIndex) {
    // The remainder keeps the sign of the index: 8 gives 2 and so -15 degrees, while -7 gives -1,
    // which must not reach the array.
    const std::int32_t k = entityIndex % 6;
    return k < 0 ? 0.0f : StarBombStartAngles[static_cast<std::size_t>(k)];
}

std::array<int, 3> HitboxMoveJob::StarBombColours(std::int32_t entityIndex) {
    // Widened first, since the lowest 32-bit value has no positive counterpart in 32 bits.
    const std::int64_t i = std::llabs(static_cast<std::int64_t>(entityIndex));
    std::array<int, 3> left{0, 1, 2};
    int remaining = 3;
    std::array<int, 3> colours{};
    for (int n = 0; n < 3; ++n) {
        // Draws without replacement, so the three colours always differ. For index 7: 7 % 3 = 1
        // takes 1 and leaves {0, 2}, 7 % 2 = 1 takes 2, and 0 is left, giving {1, 2, 0}. Six
        // successive indexes go through all six orders.
        const int j = n == 0 ? static_cast<int>(i % 3) : n == 1 ? static_cast<int>(i % 2) : 0;
        colours[static_cast<std::size_t>(n)] = left[static_cast<std::size_t>(j)];
        for (int m = j; m + 1 < remaining; ++m) left[static_cast<std::size_t>(m)] = left[static_cast<std::size_t>(m + 1)];
        --remaining;
    }
    return colours;
}

void HitboxMoveJob::SplitStarBomb(const HitboxCompData& hitbox, const engine::LocalTransform& localTrans, int sortKey) const {
    const std::int32_t i0 = hitbox.EntSelf.Index;
    const float start = StarBombStartAngle(i0);
    engine::float3 facing = Math::Forward(localTrans.Rotation);
    // Flattened so that the fragments spread level even when the bomb was falling.
    facing.y = 0.0f;
    const engine::float3 d = Math::NormalizeSafe(facing);
    const std::array<int, 3> colours = StarBombColours(i0);
    BulletArgs fragment;
    fragment.EntOwner = hitbox.EntOwner;
    fragment.PosSpawn = hitbox.PosCurr;
    fragment.CollisionMask = EnemyOnlyMask;
    fragment.DestroyOnCollision = false;
    fragment.SpawnSound = static_cast<SoundType>(0);
    fragment.BaseAtkDam = hitbox.BaseAtkDam;
    fragment.AtkBonus = hitbox.AtkBonus;
    // ReflectValue serves here as the size ratio of fragment to bomb: a radius of 2 with 0.5 gives
    // 1.
    fragment.HitboxRadius = hitbox.HitboxRadius * hitbox.ReflectValue;
    fragment.BulletScale = hitbox.BulletScale * hitbox.ReflectValue;
    fragment.MoveSpeed = hitbox.MoveSpeed;
    fragment.AtkDist = hitbox.AtkDist;
    // Without reach, each target below would coincide with the bomb's position and give no
    // direction to aim in.
    if (hitbox.AtkDist <= 0.0f) return;
    HitboxSpawnOptions options;
    options.CapsuleOnly = true;
    CommandRecorder out(Ecb, sortKey);
    for (int n = 0; n < 3; ++n) {
        // A start of -15 gives -15, 105 and 225 degrees from the bomb's facing.
        const float angle = start + static_cast<float>(n) * 120.0f;
        const engine::quaternion q = Math::RotateY(angle * Math::Deg2Rad);
        const engine::float3 target = hitbox.PosCurr + Math::Rotate(q, d) * hitbox.AtkDist;
        // Relies on the B, P and Y enumerators being consecutive in that order. On arrival these
        // types take the fading case in OnArrive, so fragments do not split again.
        fragment.BulletParticle = static_cast<ResEntityType>(static_cast<int>(ResEntityType::Pet_BaseAtk_StarBomb_B) +
                                                             colours[static_cast<std::size_t>(n)]);
        HitboxFactory::CreateBullet(out, ResMng, fragment, HitboxFactory::AimDirection(hitbox.PosCurr, target, true),
                                    options);
    }
}

void HitboxMoveJob::CreateEffect(int sortKey, const HitboxCompData& hitbox, int mngKey, SoundType spawnSoundType) const {
    ReqParticleSpawnBuffer r = ReqParticleSpawnBuffer();
    r.EntOwner = hitbox.EntSelf;
    r.PosOnOwner = engine::float3(0.0f);
    r.ParticleType = hitbox.BulletParticle;
    // PosStart is still the current position here, as the hit box has not moved before this
    // request.
    r.Pos = hitbox.PosStart;
    r.Scale = engine::float3(hitbox.BulletScale);
    r.MngKey = mngKey;
    r.UsePrefabRot = hitbox.UsePrefabRot;
    r.Rot = hitbox.BulletRot;
    r.SoundType = spawnSoundType;
    Request(sortKey, MonoRequestType::ParticleSpawn, r);
}

void HitboxMoveJob::DestroyEffectAll(int sortKey, int mngKey, EffectDestroyScope category) const {
    Request(sortKey, MonoRequestType::ParticleDestroy_All, ReqParticleDestroyAllBuffer{mngKey, category});
}

void HitboxMoveJob::CreateExplosionEffect(int sortKey, const engine::float3& spawnPos, float uniformScale,
                                          ResEntityType effType) const {
    ReqParticleSpawnBuffer r = ReqParticleSpawnBuffer();
    r.EntOwner = engine::Entity::Null;
    r.PosOnOwner = engine::float3(0.0f);
    r.ParticleType = effType;
    r.Pos = spawnPos;
    r.Scale = engine::float3(uniformScale);
    // No entity has index -1, so the destroy request made for a hit box does not name this effect,
    // and the explosion can outlast it.
    r.MngKey = -1;
    r.UsePrefabRot = true;
    // All zeros is not a valid rotation, so UsePrefabRot has to stay true beside it.
    r.Rot = Math::Quat(0.0f, 0.0f, 0.0f, 0.0f);
    r.SoundType = static_cast<SoundType>(0);
    Request(sortKey, MonoRequestType::ParticleSpawn, r);
}
