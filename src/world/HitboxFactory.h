#pragma once
// Makes hit-box entities for every creator (the player's weapons, the pet, enemies, the skills and
// the hit-box systems). The creator fills the damage, mask, effect and rule fields of the record;
// the factory picks the template, completes the fields that follow from where and how the hit box
// is placed, sets the transform and adds the tags that go with a kind of hit box:
//   a projectile (CreateBullet) flies along a direction: BulletRot, PosStart = PosCurr, PosDest and
//     IsBoxType come from here, IsArrived is cleared; an effect BulletPlasma adds PlasmaBallTag;
//   an area (CreateArea) stays where it is made: PosStart = PosDest = PosCurr, IsArrived set; the
//     shape ShotGun adds ShotGunMuzzleTag. The record's IsBoxType stays as the creator set it.
// EntSelf is the new entity and MngKey -1 (no effect yet) in both. A template that is missing makes
// nothing and returns Null. Options that differ between creators are the parameters below. The world
// hashes components as bytes: creators start records from a value-initialised HitboxCompData(), so
// their padding is zero.
#include "engine/ecs/Entity.h"
#include "engine/math/MathTypes.h"
#include "world/CommandRecorder.h"
#include "world/HitboxCompData.h"
#include "world/HitboxShape.h"
#include "world/ResourceCompData.h"

struct HitboxSpawnOptions {
    // Take the visible test template while the resource's IsDrawHitbox is set.
    bool UseTestTemplate = true;
    // Transform scale = radius × this; 0 picks by the template: × 1 for box templates, × 2 otherwise.
    float ScaleFactor = 0.0f;
};

class HitboxFactory {
public:
    // The template of an area shape (Capsule's test variant by isAlly); Null for a shape outside 1..5.
    static engine::Entity GetShapeTemplate(const ResourceCompData& res, HitboxShape shape, bool isAlly, bool useTest,
                                           bool& isBoxType);
    // The template of a projectile: the box-shaped sword slash for BulletSwordSlash, else the capsule.
    static engine::Entity GetBulletTemplate(const ResourceCompData& res, ResEntityType particle, bool useTest,
                                            bool& isBoxType);
    // Unit vector from `from` to `to`, measured on the ground plane when flat; zero when its squared
    // length is below the smallest normal float.
    static engine::float3 AimDirection(const engine::float3& from, const engine::float3& to, bool flat);
    static engine::float3 NormalizeOrZero(const engine::float3& v);
    static float TransformScale(float radius, bool isBoxType, const HitboxSpawnOptions& options);

    // A projectile of the record's BulletParticle starting at spawn along direction (normalised or
    // zero; a zero direction keeps the identity rotation and PosDest = spawn).
    static engine::Entity CreateBullet(CommandRecorder& out, const ResourceCompData& res, HitboxCompData record,
                                       const engine::float3& spawn, const engine::float3& direction,
                                       const HitboxSpawnOptions& options = {});
    // An area of a shape at pos with a rotation.
    static engine::Entity CreateArea(CommandRecorder& out, const ResourceCompData& res, HitboxCompData record,
                                     HitboxShape shape, bool isAlly, const engine::float3& pos,
                                     const engine::quaternion& rotation, const HitboxSpawnOptions& options = {});

private:
    static engine::Entity Spawn(CommandRecorder& out, engine::Entity templateEntity, HitboxCompData& record,
                                const engine::float3& pos, const engine::quaternion& rotation, float scale);
};
