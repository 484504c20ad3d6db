#include "world/HitboxFactory.h"

#include "engine/ecs/LocalTransform.h"
#include "engine/math/Math.h"
#include "world/PlasmaBallTag.h"
#include "world/ShotGunMuzzleTag.h"

namespace {

engine::Entity Pick(const ResourceCompData& res, bool useTest, engine::Entity normal, engine::Entity test) {
    return useTest && res.IsDrawHitbox ? test : normal;
}

}  // namespace

engine::Entity HitboxFactory::GetShapeTemplate(const ResourceCompData& res, HitboxShape shape, bool isAlly,
                                               bool useTest, bool& isBoxType) {
    isBoxType = false;
    switch (shape) {
        case HitboxShape::Capsule:
            return Pick(res, useTest, res.EntResHitbox_Capsule,
                        isAlly ? res.EntResHitbox_Capsule_Test_Ally : res.EntResHitbox_Capsule_Test_Enemy);
        case HitboxShape::ShotGun:
            isBoxType = true;
            return Pick(res, useTest, res.EntResHitbox_ShotGun, res.EntResHitbox_ShotGun_Test);
        case HitboxShape::FlameThrower:
            isBoxType = true;
            return Pick(res, useTest, res.EntResHitbox_FlameThrower, res.EntResHitbox_FlameThrower_Test);
        case HitboxShape::SwordSlash:
            isBoxType = true;
            return Pick(res, useTest, res.EntResHitbox_SwordSlash, res.EntResHitbox_SwordSlash_Test);
        case HitboxShape::SpearNear:
            isBoxType = true;
            return Pick(res, useTest, res.EntResHitbox_SpearNear, res.EntResHitbox_SpearNear_Test);
        default:
            return engine::Entity::Null;
    }
}

engine::Entity HitboxFactory::GetBulletTemplate(const ResourceCompData& res, ResEntityType particle, bool useTest,
                                                bool& isBoxType) {
    isBoxType = particle == ResEntityType::BulletSwordSlash;
    if (isBoxType) return Pick(res, useTest, res.EntResHitbox_SwordSlash, res.EntResHitbox_SwordSlash_Test);
    return Pick(res, useTest, res.EntResHitbox_Capsule, res.EntResHitbox_Capsule_Test_Ally);
}

engine::float3 HitboxFactory::NormalizeOrZero(const engine::float3& v) {
    return engine::Math::NormalizeSafe(v, engine::float3(0.0f));
}

engine::float3 HitboxFactory::AimDirection(const engine::float3& from, const engine::float3& to, bool flat) {
    engine::float3 d = to - from;
    if (flat) d.y = 0.0f;
    return NormalizeOrZero(d);
}

float HitboxFactory::TransformScale(float radius, bool isBoxType, const HitboxSpawnOptions& options) {
    const float factor = options.ScaleFactor != 0.0f ? options.ScaleFactor : (isBoxType ? 1.0f : 2.0f);
    return radius * factor;
}

engine::Entity HitboxFactory::Spawn(CommandRecorder& out, engine::Entity templateEntity, HitboxCompData& record,
                                    const engine::float3& pos, const engine::quaternion& rotation, float scale) {
    const engine::Entity e = out.Instantiate(templateEntity);
    if (e.IsNull()) return e;
    record.EntSelf = e;
    record.MngKey = -1;
    out.AddComponent(e, record);
    out.AddComponent(e, engine::LocalTransform::FromPositionRotationScale(pos, rotation, scale));
    return e;
}

engine::Entity HitboxFactory::CreateBullet(CommandRecorder& out, const ResourceCompData& res, HitboxCompData record,
                                           const engine::float3& spawn, const engine::float3& direction,
                                           const HitboxSpawnOptions& options) {
    bool isBox = false;
    const engine::Entity t = GetBulletTemplate(res, record.BulletParticle, options.UseTestTemplate, isBox);
    if (t.IsNull()) return engine::Entity::Null;
    const engine::quaternion rotation = engine::Math::LookRotationSafe(direction, engine::Math::Up());
    record.BulletRot = rotation;
    record.IsBoxType = isBox;
    record.PosStart = spawn;
    record.PosCurr = spawn;
    record.PosDest = spawn + direction * record.AtkDist;
    record.IsArrived = false;
    const engine::Entity e =
        Spawn(out, t, record, spawn, rotation, TransformScale(record.HitboxRadius, isBox, options));
    if (!e.IsNull() && record.BulletParticle == ResEntityType::BulletPlasma) out.AddComponent(e, PlasmaBallTag());
    return e;
}

engine::Entity HitboxFactory::CreateArea(CommandRecorder& out, const ResourceCompData& res, HitboxCompData record,
                                         HitboxShape shape, bool isAlly, const engine::float3& pos,
                                         const engine::quaternion& rotation, const HitboxSpawnOptions& options) {
    bool isBox = false;
    const engine::Entity t = GetShapeTemplate(res, shape, isAlly, options.UseTestTemplate, isBox);
    if (t.IsNull()) return engine::Entity::Null;
    record.PosStart = pos;
    record.PosDest = pos;
    record.PosCurr = pos;
    record.IsArrived = true;
    const engine::Entity e = Spawn(out, t, record, pos, rotation, TransformScale(record.HitboxRadius, isBox, options));
    if (!e.IsNull() && shape == HitboxShape::ShotGun) out.AddComponent(e, ShotGunMuzzleTag{});
    return e;
}
