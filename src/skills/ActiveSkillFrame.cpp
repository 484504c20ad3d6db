#include "skills/ActiveSkillFrame.h"

#include <cmath>

#include "engine/ecs/LocalTransform.h"
#include "engine/math/Math.h"
#include "framework/GameTuningConstants.h"
#include "world/CollRecdResetBuffer.h"
#include "world/ReqFollowUnitActionBuffer.h"
#include "world/ReqParticleDestroyAllBuffer.h"
#include "world/ReqParticleScaleBuffer.h"
#include "world/ReqSetFollowUnitBuffer.h"

bool ActiveSkillFrame::CoolDownExpired(float& coolTimer, float dt) {
    if (!(coolTimer >= 0.0f)) return false;
    coolTimer -= dt;
    return coolTimer < 0.0f;
}

float ActiveSkillFrame::SkillDamage(const PlayerCompData& player, const WeaponCompData& weapon, float damageRate) {
    return (player.Atk + weapon.Atk) * (1.0f + player.GetAtkBonusRate()) * damageRate;
}

engine::float3 ActiveSkillFrame::TurnedForward(float degrees) {
    const float radians = degrees * engine::Math::Deg2Rad;
    return NormalizeOrZero(engine::float3(std::sin(radians), 0.0f, std::cos(radians)));
}

engine::float3 ActiveSkillFrame::NormalizeOrZero(const engine::float3& v) {
    return engine::Math::NormalizeSafe(v, engine::float3(0.0f));
}

engine::Entity ActiveSkillFrame::CapsuleTemplate(const ResourceCompData& res, bool useTestTemplate) {
    return useTestTemplate && res.IsDrawHitbox ? res.EntResHitbox_Capsule_Test_Ally : res.EntResHitbox_Capsule;
}

HitboxCompData ActiveSkillFrame::AreaRecord(float radius, const engine::float3& pos, float collisionDelay, float baseAtkDam,
                                            float lifeTime, const StatusEffectConfig& seConfig) {
    HitboxCompData h = HitboxCompData();
    h.EntOwner = engine::Entity::Null;
    h.MngKey = -1;
    h.BulletParticle = ResEntityType::None;
    h.SpawnSound = static_cast<SoundType>(0);
    h.BulletRot = engine::Math::Quat(0.0f, 0.0f, 0.0f, 0.0f);
    h.HitboxRadius = radius;
    h.PosStart = pos;
    h.PosDest = pos;
    h.PosCurr = pos;
    h.CollisionDelay = collisionDelay;
    h.CollisionMask = GameTuningConstants::MakeCollisionMask(1, 0, 0);
    h.DestroyOnHit = false;
    h.BaseAtkDam = baseAtkDam;
    h.IsArrived = true;
    h.Time2Destroy = lifeTime;
    h.SeConfig = seConfig;
    return h;
}

engine::Entity ActiveSkillFrame::SpawnHitbox(CommandRecorder& out, engine::Entity templateEntity, HitboxCompData record,
                                             const engine::float3& pos, const engine::quaternion& rotation, float scale) {
    if (templateEntity.IsNull()) return engine::Entity::Null;
    const engine::Entity e = out.Instantiate(templateEntity);
    if (e.IsNull()) return e;
    record.EntSelf = e;
    record.MngKey = -1;
    out.AddComponent(e, record);
    out.AddComponent(e, engine::LocalTransform::FromPositionRotationScale(pos, rotation, scale));
    return e;
}

ReqParticleSpawnBuffer ActiveSkillFrame::Particle(ResEntityType kind, engine::Entity owner, const engine::float3& pos,
                                                  float scale, int key) {
    ReqParticleSpawnBuffer r;
    r.EntOwner = owner;
    r.PosOnOwner = engine::float3(0.0f);
    r.ParticleType = kind;
    r.Pos = pos;
    r.Scale = engine::float3(scale);
    r.MngKey = key;
    r.UsePrefabRot = true;
    r.Rot = engine::Math::Quat(0.0f, 0.0f, 0.0f, 0.0f);
    r.SoundType = static_cast<SoundType>(0);
    return r;
}

void ActiveSkillFrame::RequestParticleSpawn(CommandRecorder& out, const ResourceCompData& res,
                                            const ReqParticleSpawnBuffer& request) {
    out.AppendToBuffer(res.GetReqTicket(MonoRequestType::ParticleSpawn), request);
}

void ActiveSkillFrame::RequestParticleScale(CommandRecorder& out, const ResourceCompData& res, int key, ResEntityType kind,
                                            float uniformScale) {
    out.AppendToBuffer(res.GetReqTicket(MonoRequestType::ParticleScale), ReqParticleScaleBuffer{key, kind, uniformScale});
}

void ActiveSkillFrame::RequestDestroyAll(CommandRecorder& out, const ResourceCompData& res, int key) {
    out.AppendToBuffer(res.GetReqTicket(MonoRequestType::ParticleDestroy_All),
                       ReqParticleDestroyAllBuffer{key, EffectDestroyScope::All});
}

void ActiveSkillFrame::RequestSetFollowUnit(CommandRecorder& out, const ResourceCompData& res, FollowUnitType unit,
                                            engine::Entity owner) {
    out.AppendToBuffer(res.GetReqTicket(MonoRequestType::SetFollowUnit), ReqSetFollowUnitBuffer{unit, owner});
}

void ActiveSkillFrame::RequestFollowUnitAction(CommandRecorder& out, const ResourceCompData& res,
                                               FollowUnitActionType action) {
    if (action == FollowUnitActionType::None) return;
    out.AppendToBuffer(res.GetReqTicket(MonoRequestType::FollowUnitAction), ReqFollowUnitActionBuffer{action});
}

void ActiveSkillFrame::RequestCollRecdReset(CommandRecorder& out, const ResourceCompData& res, engine::Entity hitbox) {
    out.AppendToBuffer(res.GetCollRecdTicket(CollRecdRequestType::Reset), CollRecdResetBuffer{hitbox});
}
