#include "combat/ContactKindTable.h"

#include <atomic>
#include <utility>

#include "engine/ecs/ChunkView.h"
#include "engine/ecs/EntityManager.h"
#include "world/DropBoxCompData.h"
#include "world/DropItemCompData.h"
#include "world/EnemyUnitCompData.h"
#include "world/HitboxCompData.h"
#include "world/ItemExpCompData.h"
#include "world/PlayerCompData.h"

namespace {

template <class T>
engine::EntityQuery Every(engine::EntityManager& em) {
    return em.CreateEntityQuery(engine::QueryDesc().With<T>().IncludePrefab());
}

}  // namespace

void ContactKindTable::Create(engine::EntityManager& em) {
    players_ = Every<PlayerCompData>(em);
    enemies_ = Every<EnemyUnitCompData>(em);
    hitboxes_ = Every<HitboxCompData>(em);
    gems_ = Every<ItemExpCompData>(em);
    items_ = Every<DropItemCompData>(em);
    boxes_ = Every<DropBoxCompData>(em);
}

void ContactKindTable::Fill(engine::EntityManager& em) {
    entries_.assign(static_cast<std::size_t>(em.IndexCapacity()), Entry{});
    // Every chunk of every query in one parallel loop. An entity in two of the queries is marked
    // from two chunks, maybe at once: its entry takes both bits through atomic operations.
    chunks_.clear();
    const std::pair<const engine::EntityQuery*, std::uint8_t> queries[] = {
        {&players_, Player}, {&enemies_, Enemy}, {&hitboxes_, Hitbox}, {&gems_, Gem}, {&items_, Item}, {&boxes_, Box}};
    for (const auto& [query, bit] : queries) {
        for (engine::Chunk* c : query->Chunks()) {
            if (c->Count > 0) chunks_.push_back(MarkedChunk{c, bit});
        }
    }
    em.Jobs().ParallelFor(static_cast<int>(chunks_.size()), [this](int at) { Mark(chunks_[static_cast<std::size_t>(at)]); });
}

void ContactKindTable::Mark(const MarkedChunk& marked) {
    const engine::ChunkView chunk(marked.Chunk, 0, 0);
    const engine::Entity* ids = chunk.Entities();
    const HitboxCompData* hitboxes = marked.Bit == Hitbox ? chunk.Components<HitboxCompData>() : nullptr;
    for (int i = 0; i < chunk.Count(); ++i) {
        Entry& entry = entries_[static_cast<std::size_t>(ids[i].Index)];
        std::uint8_t bits = marked.Bit;
        if (hitboxes != nullptr && hitboxes[i].BulletParticle == ResEntityType::BulletSwordSlash) bits |= Slash;
        std::atomic_ref<std::int32_t>(entry.Version).store(ids[i].Version, std::memory_order_relaxed);
        std::atomic_ref<std::uint8_t>(entry.Bits).fetch_or(bits, std::memory_order_relaxed);
    }
}
