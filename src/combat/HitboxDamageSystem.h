#pragma once
// Resolves the trigger contacts of each fixed step (after the trigger step, in the fixed-step
// group) into damage, status effects, explosions, re-aimed and split bullets, contact damage and
// the start of pick-ups, through one HitboxDamageJob over the step's events. It keeps the hit
// records: a hit box acts once on a target until its records are dropped (the hit box is gone, or
// a reset names it). Its random generator advances one step per update; the job draws from a copy.
#include <cstdint>
#include <span>
#include <vector>

#include "combat/CollRecdSet.h"
#include "combat/ContactKindTable.h"
#include "combat/HitboxDamageJob.h"
#include "engine/ecs/EntityQuery.h"
#include "engine/ecs/SystemBase.h"
#include "engine/math/MathRandom.h"
#include "engine/physics/TriggerEvent.h"
#include "world/CollRecdBuffer.h"
#include "world/EnemyUnitCompData.h"
#include "world/ResourceCompData.h"

namespace engine {
class JobScheduler;
}

class HitboxDamageSystem : public engine::SystemBase {
public:
    static constexpr std::uint32_t InitialRandomState = 270369u;

    engine::MathRandom Rand;
    ResourceCompData ResMng;

    // One update over these events (OnUpdate passes the trigger step's).
    void Run(std::span<const engine::TriggerEvent> events);
    // The records as the last update's pass saw them.
    const CollRecdSet& CollisionRecords() const { return records_; }

protected:
    void OnCreate() override;
    void OnUpdate() override;

private:
    // The chain's view of every enemy, on the workers.
    void CollectEnemies();
    void PruneCollisionRecords(engine::EntityManager& em);
    // A reset names the hit box this step.
    bool IsReset(engine::Entity hitbox) const;
    void FillJob(HitboxDamageJob& job, engine::EntityManager& em);
    // Leaves in contacts_, in the step's order, the contacts that may have an effect, and in
    // mayChain_ whether one of them may run the electric chain.
    void ClassifyContacts(const HitboxDamageJob& job, std::span<const engine::TriggerEvent> events,
                          engine::JobScheduler& jobs);

    // A contact of the last sort-out: the archetypes its entities were in (NoArchetype: not kept),
    // which of them came first, and whether it was a hit box on an enemy it had hit already (First
    // is the enemy).
    struct KnownContact {
        static constexpr std::uint16_t NoArchetype = 0xffff;
        static std::uint16_t Kept(int archetype) {
            return archetype >= 0 && archetype < NoArchetype ? static_cast<std::uint16_t>(archetype) : NoArchetype;
        }
        engine::Entity A;
        engine::Entity B;
        std::uint16_t ArchetypeA = NoArchetype;
        std::uint16_t ArchetypeB = NoArchetype;
        bool FirstIsA = false;
        bool OnRecord = false;
    };
    // Whether a contact the last sort-out found on a hit record is surely idle again: the same
    // entities and roles, and no record dropped since.
    bool IsStillOnRecord(const KnownContact* known, const HitboxDamageJob::Contact& c) const;
    // The same, known without looking the entities up: both are where they were, so the contact
    // sorts as it did.
    bool IsStillOnRecord(const KnownContact* known) const;

    static constexpr int ClassifyChunk = 512;
    static constexpr int PruneBlock = 1024;
    static constexpr std::size_t PrefetchAhead = 8;
    static constexpr std::size_t SetChangesAhead = 16;

    engine::EntityQuery enemies_;
    // Per-update scratch, kept so that a steady frame does not allocate.
    std::vector<HitboxDamageJob::ChainEnemy> enemyList_;
    std::vector<HitboxDamageJob::ChainEnemy> chainCandidates_;
    std::vector<engine::Entity> resetHitboxes_;
    std::vector<HitboxDamageJob::Contact> classified_;
    // Per chunk of the sort-out: how many contacts it kept, and whether one of them may chain.
    struct ChunkTally {
        int Kept = 0;
        bool MayChain = false;
    };
    std::vector<ChunkTally> chunkTallies_;
    std::vector<HitboxDamageJob::Contact> contacts_;
    bool mayChain_ = false;
    // The last sort-out's contacts in the step's order, and this one's.
    std::vector<KnownContact> known_;
    std::vector<KnownContact> knownNext_;
    // The hit records only grew since the last sort-out (none dropped, the set kept).
    bool recordsKept_ = false;
    // The records as this system left the buffer, and those records as a set.
    std::vector<CollRecdBuffer> left_;
    // Per block of records: whether it begins as the last pass left it, whether a record the last
    // pass left goes or one it did not leave stays, and how many it keeps (then where they go).
    struct PruneBlockSums {
        bool Same = true;
        bool Changes = false;
        int Kept = 0;
    };
    std::vector<PruneBlockSums> pruneBlocks_;
    std::vector<std::uint8_t> keepRecord_;
    // The records whose pair joins or leaves the set this pass, in buffer order.
    std::vector<int> setChanges_;
    std::vector<CollRecdBuffer> closing_;
    // The archetype of each record's hit box as the last pass found it (NoArchetype: not kept),
    // for what that pass left, and scratch for closing up.
    std::vector<std::uint16_t> leftArchetypes_;
    std::vector<std::uint16_t> closingArchetypes_;
    CollRecdSet records_;
    ContactKindTable kinds_;
};
