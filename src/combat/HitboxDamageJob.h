#pragma once
// Turns the trigger contacts of one fixed step into game effects. Each contact is classified by the
// components of its two entities and handed, in a fixed argument order, to one handler: hits on
// enemies, sword slashes against enemy bullets, contacts with the player, the decoy and the pick-ups.
// The handlers run on one thread, one contact after another: a handler works on copies, writes them
// back through the lookups before it returns (so later contacts of the step see the changes), and records every
// new entity, destruction, hit record and request through the begin-simulation writer (the rifle
// ricochet's new transform through the end-simulation writer), which play back later.
#include <cstdint>
#include <cstring>
#include <span>
#include <vector>

#include "combat/CollRecdSet.h"
#include "combat/ContactKindTable.h"
#include "engine/ecs/CacheLine.h"
#include "engine/ecs/ComponentLookup.h"
#include "engine/ecs/EntityCommandBuffer.h"
#include "engine/math/MathRandom.h"
#include "engine/physics/TriggerEvent.h"
#include "world/BulletArgs.h"
#include "world/DropBoxCompData.h"
#include "world/DropItemCompData.h"
#include "world/EffectDestroyScope.h"
#include "world/EnemyUnitCompData.h"
#include "world/EnergyWaveTag.h"
#include "world/HitboxCompData.h"
#include "world/ItemExpCompData.h"
#include "world/MagnetSourceType.h"
#include "world/PlayerCompData.h"
#include "world/ReqPlayStopSoundBuffer.h"
#include "world/ResourceCompData.h"
#include "world/WeaponCompData.h"
#include "world/skills/PetRevivalCompData.h"
#include "world/skills/WeaponSkill_DragonGun.h"
#include "world/skills/WeaponSkill_Gatling.h"
#include "world/skills/WeaponSkill_LaserBow.h"
#include "world/skills/WeaponSkill_LuckyRifle.h"
#include "world/skills/WeaponSkill_RailGun.h"

struct HitboxDamageJob {
    using Writer = engine::EntityCommandBuffer::ParallelWriter;
    // Every command of the pass goes under one sort key, so it plays back in the order recorded.
    static constexpr int SortKey = 0;

    ResourceCompData ResMng;
    engine::Entity EntPlayerItemCollector;
    engine::Entity EntPetItemCollector;  // Null without a pet collector
    // What the electric chain reads of an enemy, as the step began.
    struct ChainEnemy {
        engine::Entity Enemy;
        engine::float3 FlatPos{0.0f};  // height 0
        EnemyGrade Grade = EnemyGrade::None;
        bool Clean = false;  // no status effect
        bool Alive = false;  // a dead enemy is no candidate
    };
    // Every enemy in query order; filled only while the tier-3 laser bow is held and a contact of
    // the step may chain.
    std::span<const ChainEnemy> EnemyList;
    float PEquipItemSkillVal_Leather = 0.0f;
    float PEquipItemSkillVal_Metal = 0.0f;
    float PEquipItemSkillVal_Bio = 0.0f;
    float PEquipItemSkillVal_Army = 0.0f;
    float PEquipItemSkillVal_Sniper = 0.0f;
    // The contact components of every entity as the step began (null: ask the lookups).
    const ContactKindTable* Kinds = nullptr;
    // The hit records after pruning; records made in this step join them only at playback.
    const CollRecdSet* CollRecd = nullptr;
    engine::ComponentLookup<EnemyUnitCompData> EnemyLookup;
    engine::ComponentLookup<PlayerCompData> PlayerLookup;
    engine::ComponentLookup<HitboxCompData> HitboxLookup;
    engine::ComponentLookup<ItemExpCompData> DropExpLookup;
    engine::ComponentLookup<DropBoxCompData> DropBoxLookup;
    engine::ComponentLookup<DropItemCompData> DropItemLookup;
    Writer EcbOnBegin;
    Writer EcbOnEnd;
    engine::MathRandom Rand;
    WeaponCompData WeaponData;
    WeaponSkill_RailGun_2 WSData_RailGun_2;
    WeaponSkill_RailGun_3 WSData_RailGun_3;
    WeaponSkill_LaserBow_3 WSData_LaserBow_3;
    WeaponSkill_Gatling_2 WSData_Gatling_2;
    WeaponSkill_Gatling_3 WSData_Gatling_3;
    WeaponSkill_LuckyRifle_2 WSData_LuckyRifle_2;
    WeaponSkill_DragonGun_2 WSData_DragonGun_2;
    PetRevivalCompData PetRevivalData;
    // The revival's own entity, so that a revival used here is marked used at once (Null: none).
    engine::Entity EntPetRevival;
    engine::ComponentLookup<PetRevivalCompData> PetRevivalLookup;
    // Scratch for the electric chain's candidates, owned by the system.
    std::vector<ChainEnemy>* ChainCandidates = nullptr;

    // Which handler a contact goes to; the entities of a Contact are in that handler's argument order.
    enum class ContactKind : std::uint8_t {
        None,
        PlayerAndEnemy,
        HitboxAndEnemy,
        HitboxAndPlayer,
        HitboxAndHitbox,
        PlayerCollectorAndDropExp,
        PetCollectorAndDropExp,
        PetCollectorAndDropItem,
        HitboxAndDropBox,
        PlayerAndDropItem,
    };
    struct Contact {
        engine::Entity First;
        engine::Entity Second;
        ContactKind Kind = ContactKind::None;
    };

    // --- dispatch and hit records
    void Execute(const engine::TriggerEvent& triggerEvent);
    // Reads only, so any number of threads may classify the contacts of one step at once.
    Contact Classify(const engine::TriggerEvent& triggerEvent) const;
    // The same for entities of the given contact components (ContactKindTable bits).
    Contact Classify(const engine::TriggerEvent& triggerEvent, std::uint8_t bitsA, std::uint8_t bitsB) const;
    void Handle(const Contact& contact);
    // Asks for the components the contact's handler reads and writes, so that they are on their
    // way while earlier contacts are handled (the workers that moved the entities last hold them).
    void Prefetch(const Contact& contact) const;
    // True when the handler is sure to leave the contact without an effect or a draw, judged only on
    // what no contact of the same step can undo: component sets, hit records of earlier steps,
    // collision delays, owners, and states a step only ever enters (dead, overloaded, a gem already
    // pulled, an item already taken). Reads only, like Classify. A contact it keeps may still do nothing.
    // With `onRecord`, tells (by setting it) when the verdict rests on the hit box having hit that
    // enemy already, which stays so while no hit record is dropped.
    bool IsSurelyIdle(const Contact& contact, bool* onRecord = nullptr) const;
    bool IsCollidedAlready(const HitboxCompData& hitbox, engine::Entity entTarget) const;
    // Whether handling the contact may run the electric chain (a tier-3 laser-bow bullet on an enemy).
    bool MayChain(const Contact& contact) const;
    void AddCollisionRecord(engine::Entity entHitbox, engine::Entity entTarget);

    // --- handlers, with their argument orders
    void OnCollideWithPlayerAndEnemy(engine::Entity playerEntity, engine::Entity enemyEntity);
    void OnCollideWithHitboxAndEnemy(engine::Entity enemyEntity, engine::Entity hitboxEntity);
    void OnCollideWithHitboxAndPlayer(engine::Entity playerEntity, engine::Entity hitboxEntity);
    void OnCollideWithHitboxAndHitbox(engine::Entity hitboxEntityA, engine::Entity hitboxEntityB);
    void OnCollideWithCollectorAndDropExp(engine::Entity expEntity, MagnetSourceType collector);
    void OnCollideWithCollectorAndDropItem(engine::Entity itemEntity, MagnetSourceType collector);
    void OnCollideWithHitboxAndDropBox(engine::Entity hitboxEntity, engine::Entity dropboxEntity);
    void OnCollideWithPlayerAndDropItem(engine::Entity playerEntity, engine::Entity itemEntity);
    void OnCollideWithAggroRobotAndEnemy(engine::Entity enemyEntity, engine::Entity hitboxEntity);

    // --- validity tests
    bool IsValidHit(const EnemyUnitCompData& eData, const HitboxCompData& hData) const;
    bool IsValidHit(const PlayerCompData& pData, const HitboxCompData& hData) const;
    bool IsValidHit(const HitboxCompData& a, const HitboxCompData& b) const;
    bool IsValidHit(const DropBoxCompData& bData, const HitboxCompData& hData) const;
    bool IsValidHit(const PlayerCompData& pData, const DropItemCompData& item) const;
    bool IsEnemyBullet(const HitboxCompData& hData) const;

    // --- hit boxes made inside the pass
    // A bullet that splits from a hit on an enemy: no owner, enemies only, never that enemy, gone on
    // its first hit, no explosion; the caller sets its damage, size, speed and distance.
    static BulletArgs Fragment(const EnemyUnitCompData& eData, const engine::float3& at, ResEntityType particle);
    void FireFragment(const BulletArgs& a, const engine::float3& forward);
    void DestroyHitbox(const HitboxCompData& hitbox);

    // --- requests
    void ReqCreateEffect(engine::Entity entOwner, const engine::float3& posOnOwner, ResEntityType particleType,
                         const engine::float3& pos, const engine::float3& scale, bool usePrefabRot,
                         const engine::quaternion& rot, int mngKey);
    void ReqCreateExplosionEffect(const engine::float3& spawnPos, float uniformScale, ResEntityType effType, int mngKey);
    void ReqSetEffectRotation(int mngKey, const engine::quaternion& rotation, ResEntityType particleType);
    void ReqSetEffectScale(int mngKey, float uniformScale, ResEntityType particleType);
    void ReqDestoryEffect(int mngKey, ResEntityType fxType);
    void ReqDestroyEffectAll(int mngKey, EffectDestroyScope category);
    void ReqPlayOrStopSound(SoundType type, bool playOrStop);
    void OnDamageEnemy(float damage, const engine::float3& posDamage, bool isCritical, bool withDeath, EnemyGrade tier,
                       float hpRatio, int enemyEntityIdx);
    void OnDamagePlayer(float damage, float hpRatio, bool withDeath, bool withHitEff, bool isRunBlink, bool isPetRevival,
                        float petReviveInvicTime);
    void OnStatusEffectPlayer(StatusEffectType seType, float seValue);

    // --- status effects
    void OnGetStatusEffect(EnemyUnitCompData& eData, const StatusEffectConfig& seConfig);
    void OnRemoveStatusEffect(EnemyUnitCompData& eData, StatusEffectType removeType);
    void OnGetStatusEffect(PlayerCompData& pData, const StatusEffectConfig& seConfig);

    // --- re-aim rules; ReflectOnEnemy answers whether it destroyed the hit box
    bool ReflectOnEnemy(HitboxCompData& hData, EnemyUnitCompData& eData, bool withDeath);
    void CreateReflectBullet(const HitboxCompData& hData, const EnemyUnitCompData& eData, const engine::float3& dir);
    void CreateKatanaReflectionHitbox(const HitboxCompData& hData, float angle);

    // Components go in and out byte for byte: the world's hash covers their padding, which a copy
    // member by member may fill with whatever the stack held. An absent component is left as it is.
    template <class T>
    static void Load(const engine::ComponentLookup<T>& lookup, engine::Entity e, T& out) {
        if (const T* p = lookup.GetPtr(e)) std::memcpy(static_cast<void*>(&out), p, sizeof(T));
    }
    // Asks for every cache line of the component, to be written: a handler stores it back.
    template <class T>
    static void Touch(const engine::ComponentLookup<T>& lookup, engine::Entity e) {
        if (const T* p = lookup.GetPtr(e)) engine::CacheLine::PrefetchForWrite(p, sizeof(T));
    }
    template <class T, class U>
    static void Touch(const engine::ComponentLookup<T>& first, engine::Entity a, const engine::ComponentLookup<U>& second,
                      engine::Entity b) {
        Touch(first, a);
        Touch(second, b);
    }
    template <class T>
    static void Store(const engine::ComponentLookup<T>& lookup, engine::Entity e, const T& in) {
        if (T* p = lookup.GetPtr(e)) std::memcpy(static_cast<void*>(p), &in, sizeof(T));
    }

private:
    struct PlayerHit {
        float HpRatio = 0.0f;
        bool WithDeath = false;
        bool IsPetRevival = false;
    };
    // The damage roll of a hit on an enemy, before lethality.
    float RollEnemyDamage(const EnemyUnitCompData& eData, const HitboxCompData& hData, bool& isCritical);
    bool RollLethal(const EnemyUnitCompData& eData, float damage, bool wasFrozen);
    void ExplodeOnEnemy(const EnemyUnitCompData& eData, const HitboxCompData& hData);
    void ShatterIntoShards(const EnemyUnitCompData& eData, const HitboxCompData& hData, const engine::float3& dir);
    void SplitIntoPellets(const EnemyUnitCompData& eData, const HitboxCompData& hData, const engine::float3& dir);
    void ApplyHitToHp(EnemyUnitCompData& eData, float damage, bool withDeath, bool wasFrozen, bool isBombEnemy);
    void LightBombFuse(EnemyUnitCompData& eData);
    void ChainElectric(const HitboxCompData& hData, EnemyUnitCompData& eData);
    void ReflectSwordSlash(HitboxCompData& slash, HitboxCompData& bullet);
    // Survival (protection seconds of invincibility) or the lethal step.
    PlayerHit DamagePlayer(PlayerCompData& pData, float damage, float protection);
    PlayerHit LethalStep(PlayerCompData& pData);
    template <class Rec>
    void Request(MonoRequestType kind, const Rec& record) {
        EcbOnBegin.AppendToBuffer(SortKey, ResMng.GetReqTicket(kind), record);
    }
};
