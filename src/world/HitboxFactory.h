#pragma once
// Makes every hit-box entity of the game's own side (the player's weapons, the pet, the skills and
// the hit-box systems). A creator describes a projectile with BulletArgs or a standing area with
// AreaArgs (or, where it re-fires a hit box it holds, hands a whole record); the factory writes the
// record, picks the template, completes the fields that follow from where and how the hit box is
// placed, sets the transform and adds the tags that go with a kind of hit box:
//   a projectile (CreateBullet) flies along a direction: BulletRot, PosStart = PosCurr, PosDest and
//     IsBoxType come from here, IsArrived is cleared; an effect BulletPlasma adds PlasmaBallTag;
//   an area (CreateArea) stays where it is made: PosStart = PosDest = PosCurr, IsArrived set; the
//     shape ShotGun adds ShotGunMuzzleTag. Its IsBoxType stays clear whatever the template.
// EntSelf is the new entity and MngKey -1 (no effect yet) in both. A template that is missing makes
// nothing, records nothing and returns Null. What differs between creators is in HitboxSpawnOptions.
// The world hashes components as bytes: records start from a value-initialised HitboxCompData() and
// reach the command buffer by reference, so their padding is zero whatever the worker.
#include "engine/ecs/Entity.h"
#include "engine/math/MathTypes.h"
#include "world/AreaArgs.h"
#include "world/BulletArgs.h"
#include "world/CommandRecorder.h"
#include "world/HitboxCompData.h"
#include "world/HitboxShape.h"
#include "world/ResourceCompData.h"

struct HitboxSpawnOptions {
    // A template of the creator's own (the aggro robot's); Null takes the kind's template.
    engine::Entity Template = engine::Entity::Null;
    // A projectile takes the capsule whatever its particle (bullets the hit-box systems re-fire),
    // rather than the box-shaped slash for BulletSwordSlash.
    bool CapsuleOnly = false;
    // Take the visible test template while the resource's IsDrawHitbox is set.
    bool UseTestTemplate = true;
    // The uniform transform scale; 0 picks by the template: the radius × 1 for box templates, × 2
    // otherwise.
    float Scale = 0.0f;
    // A projectile ends this far along its direction; 0: its flight distance AtkDist (a bullet the
    // katana sends back flies the default distance, whatever distance it came with).
    float EndDistance = 0.0f;
    // A projectile ends at its target point instead (the pet's fire wing flies to its destination):
    // BulletArgs.PosTarget, or the PosDest a handed record holds.
    bool EndAtTarget = false;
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
    // The scale of a live record's transform, for the systems that re-aim or resize it.
    static float TransformScale(const HitboxCompData& record);

    // A projectile of the arguments from a.PosSpawn along direction (normalised or zero; a zero
    // direction keeps the identity rotation and PosDest = the spawn point).
    static engine::Entity CreateBullet(CommandRecorder& out, const ResourceCompData& res, const BulletArgs& a,
                                       const engine::float3& direction, const HitboxSpawnOptions& options = {});
    // The same for a whole record (a copy of a hit box re-fired as it is).
    static engine::Entity CreateBullet(CommandRecorder& out, const ResourceCompData& res, HitboxCompData& record,
                                       const engine::float3& spawn, const engine::float3& direction,
                                       const HitboxSpawnOptions& options = {});
    // The explosion of a hit box where it is: its owner, its point on the ground plane and its mask,
    // its damage, bonus and critical hit (none without damage), a radius and a status effect; it
    // lives GameTuningConstants::ExplosionHitboxLifetime.
    static AreaArgs Blast(const HitboxCompData& from, float radius, const StatusEffectConfig& seConfig,
                          bool withDamage = true);
    // A standing area of the arguments.
    static engine::Entity CreateArea(CommandRecorder& out, const ResourceCompData& res, const AreaArgs& a,
                                     const HitboxSpawnOptions& options = {});
    // The tier-3 rail gun's energy wave at pos: an enemy-only area without damage of its own that
    // lives lifeTime seconds and sends its first shock of dotDamage after one interval.
    static engine::Entity CreateEnergyWave(CommandRecorder& out, const ResourceCompData& res, const engine::float3& pos,
                                           float radius, float lifeTime, float dotDamage, float dotInterval);

private:
    static void WriteBullet(HitboxCompData& h, const BulletArgs& a);
    static void WriteArea(HitboxCompData& h, const AreaArgs& a);
    static engine::Entity Spawn(CommandRecorder& out, engine::Entity templateEntity, HitboxCompData& record,
                                const engine::float3& pos, const engine::quaternion& rotation, float scale);
};
