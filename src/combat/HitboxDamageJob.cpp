/*
 * Sorts a trigger contact of two entities into a kind with a fixed entity order, then calls the
 * handler for that kind. Classification, prefetching and the idle test only read, so they can run
 * ahead of the handling; the handlers change state and run one after another. The validity tests
 * decide whether a contact counts, using the component copies a handler passes in and the hit
 * records of earlier steps. New bullets, destructions, hit records and requests are not carried
 * out on the spot but appended to the begin-simulation writer under one sort key, so they take
 * effect at playback in the order recorded.
 */
#include "combat/HitboxDamageJob.h"

#include "framework/GameTuningConstants.h"
#include "world/CollRecdBuffer.h"
#include "world/CommandRecorder.h"
#include "world/EnergyWaveTag.h"
#include "world/HitboxFactory.h"
#include "world/PlasmaBallTag.h"
#include "world/RequestRecords.h"

using engine::Entity;
using engine::Math;

// The plain path for one contact. A caller that wants to prefetch or drop idle contacts can call
// Classify and Handle itself, with the other steps between them.
void HitboxDamageJob::Execute(const engine::TriggerEvent& triggerEvent) { Handle(Classify(triggerEvent)); }

namespace {

// The rules in their order; has(e, bit) tells whether e has the component of the bit.
template <class Has>
HitboxDamageJob::Contact ClassifyPair(Entity a, Entity b, Entity playerCollector, Entity petCollector, Has has) {
    using B = ContactKindTable::Bit;
    using K = HitboxDamageJob::ContactKind;
    // The tests ask through has(), so the same rules serve both the table of bits and the
    // component lookups.
    const auto isPlayer = [&](Entity e) { return has(e, B::Player); };
    const auto isEnemy = [&](Entity e) { return has(e, B::Enemy); };
    const auto isHitbox = [&](Entity e) { return has(e, B::Hitbox); };
    const auto isGem = [&](Entity e) { return has(e, B::Gem); };
    const auto isItem = [&](Entity e) { return has(e, B::Item); };
    const auto isBox = [&](Entity e) { return has(e, B::Box); };
    // Collectors are known by their index alone.
    const auto isCollector = [](Entity e, Entity collector) { return !collector.IsNull() && e.Index == collector.Index; };

    // The first rule that matches wins, so the order of these lines is part of the result. Each
    // rule is tried both ways round and returns the entities in the handler's order: with a hit
    // box as a and an enemy as b, the second enemy and hit box rule returns {b, a}, enemy first.
    if (isPlayer(a) && isEnemy(b)) return {a, b, K::PlayerAndEnemy};
    if (isPlayer(b) && isEnemy(a)) return {b, a, K::PlayerAndEnemy};
    if (isEnemy(a) && isHitbox(b)) return {a, b, K::HitboxAndEnemy};
    if (isEnemy(b) && isHitbox(a)) return {b, a, K::HitboxAndEnemy};
    if (isPlayer(a) && isHitbox(b)) return {a, b, K::HitboxAndPlayer};
    if (isPlayer(b) && isHitbox(a)) return {b, a, K::HitboxAndPlayer};
    if (isHitbox(a) && isHitbox(b)) return {a, b, K::HitboxAndHitbox};
    // A collector's handler needs just the thing collected, so Second stays Null and the kind
    // tells which collector it was. A Null collector matches nothing, which switches the pet rules
    // off when there is no pet collector.
    if (isCollector(a, playerCollector) && isGem(b)) return {b, Entity::Null, K::PlayerCollectorAndDropExp};
    if (isCollector(b, playerCollector) && isGem(a)) return {a, Entity::Null, K::PlayerCollectorAndDropExp};
    if (isCollector(a, petCollector) && isGem(b)) return {b, Entity::Null, K::PetCollectorAndDropExp};
    if (isCollector(b, petCollector) && isGem(a)) return {a, Entity::Null, K::PetCollectorAndDropExp};
    if (isCollector(a, petCollector) && isItem(b)) return {b, Entity::Null, K::PetCollectorAndDropItem};
    if (isCollector(b, petCollector) && isItem(a)) return {a, Entity::Null, K::PetCollectorAndDropItem};
    // Here the hit box comes first, unlike the enemy and player rules, where it comes second.
    // Handlers, Prefetch and IsSurelyIdle all depend on this order.
    if (isHitbox(a) && isBox(b)) return {a, b, K::HitboxAndDropBox};
    if (isHitbox(b) && isBox(a)) return {b, a, K::HitboxAndDropBox};
    if (isPlayer(a) && isItem(b)) return {a, b, K::PlayerAndDropItem};
    if (isPlayer(b) && isItem(a)) return {b, a, K::PlayerAndDropItem};
    // A pair that no rule names has kind None, which Handle ignores.
    return {};
}

}  // namespace

// With a table the kinds are those from the start of the step; without one the lookups are asked.
// Both ways run the same rules.
HitboxDamageJob::Contact HitboxDamageJob::Classify(const engine::TriggerEvent& triggerEvent) const {
    const Entity a = triggerEvent.EntityA;
    const Entity b = triggerEvent.EntityB;
    if (Kinds != nullptr) return Classify(triggerEvent, Kinds->Of(a), Kinds->Of(b));
    return ClassifyPair(a, b, EntPlayerItemCollector, EntPetItemCollector, [this](Entity e, std::uint8_t bit) {
        using B = ContactKindTable::Bit;
        switch (bit) {
            case B::Player:
                return PlayerLookup.HasComponent(e);
            case B::Enemy:
                return EnemyLookup.HasComponent(e);
            case B::Hitbox:
                return HitboxLookup.HasComponent(e);
            case B::Gem:
                return DropExpLookup.HasComponent(e);
            case B::Item:
                return DropItemLookup.HasComponent(e);
            case B::Box:
                return DropBoxLookup.HasComponent(e);
            default:
                return false;
        }
    });
}

HitboxDamageJob::Contact HitboxDamageJob::Classify(const engine::TriggerEvent& triggerEvent, std::uint8_t bitsA,
                                                   std::uint8_t bitsB) const {
    const Entity a = triggerEvent.EntityA;
    // Each question is answered from the bits of the entity asked about: for a that is bitsA, for
    // the other one bitsB. The lookups are not touched.
    return ClassifyPair(a, triggerEvent.EntityB, EntPlayerItemCollector, EntPetItemCollector,
                        [&](Entity e, std::uint8_t bit) { return ((e == a ? bitsA : bitsB) & bit) != 0; });
}

// The switch names each kind and has no default, so a compiler that checks enum switches can point
// out a new kind left without a handler.
void HitboxDamageJob::Handle(const Contact& c) {
    switch (c.Kind) {
        case ContactKind::PlayerAndEnemy:
            return OnCollideWithPlayerAndEnemy(c.First, c.Second);
        case ContactKind::HitboxAndEnemy:
            return OnCollideWithHitboxAndEnemy(c.First, c.Second);
        case ContactKind::HitboxAndPlayer:
            return OnCollideWithHitboxAndPlayer(c.First, c.Second);
        case ContactKind::HitboxAndHitbox:
            return OnCollideWithHitboxAndHitbox(c.First, c.Second);
        case ContactKind::PlayerCollectorAndDropExp:
            return OnCollideWithCollectorAndDropExp(c.First, MagnetSourceType::Player);
        case ContactKind::PetCollectorAndDropExp:
            return OnCollideWithCollectorAndDropExp(c.First, MagnetSourceType::PetMag);
        case ContactKind::PetCollectorAndDropItem:
            return OnCollideWithCollectorAndDropItem(c.First, MagnetSourceType::PetMag);
        case ContactKind::HitboxAndDropBox:
            return OnCollideWithHitboxAndDropBox(c.First, c.Second);
        case ContactKind::PlayerAndDropItem:
            return OnCollideWithPlayerAndDropItem(c.First, c.Second);
        case ContactKind::None:
            return;
    }
}

// Changes nothing: Touch skips an absent component, and the wrong guess costs only time. The pairs
// of lookups must follow the entity order that ClassifyPair returns.
void HitboxDamageJob::Prefetch(const Contact& c) const {
    switch (c.Kind) {
        case ContactKind::PlayerAndEnemy:
            return Touch(PlayerLookup, c.First, EnemyLookup, c.Second);
        case ContactKind::HitboxAndEnemy:
            Touch(EnemyLookup, c.First, HitboxLookup, c.Second);
            // Its record is keyed by the hit box's EntSelf and the enemy's EnemyEntity, which are
            // the entities themselves but for a hand-made one.
            if (CollRecd != nullptr) CollRecd->PrefetchForLookup(c.Second, c.First);
            return;
        case ContactKind::HitboxAndPlayer:
            return Touch(PlayerLookup, c.First, HitboxLookup, c.Second);
        case ContactKind::HitboxAndHitbox:
            return Touch(HitboxLookup, c.First, HitboxLookup, c.Second);
        case ContactKind::PlayerCollectorAndDropExp:
        case ContactKind::PetCollectorAndDropExp:
            return Touch(DropExpLookup, c.First);
        case ContactKind::PetCollectorAndDropItem:
            return Touch(DropItemLookup, c.First);
        case ContactKind::HitboxAndDropBox:
            return Touch(HitboxLookup, c.First, DropBoxLookup, c.Second);
        case ContactKind::PlayerAndDropItem:
            return Touch(PlayerLookup, c.First, DropItemLookup, c.Second);
        case ContactKind::None:
            return;
    }
}

// The lookups are dereferenced without a null test, so the contact must come from Classify and its
// entities must still have those components. A test may be added here only if nothing later in the
// step can turn its answer back; otherwise a contact that would have acted is dropped.
bool HitboxDamageJob::IsSurelyIdle(const Contact& c, bool* onRecord) const {
    switch (c.Kind) {
        case ContactKind::None:
            return true;
        case ContactKind::PlayerAndEnemy: {
            // HP only falls within a step and nothing lifts an Overload.
            const EnemyUnitCompData& e = *EnemyLookup.GetPtr(c.Second);
            return e.IsDead() || e.HasStatusEffect(StatusEffectType::Overload);
        }
        case ContactKind::HitboxAndEnemy: {
            const EnemyUnitCompData& e = *EnemyLookup.GetPtr(c.First);
            const HitboxCompData& h = *HitboxLookup.GetPtr(c.Second);
            if (e.IsDead() || h.CollisionDelay > 0.0f) return true;
            // A hit box's layers may still widen (a slash sends a bullet back at the enemies).
            if (h.BulletParticle == ResEntityType::AS_AggroRobot) return false;
            if (IsCollidedAlready(h, e.EnemyEntity)) {
                // Set for this reason alone: a contact already idle through death or a collision
                // delay has returned above with the flag untouched.
                if (onRecord != nullptr) *onRecord = true;
                return true;
            }
            return e.HasStatusEffect(StatusEffectType::Overload) || h.EntOwner == e.EnemyEntity;
        }
        case ContactKind::HitboxAndPlayer: {
            const PlayerCompData& p = *PlayerLookup.GetPtr(c.First);
            const HitboxCompData& h = *HitboxLookup.GetPtr(c.Second);
            // The player's death and the hit box's layers are left to IsValidHit, so a contact
            // kept here may still be refused there.
            return h.CollisionDelay > 0.0f || IsCollidedAlready(h, p.EntPlayer) || h.EntOwner == p.EntPlayer;
        }
        case ContactKind::HitboxAndHitbox: {
            // Only a slash acts on another hit box.
            const HitboxCompData& a = *HitboxLookup.GetPtr(c.First);
            const HitboxCompData& b = *HitboxLookup.GetPtr(c.Second);
            const auto isSlash = [](const HitboxCompData& h) { return h.BulletParticle == ResEntityType::BulletSwordSlash; };
            // A pair with a slash is kept even if the other one is no enemy bullet; IsValidHit
            // makes that finer test.
            return a.EntSelf == b.EntSelf || a.CollisionDelay > 0.0f || b.CollisionDelay > 0.0f ||
                   (!isSlash(a) && !isSlash(b)) || IsCollidedAlready(a, b.EntSelf) || IsCollidedAlready(b, a.EntSelf);
        }
        case ContactKind::PlayerCollectorAndDropExp:
        case ContactKind::PetCollectorAndDropExp: {
            const ItemExpCompData& gem = *DropExpLookup.GetPtr(c.First);
            // A gem already being pulled keeps its first magnet. Large gems do not answer to the
            // player's collector, though the pet's may still pull them.
            return gem.MagnetSource != MagnetSourceType::None ||
                   (c.Kind == ContactKind::PlayerCollectorAndDropExp && gem.ExpSize == DropExpSize::Large);
        }
        case ContactKind::PetCollectorAndDropItem: {
            const DropItemCompData& item = *DropItemLookup.GetPtr(c.First);
            // The pet's collector leaves both potion types alone, as well as items already
            // magnetized or taken.
            return item.IsMagnetized() || item.GoodsType == ::GoodsType::None || item.GoodsType == ::GoodsType::PosionS ||
                   item.GoodsType == ::GoodsType::PosionL;
        }
        case ContactKind::HitboxAndDropBox: {
            const HitboxCompData& h = *HitboxLookup.GetPtr(c.First);
            return h.CollisionDelay > 0.0f || IsCollidedAlready(h, DropBoxLookup.GetPtr(c.Second)->EntSelf);
        }
        case ContactKind::PlayerAndDropItem:
            // A taken item keeps no goods until it is gone.
            return DropItemLookup.GetPtr(c.Second)->GoodsType == ::GoodsType::None;
    }
    // Every kind returns above, so just a value outside the enum gets here, and it counts as not
    // idle.
    return false;
}

bool HitboxDamageJob::MayChain(const Contact& c) const {
    // Second is the hit box in this kind, so its ReflectType is read from there. The kind is
    // tested first because in other kinds Second may be Null or no hit box.
    return c.Kind == ContactKind::HitboxAndEnemy && HitboxLookup.GetPtr(c.Second)->ReflectType == WeaponSkillTier::LasetBow_Tier_3;
}

bool HitboxDamageJob::IsCollidedAlready(const HitboxCompData& hitbox, Entity entTarget) const {
    // A bullet split off in a hit never hits the enemy its parent hit, whatever the version.
    if (!hitbox.InheritedCollEntity.IsNull() && !entTarget.IsNull() && hitbox.InheritedCollEntity.Index == entTarget.Index) {
        return true;
    }
    // Records are keyed by the pair of hit box and target, so one hit box may still hit other
    // targets. Without a record set only the inherited target is refused.
    return CollRecd != nullptr && CollRecd->Contains(hitbox.EntSelf, entTarget);
}

void HitboxDamageJob::AddCollisionRecord(Entity entHitbox, Entity entTarget) {
    // A record needs both entities; with either one Null nothing is written.
    if (entHitbox.IsNull() || entTarget.IsNull()) return;
    EcbOnBegin.AppendToBuffer(SortKey, ResMng.GetCollRecdTicket(CollRecdRequestType::Base), CollRecdBuffer{entHitbox, entTarget});
}

// --- validity tests

bool HitboxDamageJob::IsValidHit(const EnemyUnitCompData& eData, const HitboxCompData& hData) const {
    // These three tests hold for the decoy as well: the enemy must be alive, the delay must have
    // run out and the hit box must reach the enemy layer.
    if (eData.IsDead() || hData.CollisionDelay > 0.0f || !hData.HasCollisionLayer(CollisionLayer::Enemy)) return false;
    // The decoy draws enemies that are alive; it neither hurts nor is spent on them.
    if (hData.BulletParticle == ResEntityType::AS_AggroRobot) return true;
    // An overloaded enemy takes no more hits, a hit box counts once per enemy, and an enemy's own
    // hit box does not hurt it.
    return !eData.HasStatusEffect(StatusEffectType::Overload) && !IsCollidedAlready(hData, eData.EnemyEntity) &&
           hData.EntOwner != eData.EnemyEntity;
}

bool HitboxDamageJob::IsValidHit(const PlayerCompData& pData, const HitboxCompData& hData) const {
    // Follows the enemy rule, but with the player layer: a hit box that reaches only enemies
    // passes through the player.
    return !pData.IsDead() && hData.CollisionDelay <= 0.0f && !IsCollidedAlready(hData, pData.EntPlayer) &&
           hData.EntOwner != pData.EntPlayer && hData.HasCollisionLayer(CollisionLayer::Player);
}

bool HitboxDamageJob::IsValidHit(const HitboxCompData& a, const HitboxCompData& b) const {
    if (a.EntSelf == b.EntSelf || a.CollisionDelay > 0.0f || b.CollisionDelay > 0.0f) return false;
    // Either of the two may be the hit box named in the record, so both directions are looked up.
    if (IsCollidedAlready(a, b.EntSelf) || IsCollidedAlready(b, a.EntSelf)) return false;
    const auto isSlash = [](const HitboxCompData& h) { return h.BulletParticle == ResEntityType::BulletSwordSlash; };
    // One side must be a slash and the other an enemy bullet; which of them is a does not matter.
    return (isSlash(a) && IsEnemyBullet(b)) || (isSlash(b) && IsEnemyBullet(a));
}

bool HitboxDamageJob::IsValidHit(const DropBoxCompData& bData, const HitboxCompData& hData) const {
    // Drop boxes are tested against the enemy layer, so a hit box must be able to hit enemies to
    // break one.
    return bData.IsAvailable() && hData.CollisionDelay <= 0.0f && !IsCollidedAlready(hData, bData.EntSelf) &&
           hData.HasCollisionLayer(CollisionLayer::Enemy);
}

bool HitboxDamageJob::IsValidHit(const PlayerCompData& pData, const DropItemCompData& item) const {
    // An item still being thrown cannot be picked up yet, and one without goods has been taken
    // already.
    return !pData.IsDead() && !item.IsThrowing() && item.GoodsType != ::GoodsType::None;
}

bool HitboxDamageJob::IsEnemyBullet(const HitboxCompData& hData) const {
    // The owner must have the enemy component at this moment; a bullet whose owner no longer has
    // it does not count as an enemy bullet.
    return EnemyLookup.HasComponent(hData.EntOwner) && hData.IsEnemyProjectile();
}

// --- hit boxes made inside the pass

BulletArgs HitboxDamageJob::Fragment(const EnemyUnitCompData& eData, const engine::float3& at, ResEntityType particle) {
    BulletArgs a;
    a.PosSpawn = at;
    a.CollisionMask = GameTuningConstants::MakeCollisionMask(1, 0, 0);
    // IsCollidedAlready checks this entity, so the fragment passes through the enemy it starts
    // inside instead of hitting it at once.
    a.InheritedCollEntity = eData.EnemyEntity;
    a.BulletParticle = particle;
    a.SpawnSound = static_cast<SoundType>(0);
    // The enemy handler explodes a hit box only when its FireRange is above 0, so a range of 0
    // gives a plain hit.
    a.FireRange = 0.0f;
    a.BombScale = 0.0f;
    return a;
}

// The bullet exists only after playback, so it has no contacts in the pass that fires it.
void HitboxDamageJob::FireFragment(const BulletArgs& a, const engine::float3& forward) {
    HitboxSpawnOptions options;
    options.CapsuleOnly = true;
    CommandRecorder out(EcbOnBegin, SortKey);
    HitboxFactory::CreateBullet(out, ResMng, a, forward, options);
}

// Effects are found by the hit box's entity index, so their removal is requested along with the
// entity's. Until playback the hit box and its components stay in the world, and later contacts of
// the step still find them.
void HitboxDamageJob::DestroyHitbox(const HitboxCompData& hitbox) {
    const Entity self = hitbox.EntSelf;
    ReqDestroyEffectAll(self.Index, EffectDestroyScope::All);
    EcbOnBegin.RemoveComponent<HitboxCompData>(SortKey, self);
    EcbOnBegin.RemoveComponent<PlasmaBallTag>(SortKey, self);
    EcbOnBegin.RemoveComponent<EnergyWaveTag>(SortKey, self);
    EcbOnBegin.DestroyEntity(SortKey, self);
}

// --- requests

void HitboxDamageJob::ReqCreateEffect(Entity entOwner, const engine::float3& posOnOwner, ResEntityType particleType,
                                      const engine::float3& pos, const engine::float3& scale, bool usePrefabRot,
                                      const engine::quaternion& rot, int mngKey) {
    Request(MonoRequestType::ParticleSpawn, ReqParticleSpawnBuffer{entOwner, posOnOwner, particleType, pos, scale, mngKey,
                                                                  usePrefabRot, rot, static_cast<SoundType>(0)});
}

// The effect belongs to no entity and stands at spawnPos. An all-zero quaternion is not a
// rotation, so it goes together with usePrefabRot set to true.
void HitboxDamageJob::ReqCreateExplosionEffect(const engine::float3& spawnPos, float uniformScale, ResEntityType effType,
                                               int mngKey) {
    ReqCreateEffect(Entity::Null, engine::float3(0.0f), effType, spawnPos, engine::float3(uniformScale), true,
                    Math::Quat(0.0f, 0.0f, 0.0f, 0.0f), mngKey);
}

void HitboxDamageJob::ReqSetEffectRotation(int mngKey, const engine::quaternion& rotation, ResEntityType particleType) {
    Request(MonoRequestType::ParticleRotate, ReqParticleRotateBuffer{mngKey, particleType, rotation});
}

void HitboxDamageJob::ReqSetEffectScale(int mngKey, float uniformScale, ResEntityType particleType) {
    Request(MonoRequestType::ParticleScale, ReqParticleScaleBuffer{mngKey, particleType, uniformScale});
}

void HitboxDamageJob::ReqDestoryEffect(int mngKey, ResEntityType fxType) {
    Request(MonoRequestType::ParticleDestroy, ReqParticleDestroyBuffer{mngKey, fxType});
}

void HitboxDamageJob::ReqDestroyEffectAll(int mngKey, EffectDestroyScope category) {
    // Takes no particle type, unlike ReqDestoryEffect: the key and the category alone pick the
    // effects.
    Request(MonoRequestType::ParticleDestroy_All, ReqParticleDestroyAllBuffer{mngKey, category});
}

void HitboxDamageJob::ReqPlayOrStopSound(SoundType type, bool playOrStop) {
    Request(MonoRequestType::PlayStopSound, ReqPlayStopSoundBuffer{type, playOrStop});
}

void HitboxDamageJob::OnDamageEnemy(float damage, const engine::float3& posDamage, bool isCritical, bool withDeath,
                                    EnemyGrade tier, float hpRatio, int enemyEntityIdx) {
    // The record is filled by position, and its order differs from the parameters: the entity
    // index comes before the grade and the HP ratio.
    Request(MonoRequestType::OnDamageEnemy,
            ReqOnDamageEnemyBuffer{damage, posDamage, isCritical, withDeath, enemyEntityIdx, tier, hpRatio, true});
}

void HitboxDamageJob::OnDamagePlayer(float damage, float hpRatio, bool withDeath, bool withHitEff, bool isRunBlink,
                                     bool isPetRevival, float petReviveInvicTime) {
    // Several bools stand side by side here, with a fixed false between isRunBlink and
    // isPetRevival; swapping two of them would still compile.
    Request(MonoRequestType::OnDamagePlayer, ReqOnDamagePlayerBuffer{damage, hpRatio, withDeath, withHitEff, isRunBlink,
                                                                    false, isPetRevival, petReviveInvicTime});
}

void HitboxDamageJob::OnStatusEffectPlayer(StatusEffectType seType, float seValue) {
    Request(MonoRequestType::OnStatusEffect, ReqOnStatusEffectBuffer{seType, seValue});
}
