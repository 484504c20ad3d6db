// Firing and reloading, the weapon patterns by type, the requests of the firing code and the
// player's bullets and areas.
#include <climits>
#include <cmath>

#include "engine/ecs/EntityManager.h"
#include "engine/math/Math.h"
#include "framework/GameTuningConstants.h"
#include "player/PlayerStateSystem.h"
#include "world/HitboxFactory.h"
#include "world/ReqFollowUnitActionBuffer.h"
#include "world/ReqOnDamagePlayerBuffer.h"
#include "world/ReqOnFireGunBuffer.h"
#include "world/ReqOnFireShotGunBuffer.h"
#include "world/ReqOnReloadPlayerBuffer.h"
#include "world/ReqParticleSpawnBuffer.h"
#include "world/ReqPlayShotAnimBuffer.h"
#include "world/ReqPlayStopSoundBuffer.h"
#include "world/ReqSetFollowUnitScaleBuffer.h"
#include "world/skills/PassiveSkillComps.h"
#include "world/skills/WeaponSkill_ShotGun.h"

namespace {

// Runs the equipped weapon's cycle of shot delay, shot and reload from timers kept on the weapon
// component, and picks the shot and between-shot routines from a table keyed by weapon type. The
// shot routines describe a bullet or an area in an argument struct, and the two creators here add
// the owner before recording the entity through HitboxFactory. Sounds, particles, animation and
// reload notices leave as request records on the same command buffer. The reload time used for the
// notice and for the timer comes from one helper, so both obey the same lower limit.
constexpr float MinReloadTime = 0.1f;

}  // namespace

// One row per weapon type: what a shot makes and what runs between shots. Types without a row
// (and None) fire nothing.
const PlayerStateSystem::WeaponPattern* PlayerStateSystem::FindPattern(WeaponType type) {
    using S = PlayerStateSystem;
    // The table is static, so the row pointer handed out stays valid after the return. A nullptr
    // in the last column means nothing runs between that weapon's shots, and OnUpdateWeaponSkill
    // tests for it.
    static constexpr WeaponPattern Patterns[] = {
        {WeaponType::Pistol, &S::ShootPistol, &S::UpdatePistolSkill_Tier_1},
        {WeaponType::Katana, &S::ShootKatana, &S::UpdateKatana_Attack},
        {WeaponType::Rifle, &S::ShootRifle, &S::UpdateRifleSkill_Tier_3},
        {WeaponType::Shotgun, &S::ShootShotGun, &S::UpdateShotGunSkill_Tier_2},
        {WeaponType::Spear, &S::ShootSpear, &S::UpdateSpear_Attack},
        {WeaponType::LuckyRifle, &S::ShootLuckyRifle, nullptr},
        {WeaponType::LaserBow, &S::ShootLaserBow, nullptr},
        {WeaponType::RailGun, &S::ShootRailGun, nullptr},
        {WeaponType::Gatling, &S::ShootGatling, &S::UpdateGatlingSkill_Tier_1},
        {WeaponType::DragonGun, &S::ShootDragonGun, &S::UpdateDragonGunSkill_Tier_3},
    };
    for (const WeaponPattern& row : Patterns) {
        if (row.Type == type) return &row;
    }
    return nullptr;
}

// Each call takes one step: it counts down the shot delay, waits for a target, fires, counts down
// the reload, or refills the magazine. At most one shot leaves per call, however large dt is.
void PlayerStateSystem::RunShootAndReload(engine::EntityCommandBuffer& ecb, float dt, engine::MathRandom& random,
                                          PlayerCompData& p, WeaponCompData& w) {
    // A capacity of -1 marks a weapon without a magazine. It has to pass here by capacity, because
    // its BulletCount goes negative and would otherwise lead into the reload branch.
    if (w.BulletCount > 0 || w.BulletCapacity == -1) {
        // Zero still counts as waiting. An interval of 0.5 with dt 0.25 goes 0.25, 0, -0.25, and
        // the shot leaves on the fourth call.
        if (w.RemainShotTime >= 0.0f) {
            w.RemainShotTime -= dt;
            return;
        }
        // The delay stays below 0, so the shot leaves in the first frame with a target.
        if (w.IsTargeting && !p.HasTarget()) return;
        // A weapon without a magazine counts down for ever; the count stops at the lowest int
        // rather than wrapping round to a full magazine.
        if (w.BulletCount > INT_MIN) w.BulletCount -= 1;
        // Assigned rather than added, so time overshot below zero is not carried into the next
        // interval. It must come before the flame thrower case below, which replaces it.
        w.RemainShotTime = w.GetShotInterval();
        // The count is already lowered, so the last round of a magazine reports 0.
        OnFireGun(ecb, w.BulletCount);
        Shoot(ecb, random, p, w);
        // Only the shot that empties a magazine goes on to announce a reload. RemainReloadTime is
        // not set here; it was armed when the previous reload ended.
        if (w.BulletCapacity == -1 || w.BulletCount > 0) return;
        const float reloadTime = GetEffectiveReloadTime(w);
        float flameScale = 0.0f;
        if (w.WeaponType == WeaponType::Shotgun) {
            const auto* flame = GetEntityManager().TryGetSingletonRW<WeaponSkill_ShotGun_2>();
            if (flame != nullptr && flame->IsActive) {
                flameScale = flame->FlameScale;
                // The flame thrower ticks on the shot timer while the magazine reloads.
                w.RemainShotTime = p.DotDamageInterval;
            }
        }
        OnReloadPlayer(ecb, true, w, reloadTime, flameScale);
        return;
    }
    // Reached only with a magazine that is empty. RemainShotTime is not counted down on this path.
    if (w.RemainReloadTime >= 0.0f) {
        w.RemainReloadTime -= dt;
        return;
    }
    const float reloadTime = GetEffectiveReloadTime(w);
    w.BulletCount = w.BulletCapacity;
    // Arms the countdown for the next reload, since the branch that empties the magazine leaves
    // this timer alone.
    w.RemainReloadTime = reloadTime;
    // Clears whatever the flame thrower left in the shot timer. As zero still counts as waiting,
    // the next call only takes dt off and the one after it can fire.
    w.RemainShotTime = 0.0f;
    OnReloadPlayer(ecb, false, w, reloadTime, 1.0f);
}

// Runs independently of the shot and reload state, so a routine here must keep its own timers and
// counters.
void PlayerStateSystem::OnUpdateWeaponSkill(engine::EntityCommandBuffer& ecb, float dt, engine::MathRandom& random,
                                            PlayerCompData& p, WeaponCompData& w) {
    const WeaponPattern* row = FindPattern(p.WeaponType);
    if (row != nullptr && row->Update != nullptr) (this->*row->Update)(ecb, dt, random, p, w);
}

// The melee animation request is recorded before the weapon's own routine, which for these types
// only starts the swing timer.
void PlayerStateSystem::Shoot(engine::EntityCommandBuffer& ecb, engine::MathRandom& random, PlayerCompData& p,
                              WeaponCompData& w) {
    if (IsAttackAnimation(p.WeaponType)) {
        ReqPlayShotAnimBuffer req = ReqPlayShotAnimBuffer();
        req.Flag = false;
        Request(ecb, MonoRequestType::PlayShotAnim, req);
    }
    const WeaponPattern* row = FindPattern(p.WeaponType);
    if (row != nullptr) (this->*row->Shot)(ecb, random, p, w);
}

bool PlayerStateSystem::IsAttackAnimation(WeaponType type) {
    return type == WeaponType::Katana || type == WeaponType::Spear;
}

// Without the passive skill the reduction is 0, which leaves the weapon's reload time unchanged.
float PlayerStateSystem::GetPassiveRuduceReloadTime() {
    PassiveSkill_Reload reload{};
    if (!GetEntityManager().TryGetSingleton(reload)) return 0.0f;
    return reload.GetValue();
}

float PlayerStateSystem::GetEffectiveReloadTime(const WeaponCompData& w) {
    const float t = w.ReloadTime - GetPassiveRuduceReloadTime();
    // NaN fails every ordering test, so it needs its own check; stored in RemainReloadTime it
    // would fail the countdown test and end the reload at once. A reload of 1.0 reduced by 1.0
    // gives 0 and is raised to 0.1.
    if (std::isnan(t) || t < MinReloadTime) return MinReloadTime;
    return t;
}

// A positive dist moves the point to the right of lookRot and a negative one to the left. The
// gatling uses it too, for its random side offset.
engine::float3 PlayerStateSystem::GetLaserBowSpawnPos(const engine::float3& posMuzzle,
                                                      const engine::quaternion& lookRot, float dist) {
    return posMuzzle + engine::Math::Right(lookRot) * dist;
}

// --- directions

engine::float3 PlayerStateSystem::FacingDirection(const PlayerCompData& p) {
    return HitboxFactory::NormalizeOrZero(engine::Math::Forward(p.Rotation));
}

engine::float3 PlayerStateSystem::AimedDirection(const PlayerCompData& p) {
    engine::float3 target{0.0f};
    // The zero vector stands for "no direction". Passed to AimAlong, it puts the target point on
    // the spawn point itself.
    if (!TryGetTargetPos(p.GetTarget(), target)) return engine::float3(0.0f);
    return HitboxFactory::AimDirection(p.MuzzlePosition, target, true);
}

engine::float3 PlayerStateSystem::TargetOrFacingDirection(const PlayerCompData& p, const WeaponCompData& w) {
    return w.IsTargeting ? AimedDirection(p) : FacingDirection(p);
}

// PosSpawn and AtkDist must be final before this call, because the target point is worked out from
// them once. From (0, 1, 0) along (0, 0, 1) with a distance of 10 it becomes (0, 1, 10). Moving
// the spawn point later would change the flight direction.
void PlayerStateSystem::AimAlong(BulletArgs& a, const engine::float3& d) {
    a.IsCustomTarget = true;
    a.PosTarget = a.PosSpawn + d * a.AtkDist;
}

// --- hit boxes

PlayerStateSystem::BulletArgs PlayerStateSystem::StandardBullet(const PlayerCompData& p, const WeaponCompData& w) {
    // Common starting values that the shot routines then override. Owner, attack bonus and
    // critical bonus are left out because CreateBullet fills them in.
    BulletArgs a;
    a.PosSpawn = p.MuzzlePosition;
    a.CollisionMask = GameTuningConstants::MakeCollisionMask(1, 0, 0);
    a.BaseAtkDam = p.Atk + w.Atk;
    a.CriticalRate = p.CriticalRate;
    a.HitboxRadius = w.HitboxRadius;
    a.BulletScale = w.BulletScale;
    a.MoveSpeed = w.BulletSpeed;
    a.AtkDist = w.GetAtkDist();
    return a;
}

// The direction comes from the custom target if one is set, else from the facing when the weapon
// doesn't target, else from the current target. Null comes back, and nothing is recorded, when the
// resource singleton, the needed target position or a positive distance is missing.
engine::Entity PlayerStateSystem::CreateBullet(engine::EntityCommandBuffer& ecb, const BulletArgs& a,
                                               const PlayerCompData& p, const WeaponCompData& w) {
    const ResourceCompData* res = GetEntityManager().TryGetSingletonRW<ResourceCompData>();
    if (res == nullptr) return engine::Entity::Null;
    engine::float3 d{0.0f};
    if (a.IsCustomTarget) {
        d = HitboxFactory::AimDirection(a.PosSpawn, a.PosTarget, true);
    } else if (!w.IsTargeting) {
        d = FacingDirection(p);
    } else {
        engine::float3 target{0.0f};
        if (!TryGetTargetPos(p.GetTarget(), target)) return engine::Entity::Null;
        d = HitboxFactory::AimDirection(a.PosSpawn, target, true);
    }
    // Written as a negated test so that a NaN distance is refused along with zero and negative
    // ones.
    if (!(a.AtkDist > 0.0f)) return engine::Entity::Null;

    // Works on a copy, so a caller can reuse one BulletArgs for several bullets. The three fields
    // below overwrite whatever the caller put there, while CriticalRate is kept.
    BulletArgs shot = a;
    shot.EntOwner = p.EntPlayer;
    shot.AtkBonus = p.GetAtkBonusRate();
    shot.Critical = p.GetCriticalBonus();
    CommandRecorder out(ecb);
    return HitboxFactory::CreateBullet(out, *res, shot, d);
}

engine::Entity PlayerStateSystem::GetHitboxResEntity(HitboxShape hitboxType, bool isAlly, bool& isBoxType) {
    // Set before the early return, so the caller's flag is defined even when Null comes back.
    isBoxType = false;
    const ResourceCompData* res = GetEntityManager().TryGetSingletonRW<ResourceCompData>();
    if (res == nullptr) return engine::Entity::Null;
    return HitboxFactory::GetShapeTemplate(*res, hitboxType, isAlly, true, isBoxType);
}

// Only the owner is filled in here. Unlike with CreateBullet, the caller must set AtkBonus and
// Critical itself or the area keeps the struct's defaults.
engine::Entity PlayerStateSystem::CreateExplosionHitbox(engine::EntityCommandBuffer& ecb, const AreaArgs& a,
                                                        const PlayerCompData& p) {
    const ResourceCompData* res = GetEntityManager().TryGetSingletonRW<ResourceCompData>();
    if (res == nullptr) return engine::Entity::Null;
    AreaArgs area = a;
    area.EntOwner = p.EntPlayer;
    CommandRecorder out(ecb);
    return HitboxFactory::CreateArea(out, *res, area);
}

// --- requests

void PlayerStateSystem::OnFireGun(engine::EntityCommandBuffer& ecb, int remainAmmo) {
    ReqOnFireGunBuffer req = ReqOnFireGunBuffer();
    req.EntOwner = engine::Entity::Null;
    req.RemainAmmo = remainAmmo;
    Request(ecb, MonoRequestType::OnFireGun, req);
}

// Sent twice per reload, once when the magazine runs empty and once when it is refilled. Capacity
// and type are copied from the weapon, while the time is passed in already reduced by the passive.
void PlayerStateSystem::OnReloadPlayer(engine::EntityCommandBuffer& ecb, bool isStartReload, const WeaponCompData& w,
                                       float reloadTime, float flameScale) {
    ReqOnReloadPlayerBuffer req = ReqOnReloadPlayerBuffer();
    req.IsStartReload = isStartReload;
    req.BulletCapacity = w.BulletCapacity;
    req.ReloadTime = reloadTime;
    req.WeaponType = w.WeaponType;
    req.FlameScale = flameScale;
    Request(ecb, MonoRequestType::OnReloadPlayer, req);
}

void PlayerStateSystem::OnFireShotGun(engine::EntityCommandBuffer& ecb, float muzzleScale) {
    ReqOnFireShotGunBuffer req = ReqOnFireShotGunBuffer();
    req.MuzzleScale = muzzleScale;
    Request(ecb, MonoRequestType::OnFireShotGun, req);
}

void PlayerStateSystem::OnDamagePlayer(engine::EntityCommandBuffer& ecb, float damage, float hpRatio, bool withDeath,
                                       bool withHitEff, bool isRunBlink, bool isPassiveHeal) {
    ReqOnDamagePlayerBuffer req = ReqOnDamagePlayerBuffer();
    req.Damage = damage;
    req.HpRatio = hpRatio;
    req.WithDeath = withDeath;
    req.WithHitEff = withHitEff;
    req.IsRunBlink = isRunBlink;
    req.IsPassiveHeal = isPassiveHeal;
    // The pet revival fields are fixed here, so this helper can't be used to report one.
    req.IsPetRevival = false;
    req.PetReviveInvicTime = 0.0f;
    Request(ecb, MonoRequestType::OnDamagePlayer, req);
}

void PlayerStateSystem::ReqPlayOrStopSound(engine::EntityCommandBuffer& ecb, SoundType type, bool playOrStop) {
    ReqPlayStopSoundBuffer req = ReqPlayStopSoundBuffer();
    req.Type = type;
    req.PlayOrStop = playOrStop;
    Request(ecb, MonoRequestType::PlayStopSound, req);
}

void PlayerStateSystem::ReqCreateEffect(engine::EntityCommandBuffer& ecb, engine::Entity entOwner,
                                        const engine::float3& posOnOwner, ResEntityType particleType,
                                        const engine::float3& pos, const engine::float3& scale, bool usePrefabRot,
                                        const engine::quaternion& rot, int mngKey) {
    ReqParticleSpawnBuffer req = ReqParticleSpawnBuffer();
    req.EntOwner = entOwner;
    req.PosOnOwner = posOnOwner;
    req.ParticleType = particleType;
    req.Pos = pos;
    req.Scale = scale;
    req.MngKey = mngKey;
    req.UsePrefabRot = usePrefabRot;
    req.Rot = rot;
    // The sound field is fixed for effects made here; a caller that wants a sound sends it through
    // ReqPlayOrStopSound.
    req.SoundType = static_cast<SoundType>(0);
    Request(ecb, MonoRequestType::ParticleSpawn, req);
}

void PlayerStateSystem::ReqDragonScale(engine::EntityCommandBuffer& ecb, float uniformScale) {
    ReqSetFollowUnitScaleBuffer req = ReqSetFollowUnitScaleBuffer();
    req.UnitType = FollowUnitType::RedDragon;
    req.ParticleType = FollowParticleType::None;
    req.UniformScale = uniformScale;
    req.IsLocalScale = true;
    Request(ecb, MonoRequestType::SetFollowUnitScale, req);
}
