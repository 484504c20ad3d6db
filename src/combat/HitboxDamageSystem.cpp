#include "combat/HitboxDamageSystem.h"

#include <algorithm>
#include <cstring>

#include "combat/HitboxDamageJob.h"
#include "engine/physics/PhysicsTriggerSystem.h"
#include "world/CollRecdBuffer.h"
#include "world/CollRecdResetBuffer.h"
#include "world/PetItemCollectorCompData.h"
#include "world/PlayerItemCollectorTag.h"

namespace {

template <class T>
T SingletonOrZero(engine::EntityManager& em) {
    T value{};
    if (!em.TryGetSingleton(value)) return T{};
    return value;
}

}  // namespace

void HitboxDamageSystem::OnCreate() {
    Rand = engine::MathRandom(InitialRandomState);
    ResMng = ResourceCompData{};
    enemies_ = GetEntityQuery(engine::QueryDesc().With<EnemyUnitCompData>());
    kinds_.Create(GetEntityManager());
}

void HitboxDamageSystem::OnUpdate() {
    const auto* physics = GetWorld().GetExistingSystem<engine::PhysicsTriggerSystem>();
    if (physics == nullptr) {
        Run({});
        return;
    }
    Run(physics->TriggerEvents());
}

void HitboxDamageSystem::Run(std::span<const engine::TriggerEvent> events) {
    Rand.NextState();
    engine::EntityManager& em = GetEntityManager();
    if (!em.HasSingleton<ResourceCompData>()) return;
    if (!ResMng.IsReady()) ResMng = em.GetSingleton<ResourceCompData>();
    // Without the tickets there is nowhere to keep hit records, and every contact would repeat.
    if (!ResMng.IsReady()) return;
    if (!em.HasSingleton<PlayerItemCollectorTag>() || !em.HasSingleton<WeaponCompData>()) return;

    HitboxDamageJob job;
    job.EnemyLookup = em.GetComponentLookup<EnemyUnitCompData>();
    job.PlayerLookup = em.GetComponentLookup<PlayerCompData>();
    job.HitboxLookup = em.GetComponentLookup<HitboxCompData>();
    job.DropExpLookup = em.GetComponentLookup<ItemExpCompData>();
    job.DropBoxLookup = em.GetComponentLookup<DropBoxCompData>();
    job.DropItemLookup = em.GetComponentLookup<DropItemCompData>();
    job.PetRevivalLookup = em.GetComponentLookup<PetRevivalCompData>();
    job.EcbOnBegin = CreateBeginSimulationCommandBuffer().AsParallelWriter();
    job.EcbOnEnd = CreateEndSimulationCommandBuffer().AsParallelWriter();
    FillJob(job, em);
    kinds_.Fill(em);
    job.Kinds = &kinds_;
    PruneCollisionRecords(em);
    job.CollRecd = &records_;

    ClassifyContacts(job, events, em.Jobs());
    // The handlers run one after another: the next contacts' components are asked for ahead.
    const std::size_t count = contacts_.size();
    for (std::size_t i = 0; i < std::min(count, PrefetchAhead); ++i) job.Prefetch(contacts_[i]);
    // Read before any contact is handled: the enemies as the step began.
    enemyList_.clear();
    if (mayChain_) CollectEnemies();
    job.EnemyList = enemyList_;
    for (std::size_t i = 0; i < count; ++i) {
        if (i + PrefetchAhead < count) job.Prefetch(contacts_[i + PrefetchAhead]);
        job.Handle(contacts_[i]);
    }
}

void HitboxDamageSystem::ClassifyContacts(const HitboxDamageJob& job, std::span<const engine::TriggerEvent> events,
                                          engine::JobScheduler& jobs) {
    // Most contacts of a crowded step are repeats that their hit records already answer; they are
    // sorted out on every worker, and only the rest go through the handlers in the step's order.
    const int count = static_cast<int>(events.size());
    const int chunks = (count + ClassifyChunk - 1) / ClassifyChunk;
    classified_.resize(events.size());
    chunkTallies_.resize(static_cast<std::size_t>(chunks));
    // Whether a kept contact may run the electric chain, asked while the workers hold its hit box.
    const bool chains = job.WSData_LaserBow_3.IsActive;
    // A hit box standing in an enemy it has hit stays idle there from step to step: such a contact
    // is known from the last step's, found in one walk alongside, as both lists are sorted by
    // (EntityA.Index, EntityB.Index).
    knownNext_.resize(events.size());
    const auto before = [](const KnownContact& k, const engine::TriggerEvent& e) {
        return k.A.Index != e.EntityA.Index ? k.A.Index < e.EntityA.Index : k.B.Index < e.EntityB.Index;
    };
    jobs.ParallelFor(chunks, [&](int chunk) {
        // Each chunk closes up its kept contacts at its own start, in their order.
        const int first = chunk * ClassifyChunk;
        const int last = std::min(count, first + ClassifyChunk);
        auto known = std::lower_bound(known_.cbegin(), known_.cend(), events[static_cast<std::size_t>(first)], before);
        int kept = first;
        bool mayChain = false;
        for (int i = first; i < last; ++i) {
            const engine::TriggerEvent& e = events[static_cast<std::size_t>(i)];
            while (known != known_.cend() && before(*known, e)) ++known;
            const bool same = known != known_.cend() && known->A == e.EntityA && known->B == e.EntityB;
            KnownContact& next = knownNext_[static_cast<std::size_t>(i)];
            if (same && IsStillOnRecord(&*known)) {
                next = *known;
                continue;
            }
            const int archetypeA = kinds_.ArchetypeOf(e.EntityA);
            const int archetypeB = kinds_.ArchetypeOf(e.EntityB);
            const HitboxDamageJob::Contact c = job.Classify(e, kinds_.BitsOf(archetypeA), kinds_.BitsOf(archetypeB));
            bool onRecord = same && IsStillOnRecord(&*known, c);
            // Field by field: a record built in pieces and then copied whole is read back before
            // its pieces are stored, and that load waits for every store before it.
            if (!onRecord && !job.IsSurelyIdle(c, &onRecord)) {
                HitboxDamageJob::Contact& out = classified_[static_cast<std::size_t>(kept++)];
                out.First = c.First;
                out.Second = c.Second;
                out.Kind = c.Kind;
                mayChain = mayChain || (chains && job.MayChain(c));
            }
            next.A = e.EntityA;
            next.B = e.EntityB;
            next.ArchetypeA = KnownContact::Kept(archetypeA);
            next.ArchetypeB = KnownContact::Kept(archetypeB);
            next.FirstIsA = c.First == e.EntityA;
            next.OnRecord = onRecord;
        }
        chunkTallies_[static_cast<std::size_t>(chunk)] = ChunkTally{kept - first, mayChain};
    });
    known_.swap(knownNext_);
    contacts_.clear();
    mayChain_ = false;
    for (int chunk = 0; chunk < chunks; ++chunk) {
        const ChunkTally& tally = chunkTallies_[static_cast<std::size_t>(chunk)];
        const auto first = classified_.begin() + static_cast<std::ptrdiff_t>(chunk) * ClassifyChunk;
        contacts_.insert(contacts_.end(), first, first + tally.Kept);
        mayChain_ = mayChain_ || tally.MayChain;
    }
}

bool HitboxDamageSystem::IsStillOnRecord(const KnownContact* known, const HitboxDamageJob::Contact& c) const {
    // The record's key (the hit box's EntSelf, the enemy's EnemyEntity) and the particle that keeps
    // a decoy out of this are set when an entity is made, so the same entities give the same verdict.
    return recordsKept_ && known->OnRecord && c.Kind == HitboxDamageJob::ContactKind::HitboxAndEnemy &&
           (known->FirstIsA ? known->A : known->B) == c.First;
}

bool HitboxDamageSystem::IsStillOnRecord(const KnownContact* known) const {
    // Entities of the same versions in archetypes no entity left have the components they had,
    // and the contact's kind and roles follow from those alone.
    const auto steady = [&](std::uint16_t archetype) {
        return archetype != KnownContact::NoArchetype && kinds_.Steady(archetype);
    };
    return recordsKept_ && known->OnRecord && steady(known->ArchetypeA) && steady(known->ArchetypeB);
}

void HitboxDamageSystem::FillJob(HitboxDamageJob& job, engine::EntityManager& em) {
    job.ResMng = ResMng;
    job.WSData_RailGun_2 = SingletonOrZero<WeaponSkill_RailGun_2>(em);
    job.WSData_RailGun_3 = SingletonOrZero<WeaponSkill_RailGun_3>(em);
    job.WSData_LaserBow_3 = SingletonOrZero<WeaponSkill_LaserBow_3>(em);
    job.WSData_Gatling_2 = SingletonOrZero<WeaponSkill_Gatling_2>(em);
    job.WSData_Gatling_3 = SingletonOrZero<WeaponSkill_Gatling_3>(em);
    job.WSData_LuckyRifle_2 = SingletonOrZero<WeaponSkill_LuckyRifle_2>(em);
    job.WSData_DragonGun_2 = SingletonOrZero<WeaponSkill_DragonGun_2>(em);
    job.ChainCandidates = &chainCandidates_;

    const PlayerCompData player = SingletonOrZero<PlayerCompData>(em);
    job.PEquipItemSkillVal_Leather = player.EquipItemSkillVal_Leather;
    job.PEquipItemSkillVal_Metal = player.EquipItemSkillVal_Metal;
    job.PEquipItemSkillVal_Bio = player.EquipItemSkillVal_Bio;
    job.PEquipItemSkillVal_Army = player.EquipItemSkillVal_Army;
    job.PEquipItemSkillVal_Sniper = player.EquipItemSkillVal_Sniper;

    job.PetRevivalData = SingletonOrZero<PetRevivalCompData>(em);
    job.EntPetRevival = em.HasSingleton<PetRevivalCompData>() ? em.GetSingletonEntity<PetRevivalCompData>() : engine::Entity::Null;
    job.EntPlayerItemCollector = em.GetSingleton<PlayerItemCollectorTag>().EntSelf;
    job.EntPetItemCollector = SingletonOrZero<PetItemCollectorCompData>(em).EntSelf;
    job.WeaponData = em.GetSingleton<WeaponCompData>();
    job.Rand = Rand;
}

void HitboxDamageSystem::CollectEnemies() {
    // Each enemy at its place in the query, so the list's order does not depend on the workers.
    enemyList_.resize(static_cast<std::size_t>(enemies_.CalculateEntityCount()));
    enemies_.ScheduleParallelChunks([this](const engine::ChunkView& chunk) {
        const EnemyUnitCompData* enemies = chunk.Components<EnemyUnitCompData>();
        HitboxDamageJob::ChainEnemy* out = enemyList_.data() + chunk.FirstEntityInQueryIndex();
        for (int i = 0; i < chunk.Count(); ++i) {
            const EnemyUnitCompData& e = enemies[i];
            out[i] = HitboxDamageJob::ChainEnemy{e.EnemyEntity, {e.Position.x, 0.0f, e.Position.z}, e.Grade,
                                                 e.HasStatusEffect(StatusEffectType::None), !e.IsDead()};
        }
    });
}

bool HitboxDamageSystem::IsReset(engine::Entity hitbox) const {
    return !resetHitboxes_.empty() && std::binary_search(resetHitboxes_.begin(), resetHitboxes_.end(), hitbox);
}

void HitboxDamageSystem::PruneCollisionRecords(engine::EntityManager& em) {
    engine::DynamicBuffer<CollRecdResetBuffer> resets = em.GetBuffer<CollRecdResetBuffer>(ResMng.EntCollRecd_Reset);
    resetHitboxes_.clear();
    for (const CollRecdResetBuffer& r : resets) {
        if (!r.EntHitbox.IsNull()) resetHitboxes_.push_back(r.EntHitbox);
    }
    std::sort(resetHitboxes_.begin(), resetHitboxes_.end());
    resets.Clear();

    engine::DynamicBuffer<CollRecdBuffer> base = em.GetBuffer<CollRecdBuffer>(ResMng.EntCollRecd_Base);
    const int length = base.Length();
    const CollRecdBuffer* records = base.begin();
    // The set is kept from the last pass while the buffer still begins with what that pass left
    // (records only come on at its end); anything else builds it anew. Both that comparison and
    // the judging of each record run by blocks on the workers.
    const int seen = static_cast<int>(left_.size());
    const int blocks = (length + PruneBlock - 1) / PruneBlock;
    pruneBlocks_.resize(static_cast<std::size_t>(blocks));
    keepRecord_.resize(static_cast<std::size_t>(length));
    // In place: an entry is read and written only for its own record.
    leftArchetypes_.resize(static_cast<std::size_t>(length), KnownContact::NoArchetype);
    em.Jobs().ParallelFor(blocks, [&](int b) {
        const int first = b * PruneBlock;
        const int last = std::min(length, first + PruneBlock);
        const int known = std::max(0, std::min(last, seen) - first);
        const bool same = known == 0 || std::memcmp(records + first, left_.data() + first, static_cast<std::size_t>(known) * sizeof(CollRecdBuffer)) == 0;
        // A record this pass finds as the last one left it names a hit box that was live then; in
        // an archetype nobody has left since, it still is, without looking it up.
        const int shortcut = same ? first + known : first;
        int keptHere = 0;
        bool changes = false;
        for (int i = first; i < last; ++i) {
            const CollRecdBuffer& r = records[i];
            std::uint16_t& archetype = leftArchetypes_[static_cast<std::size_t>(i)];
            bool live = i < shortcut && archetype != KnownContact::NoArchetype && kinds_.Intact(archetype);
            if (!live) {
                const int found = kinds_.ArchetypeOf(r.EntHitbox);
                archetype = KnownContact::Kept(found);
                live = (kinds_.BitsOf(found) & ContactKindTable::Hitbox) != 0;
            }
            const bool keep = !r.EntTarget.IsNull() && live && !IsReset(r.EntHitbox);
            keepRecord_[static_cast<std::size_t>(i)] = keep ? 1 : 0;
            keptHere += keep ? 1 : 0;
            changes = changes || keep != (i < seen);
        }
        pruneBlocks_[static_cast<std::size_t>(b)] = PruneBlockSums{same, changes, keptHere};
    });
    bool kept = seen <= length;
    int closed = 0;
    for (PruneBlockSums& sums : pruneBlocks_) {
        kept = kept && sums.Same;
        const int at = closed;
        closed += sums.Kept;
        sums.Kept = at;  // now where the block's kept records go
    }
    if (!kept) records_.Clear();
    recordsKept_ = kept && closed == length;
    setChanges_.clear();
    for (int b = 0; b < blocks; ++b) {
        // A kept set changes only where a record the last pass left goes or a new one stays.
        if (kept && !pruneBlocks_[static_cast<std::size_t>(b)].Changes) continue;
        const int last = std::min(length, (b + 1) * PruneBlock);
        for (int i = b * PruneBlock; i < last; ++i) {
            const bool known = kept && i < seen;
            if (known != (keepRecord_[static_cast<std::size_t>(i)] != 0)) setChanges_.push_back(i);
        }
    }
    // Each change lands at a random place of a large table: the slots of the next ones are asked
    // for while one is made.
    const std::size_t changes = setChanges_.size();
    const auto prefetch = [&](std::size_t k) {
        const CollRecdBuffer& r = records[setChanges_[k]];
        records_.PrefetchForChange(r.EntHitbox, r.EntTarget);
    };
    for (std::size_t k = 0; k < std::min(changes, SetChangesAhead); ++k) prefetch(k);
    for (std::size_t k = 0; k < changes; ++k) {
        if (k + SetChangesAhead < changes) prefetch(k + SetChangesAhead);
        const int i = setChanges_[k];
        if (keepRecord_[static_cast<std::size_t>(i)] != 0) {
            records_.Insert(records[i].EntHitbox, records[i].EntTarget);
        } else {
            records_.Erase(records[i].EntHitbox, records[i].EntTarget);
        }
    }
    if (closed == length) {
        // Nothing dropped: the buffer stays, and what this pass leaves is it.
        if (kept) {
            left_.insert(left_.end(), records + seen, records + length);
        } else {
            left_.assign(records, records + length);
        }
        return;
    }
    // Kept records close up in their order: the same buffer that removing from the back leaves.
    closing_.resize(static_cast<std::size_t>(closed));
    closingArchetypes_.resize(static_cast<std::size_t>(closed));
    em.Jobs().ParallelFor(blocks, [&](int b) {
        const int first = b * PruneBlock;
        const int last = std::min(length, first + PruneBlock);
        int at = pruneBlocks_[static_cast<std::size_t>(b)].Kept;
        for (int i = first; i < last; ++i) {
            if (keepRecord_[static_cast<std::size_t>(i)] == 0) continue;
            closingArchetypes_[static_cast<std::size_t>(at)] = leftArchetypes_[static_cast<std::size_t>(i)];
            closing_[static_cast<std::size_t>(at++)] = records[i];
        }
    });
    base.ResizeUninitialized(closed);
    if (closed > 0) std::memcpy(base.begin(), closing_.data(), static_cast<std::size_t>(closed) * sizeof(CollRecdBuffer));
    left_.swap(closing_);
    leftArchetypes_.swap(closingArchetypes_);
}
