#include "combat/ContactKindTable.h"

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
    Mark(players_, Player);
    Mark(enemies_, Enemy);
    Mark(gems_, Gem);
    Mark(items_, Item);
    Mark(boxes_, Box);
    // Each query's chunks hold distinct entities, so its chunks may be marked side by side.
    hitboxes_.ScheduleParallelChunks([this](const engine::ChunkView& chunk) {
        const engine::Entity* ids = chunk.Entities();
        const HitboxCompData* hitboxes = chunk.Components<HitboxCompData>();
        for (int i = 0; i < chunk.Count(); ++i) {
            Entry& entry = entries_[static_cast<std::size_t>(ids[i].Index)];
            entry.Version = ids[i].Version;
            entry.Bits |= Hitbox;
            if (hitboxes[i].BulletParticle == ResEntityType::BulletSwordSlash) entry.Bits |= Slash;
        }
    });
}

void ContactKindTable::Mark(const engine::EntityQuery& query, std::uint8_t bit) {
    query.ScheduleParallelChunks([this, bit](const engine::ChunkView& chunk) {
        const engine::Entity* ids = chunk.Entities();
        for (int i = 0; i < chunk.Count(); ++i) {
            Entry& entry = entries_[static_cast<std::size_t>(ids[i].Index)];
            entry.Version = ids[i].Version;
            entry.Bits |= bit;
        }
    });
}
