/*
 * Holds the stateless steps that skill systems and jobs call in their frames: timers, damage,
 * directions, and the filling of area arguments and effect requests. The functions that build data
 * return it for the caller to adjust or pass on, while the Request functions append one record to
 * the ticket entity that ResourceCompData gives for that kind of request. An effect is tied
 * together by its key: the one given to Particle has to be used again to rescale or release it.
 */
#include "skills/ActiveSkillFrame.h"

#include <cmath>

#include "engine/math/Math.h"
#include "framework/GameTuningConstants.h"
#include "world/CollRecdResetBuffer.h"
#include "world/HitboxFactory.h"
#include "world/ReqFollowUnitActionBuffer.h"
#include "world/ReqParticleDestroyAllBuffer.h"
#include "world/ReqParticleScaleBuffer.h"
#include "world/ReqSetFollowUnitBuffer.h"

bool ActiveSkillFrame::CoolDownExpired(float& coolTimer, float dt) {
    // A timer of exactly 0 still counts as running. With 0.01 left and a dt of 0.02 it goes to
    // -0.01 and returns true; the next call finds it negative and returns false. The negated test
    // also turns NaN away.
    if (!(coolTimer >= 0.0f)) return false;
    coolTimer -= dt;
    return coolTimer < 0.0f;
}

float ActiveSkillFrame::SkillDamage(const PlayerCompData& player, const WeaponCompData& weapon, float damageRate) {
    // With attacks of 10 and 5, a bonus rate of 0.2 and a damage rate of 2, this gives 15 × 1.2 ×
    // 2 = 36.
    return (player.Atk + weapon.Atk) * (1.0f + player.GetAtkBonusRate()) * damageRate;
}

engine::float3 ActiveSkillFrame::TurnedForward(float degrees) {
    const float radians = degrees * engine::Math::Deg2Rad;
    // 0 degrees gives (0, 0, 1) and 90 gives (1, 0, 0); normalizing takes out the rounding of the
    // sine and cosine.
    return HitboxFactory::NormalizeOrZero(engine::float3(std::sin(radians), 0.0f, std::cos(radians)));
}

AreaArgs ActiveSkillFrame::Area(float radius, const engine::float3& pos, float collisionDelay, float baseAtkDam,
                                float lifeTime, const StatusEffectConfig& seConfig) {
    // Fields not set below keep the defaults of AreaArgs.
    AreaArgs a;
    a.PosSpawn = pos;
    a.CollisionDelay = collisionDelay;
    a.HitboxRadius = radius;
    a.BaseAtkDam = baseAtkDam;
    a.Time2Destroy = lifeTime;
    a.SeConfig = seConfig;
    return a;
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
    // Four zeros are no valid rotation; UsePrefabRot has to stay true for this filler to be
    // harmless.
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
    // None is dropped before a ticket is looked up, so callers can pass an action without testing
    // it.
    if (action == FollowUnitActionType::None) return;
    out.AppendToBuffer(res.GetReqTicket(MonoRequestType::FollowUnitAction), ReqFollowUnitActionBuffer{action});
}

void ActiveSkillFrame::RequestCollRecdReset(CommandRecorder& out, const ResourceCompData& res, engine::Entity hitbox) {
    out.AppendToBuffer(res.GetCollRecdTicket(CollRecdRequestType::Reset), CollRecdResetBuffer{hitbox});
}
